/*
 * Marks levels 1 to 6 on a scrolling strip, and level 7 on a node of its own, as current or
 * passed. The states are read from GameManager at the start and nothing is kept here. A tap on a
 * node loads the level whose number is the node's name.
 */
#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"

namespace sb {

/// A map of the first seven levels, which marks how far the player has come and enters any of them.
class seleLevelPanel final : public Component {
public:
    static inline Handle<seleLevelPanel> instance;

    static void describe(Schema<seleLevelPanel>& schema) {
        schema.field("Content", &seleLevelPanel::Content);
        schema.child("7", &seleLevelPanel::level7Root);
        schema.child("homeBtn", &seleLevelPanel::homeBtn);
        schema.method("init", &seleLevelPanel::init);
        schema.method("showLevel7", &seleLevelPanel::showLevel7);
        schema.method("isNowPlay", &seleLevelPanel::isNowPlay);
        schema.method("isPassPlay", &seleLevelPanel::isPassPlay);
        schema.method("enterGame", &seleLevelPanel::enterGame);
    }

private:
    static constexpr int scrollingLevels = 6;

    void onStart() override {
        instance = this;
        // Comes before init, which reads the level states.
        GameManager::UnlockLevel(1);
        for (int level = 1; level <= scrollingLevels; ++level) {
            NewEventInterface::AddOnEvent(node(level), {this, &seleLevelPanel::click}, "ButtononClick");
        }
        NewEventInterface::AddOnEvent(level7Root, {this, &seleLevelPanel::click});
        NewEventInterface::AddOnEvent(homeBtn, {this, &seleLevelPanel::GotoHome});
        init();
    }

    void init() {
        // Counts down to the highest unlocked level and stops at 1 without asking. If 4 is the
        // highest, nodes 1 to 3 are marked as passed and node 4 as current, even if a level in
        // between is locked.
        int reached = scrollingLevels;
        while (reached > 1 && !isUnlokc(reached)) --reached;
        if (reached >= 5) tween::moveX(Content, -653, 1);
        for (int level = 1; level < reached; ++level) isPassPlay(node(level));
        isNowPlay(node(reached));
        // Level 7 does not wait for levels 3 to 6: level 2 being unlocked is enough.
        if (isUnlokc(7) || isUnlokc(2)) showLevel7();
        // Has to follow isNowPlay, which may just have marked node 6 as current.
        if (GameManager::GetIsPassOver() == 1) isPassPlay(node(scrollingLevels));
    }

    void showLevel7() { mark(level7Root, GameManager::GetIsPassOver_7() == 1); }
    static void isNowPlay(Object& node) { mark(node, false); }
    static void isPassPlay(Object& node) { mark(node, true); }

    static bool isUnlokc(int level) { return GameManager::GetLevelState(level) == 1; }

    // Also shows the node. Nodes that are never marked stay as the scene has them.
    static void mark(Object& node, bool passed) {
        node.show();
        node.find("Now")->setActive(!passed);
        node.find("pass")->setActive(passed);
        node.find("sele")->setActive(!passed);
    }

    Object& node(int level) const { return Content->find(std::to_string(level)); }

    void click(Object& tapped) {
        audioManager::playButtonSound();
        enterGame(tapped);
    }

    // The name must be a plain number: the node "3" loads level 3.
    static void enterGame(Object& node) { GameManager::loadLevel(toInt(node.name)); }

    void GotoHome() { GameManager::returnToHome(); }

    Handle<Object> Content;  ///< Scrolls, and holds the nodes "1" to "6".
    Handle<Object> level7Root;
    Handle<Object> homeBtn;
};
SB_COMPONENT(seleLevelPanel);

}  // namespace sb
