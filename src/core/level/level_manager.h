#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace sb {

/// Makes an engine scene a running level: puts the player back where the level was left, and holds the
/// registries of views and operations and the selected item.
class gameSceneManager final : public Component {
public:
    /// Empty outside a level.
    static inline Handle<gameSceneManager> instance;

    Handle<Object> sceneRoot;  ///< The parent of the views.
    Handle<Object> txRoot;     ///< The parent of the close-ups and item viewers.

    static void describe(Schema<gameSceneManager>& schema);

    /// Where the current level's panels lie among the resources.
    static std::string panelFolder();
    /// Pushes one of the level's panels. `mayDestroy` is about the panel that this one hides.
    Handle<Object> showPanel(const std::string& name, bool hideFront, bool mayDestroy);
    void lastPanel(bool showInit = false, bool dele = false);
    void heidPanel(bool dele = false);

    void registerGlobalOBJ(const std::string& key, Object& view);
    Handle<Object> FindGlobalOBJ(const std::string& key) const;
    void registerGlobalOP(const std::string& key, Object& operation);
    Handle<Object> FindGlobalOP(const std::string& key) const;

    /// The selected slot of the inventory bar, which is named after its item.
    Handle<Object> GetSelectOBJ() const { return seleOBJ; }
    /// Empty when nothing is selected.
    std::string selectedItem() const { return seleOBJ ? seleOBJ->name : std::string(); }
    void onSelectItem(Handle<Object> slot);
    void ClearselectItem();

    /// Records the item, then flies a copy of `from` into the bar; without one the slot is added at once.
    void getItem(Handle<Object> from, const std::string& name, int uses);
    /// Adds only the slot, with its sound.
    void getItem(const std::string& name);
    /// Adds only the slot.
    void getItem(const std::string& name, bool noSound);
    /// Consumes one use and clears the selection.
    void useItem(const std::string& name, bool withSound = true);
    void onMagnifierClick();

    /// Notes the conversation that a close-up of the view holds while it is under way. A restart that puts
    /// the player back in that view opens the close-up again, so that the conversation is held anew and
    /// what its end does is not lost.
    static void noteTalkUnderWay(int view, const std::string& closeUp);
    static void endTalkUnderWay();

private:
    using Registry = std::map<std::string, Handle<Object>>;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    void reopenFrontPanel();
    void reopenCloseUpOfTalk();
    void reopen(const std::string& panel);
    void lookItem();

    // Scene data may name the other layers; the code finds them by path.
    Handle<Object> uiRoot;
    Handle<Object> animRoot;
    Handle<Object> talkRoot;
    Handle<Object> UIPanel;

    Registry GlobalOBJ;
    Registry GlobalOP;
    Handle<Object> seleOBJ;
    Handle<Object> itemShowPanel;
    std::string nowTX;  ///< The panel that was in front when the level was left.
};

}  // namespace sb
