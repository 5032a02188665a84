#include "core/game/game_manager.h"
#include "core/panels/panel_manager.h"
#include "engine/storage/preferences.h"
#include "screens/hints/hint_viewer.h"

namespace sb {
namespace {

std::string lastPageKey() {
    return fmt::format("new_showPage{}", GameManager::cur_level);
}

std::string lastPositionKey() {
    return fmt::format("new_showPage_buy{}", GameManager::cur_level);
}

}  // namespace

/// The hint for the step that the player faces now.
class helpPanel1 final : public HintViewer {
public:
    static inline Handle<helpPanel1> instance;

    static void describe(Schema<helpPanel1>& schema) {
        schema.method("Click", &helpPanel1::Click);
        schema.method("changeCurPage", &helpPanel1::changeCurPage);
    }

    static int GetCurPage() { return prefs().getInt(lastPageKey(), 1); }
    static void changeCurPage(int page) {
        initMaxPage();
        GameManager::changeCurPage(page);
    }

private:
    void onStart() override {
        instance = this;
        HintViewer::onStart();
    }
};
SB_COMPONENT(helpPanel1);

/// The same, but it logs its pages and leaves "Click" to another component on its object.
class helpPanel final : public HintViewer {
    void initPage(int level, int page) override {
        log::info("{}--{}", level, page);
        HintViewer::initPage(level, page);
    }
};
SB_COMPONENT(helpPanel);

/// A modal viewer with page counts of its own, which opens at the page last turned to.
class helpPanel_old final : public HintViewer {
public:
    static void describe(Schema<helpPanel_old>& schema) {
        schema.method("Click", &helpPanel_old::Click);
        schema.method("changeCurPage", &helpPanel_old::changeCurPage);
    }

    static void changeCurPage(int /*page*/) {}

private:
    void onStart() override {
        PanelManager::isUiShow = true;
        HintViewer::onStart();
    }

    int countPages() override {
        return GameManager::cur_level == 1 ? 90 : GameManager::cur_level == 2 ? 108 : 0;
    }
    int firstPosition() const override { return helpPanel1::GetCurPage(); }
    void turnedTo(int position) override { prefs().setInt(lastPageKey(), position); }
};
SB_COMPONENT(helpPanel_old);

/// Walks the list of readable pages, and opens where the player left it.
class helpPanel_buy final : public HintViewer {
public:
    static void describe(Schema<helpPanel_buy>& schema) {
        schema.method("Click", &helpPanel_buy::Click);
        schema.method("changeCurPage", &helpPanel_buy::changeCurPage);
    }

    static int GetCurPage() { return prefs().getInt(lastPositionKey(), 1); }
    static void changeCurPage(int position) { prefs().setInt(lastPositionKey(), position); }

private:
    static const List<int>& pages() { return GameManager::GetInstance().buyPageCount; }

    int countPages() override { return pages().size(); }
    int firstPosition() const override { return GetCurPage(); }
    int pageAt(int position) const override { return pages().empty() ? 0 : pages()[position - 1]; }
    void turnedTo(int position) override { changeCurPage(position); }
    /// A page without a picture still gets its own text, and no other page's picture.
    void initPage(int level, int page) override {
        if (!showPicture(level, page)) hidePicture();
        showText(level, page);
    }
    /// The modal flag is none of this viewer's business.
    void onDestroy() override {}
};
SB_COMPONENT(helpPanel_buy);

}  // namespace sb
