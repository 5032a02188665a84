#pragma once

#include "engine/scene/component.h"

namespace sb {

class Text;

/// Leafs through the current level's hint pages, each a picture and a text. Unless a variant says
/// otherwise, it opens at the first page that is not done and remembers nothing.
class HintViewer : public Component {
public:
    static void describe(Schema<HintViewer>& schema);

    /// The handler of the three buttons, for a variant to offer under the name "Click".
    void Click(Object& tapped);

protected:
    /// Brings the game manager's page count and done marks up to date, and gives the count.
    static int initMaxPage();

    virtual int countPages() { return initMaxPage(); }
    /// Positions count from 1. This one need not be in range.
    virtual int firstPosition() const;
    virtual int pageAt(int position) const { return position; }
    virtual void turnedTo(int /*position*/) {}
    /// Leaves picture and text as they were when the page has no picture.
    virtual void initPage(int level, int page);
    /// Whether the page has a picture.
    bool showPicture(int level, int page);
    void showText(int level, int page);
    void hidePicture() { item1->hide(); }

    void onStart() override;
    void onDestroy() override;

private:
    void showPage(int position);

    Handle<Object> root;
    Handle<Object> item1;  ///< The picture.
    Handle<Object> return_btn;
    Handle<Object> lastBtn;
    Handle<Object> next_btn;
    Handle<Object> jdRoot;  ///< Its first child is the page counter.
    Handle<Text> pageInfoText;
    int cur_level = 0;
    int cur_page = 1;
    int maxPag = 0;
};

}  // namespace sb
