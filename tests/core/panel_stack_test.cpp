#include <algorithm>

#include "core/hud/hud.h"
#include "core/panels/panel_manager.h"
#include "support/game_test.h"

namespace sb {
namespace {

using testing::ElementsAre, testing::HasSubstr;

/// Notes what the bar held when it started.
class BarProbe final : public Component {
public:
    List<std::string> held;

private:
    void onStart() override { held = uiManager::instance->itemListName; }
};
SB_COMPONENT(BarProbe);

class PanelStack : public GameTest {
protected:
    PanelStack() {
        addView(2, "- {name: probe, BarProbe: {}}");
        for (const char* name : {"drawer", "box"}) {
            addCloseUp(name, "{returnOnly: {}, children: [{name: return, use: ui/icon_button}]}");
        }
        enterLevel();
    }

    /// Lets real time pass, as it does while the game is in the background, and then a sweep.
    void leaveAlone(double seconds) {
        engine().runFrame(seconds - 2.1);
        wait(2.1);
    }
};

TEST_F(PanelStack, PanelsPushAndReturnAndTheOneInFrontIsSaved) {
    const Handle<Object> drawer = level().showPanel("drawer", false, false);
    EXPECT_EQ(drawer->parent(), level().txRoot);
    EXPECT_TRUE(isShown("views/scene1"));
    level().showPanel("box", true, false);
    level().showPanel("box", true, false);
    EXPECT_TRUE(isShown("box"));
    EXPECT_FALSE(isShown("drawer"));
    EXPECT_EQ(PanelManager::GetInstance().GetPanel("drawer"), drawer);
    EXPECT_EQ(GameManager::GetCurSceneTX(), "box");

    runFrames();
    tap("box/return");
    EXPECT_EQ(GameManager::GetCurSceneTX(), "drawer");
    EXPECT_EQ(drawer, shown("drawer"));
    level().lastPanel(false, true);
    EXPECT_FALSE(drawer);
    level().lastPanel();
    EXPECT_TRUE(isShown("scene1"));
    EXPECT_EQ(GameManager::GetCurSceneTX(), "scene1");
}

TEST_F(PanelStack, AHiddenPanelIsKeptFor200SecondsUnlessItIsShownAgain) {
    const Handle<Object> drawer = level().showPanel("drawer", false, false);
    level().lastPanel();
    const Handle<Object> box = level().showPanel("box", false, false);
    level().lastPanel();
    leaveAlone(198);
    EXPECT_TRUE(drawer);
    EXPECT_EQ(level().showPanel("box", false, false), box);
    leaveAlone(5);
    EXPECT_FALSE(drawer);
    EXPECT_TRUE(box);
}

TEST_F(PanelStack, ACloseUpDecidesItselfWhetherItOutlastsBeingCovered) {
    const Handle<Object> kept = openCloseUp("{use: ui/closeup, guiziContl: {DontAotoDestory: true}}", "kept");
    addCloseUp("usual", "[]");
    const Handle<Object> usual = level().showPanel("usual", true, true);
    const Handle<Object> drawer = level().showPanel("drawer", true, false);
    level().showPanel("box", true, false);
    leaveAlone(205);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(usual);
    EXPECT_TRUE(drawer);
}

TEST_F(PanelStack, AReturnToADestroyedPanelLoadsItAgainAndClosesTheTop) {
    const Handle<Object> first = level().showPanel("drawer", false, false);
    level().showPanel("box", true, true);
    leaveAlone(205);
    ASSERT_FALSE(first);
    tap("box/return");
    EXPECT_FALSE(isShown("box"));
    tap("drawer/return");
    EXPECT_EQ(frontPanel(), "scene1");
}

TEST_F(PanelStack, WhatCannotBeOpenedChangesNothing) {
    EXPECT_FALSE(level().showPanel("nowhere", true, true));
    EXPECT_THAT(takeErrors(), HasSubstr("game1/scene/nowhere"));
    EXPECT_FALSE(PanelManager::openOnLayer("ui/button", "Canvas_none/Root"));
    EXPECT_THAT(takeErrors(), HasSubstr("Canvas_none/Root"));
    level().txRoot->destroyNow();
    EXPECT_FALSE(level().showPanel("drawer", true, true));
    EXPECT_THAT(takeErrors(), HasSubstr("drawer"));
    EXPECT_TRUE(isShown("scene1"));
    EXPECT_EQ(GameManager::GetCurSceneTX(), "scene1");

    level().heidPanel();
    level().heidPanel();
    EXPECT_FALSE(isShown("scene1"));
    EXPECT_EQ(GameManager::GetCurSceneTX(), "scene1");
}

TEST_F(PanelStack, ABrokenPanelIsNotOpenedAndThePlayerStaysWithTheWayBack) {
    addCloseUp("unparsed", "{children: [{name: red, size: 1136");
    addCloseUp("unbuilt", "- {name: lid, NoSuchComponent: {}}");
    level().showPanel("drawer", false, false);
    runFrames();
    for (const char* name : {"unparsed", "unbuilt"}) {
        EXPECT_FALSE(level().showPanel(name, true, true)) << name;
        const std::string errors = takeErrors();
        EXPECT_THAT(errors, HasSubstr(fmt::format("the panel \"game1/scene/{}\" cannot be opened", name)));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_EQ(frontPanel(), "drawer");
        EXPECT_EQ(GameManager::GetCurSceneTX(), "drawer");
    }
    EXPECT_FALSE(PanelManager::openOnLayer("game1/scene/unparsed", layer::ui));
    EXPECT_THAT(takeErrors(), HasSubstr("cannot be opened"));
    tap("drawer/return");
    EXPECT_EQ(frontPanel(), "scene1");

    // Saved as the panel in front, it leaves the player in its view.
    GameManager::SetCurSceneTX("unparsed");
    reenterLevel();
    EXPECT_THAT(takeErrors(), HasSubstr("cannot be opened"));
    EXPECT_EQ(frontPanel(), "scene1");
    EXPECT_TRUE(isShown("scene1"));
}

TEST_F(PanelStack, StepsInSceneDataEnterAndLeavePanels) {
    Object& outer = openCloseUp("- {name: enter, active: false, enterTX: {str: inner}}");
    addCloseUp("inner", "- {name: leave, active: false, exitTX: {}}");
    outer.find("root/enter")->show();
    EXPECT_EQ(frontPanel(), "inner");
    EXPECT_FALSE(outer.active());

    level().txRoot->find("inner/root/leave")->show();
    settle();
    EXPECT_EQ(frontPanel(), "s1_guizi1");
}

TEST_F(PanelStack, AChangeOfViewFromACloseUpLeavesTheCloseUpsAndTheirViewAndEntersTheNext) {
    Object& lift = openCloseUp("- {name: ride, active: false, loadScene: {sceneName: scene2}}");
    level().showPanel("box", false, false);
    lift.find("root/ride")->show();
    wait(0.2);
    EXPECT_EQ(frontPanel(), "scene2");
    EXPECT_FALSE(isShown("scene1") || isShown("s1_guizi1") || isShown("box"));
    EXPECT_EQ(GameManager::GetCurScene(), 2);
    EXPECT_EQ(GameManager::GetCurSceneTX(), "scene2");

    level().showPanel("scene1", true, true);
    EXPECT_EQ(GameManager::GetCurScene(), 1);
    EXPECT_FALSE(isShown("scene2"));
    restartGame();
    EXPECT_EQ(frontPanel(), "scene1");

    // Into the close-up's own view is only a way out of the close-up.
    level().showPanel("drawer", false, false);
    level().showPanel("scene1", true, true);
    EXPECT_EQ(frontPanel(), "scene1");
    EXPECT_FALSE(isShown("drawer"));
    EXPECT_EQ(GameManager::GetCurSceneTX(), "scene1");
    level().showPanel("scene2", true, true);
    level().lastPanel();
    EXPECT_EQ(frontPanel(), "scene1");
    EXPECT_EQ(GameManager::GetCurScene(), 1);
}

TEST_F(PanelStack, ALevelComesBackAsItWasLeftWithTheBarFilledBeforeItsViewStarts) {
    for (const char* item : {"rope", "axe", "lamp"}) give(item);
    level().showPanel("scene2", true, true);
    restartGame();
    EXPECT_THAT(shown("scene2/probe").get<BarProbe>()->held, ElementsAre("rope", "axe", "lamp"));

    level().showPanel("drawer", false, false);
    restartGame();
    restartGame();
    EXPECT_FALSE(isShown("scene2"));
    tap("drawer/return");
    EXPECT_TRUE(isShown("scene2"));

    enterLevel(2);
    EXPECT_EQ(frontPanel(), "scene1");
    EXPECT_THAT(inventory(), ElementsAre());
}

TEST_F(PanelStack, ASavedPlaceThatTheLevelLacksLeadsToAView) {
    GameManager::SetCurSceneTX("removed");
    reenterLevel();
    EXPECT_EQ(frontPanel(), "scene1");

    GameManager::SetCurScene(99);
    GameManager::SetCurSceneTX("drawer");
    reenterLevel();
    EXPECT_EQ(frontPanel(), "scene1");
}

}  // namespace
}  // namespace sb
