// Components that show or hide objects by the saved progress, each time they are shown themselves.

#include "core/game/game_manager.h"
#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "scene_ops/operation_specs.h"

namespace sb {
namespace {

int flagValue(const std::string& address) {
    const auto flag = parseFlagOfAnyLevel(address);
    if (!flag) fail("\"{}\" is not level,scene,index", address);
    return SQLManager::GetOverGuiZi(flag->place.level, flag->place.scene, flag->index);
}

void requireFlag(ContentReport& report, const std::string& address) {
    report.require(parseFlagOfAnyLevel(address).has_value(), "\"" + address + "\" is not level,scene,index");
}

}  // namespace

/// Shows its first child, a done mark, while a finished flag is exactly 1.
class showIcon final : public Component {
public:
    static void describe(Schema<showIcon>& schema) { schema.field("checkinfo", &showIcon::checkinfo); }

    void check(ContentReport& report) const override {
        if (!checkinfo.empty()) requireFlag(report, checkinfo);
        report.require(object().childCount() > 0, "there is no child to show");
    }

private:
    void onEnable() override {
        if (checkinfo.empty()) checkinfo = "1,13,13";
        object().child(0).setActive(flagValue(checkinfo) == 1);
    }

    std::string checkinfo;  ///< "level,scene,index"
};
SB_COMPONENT(showIcon);

/// Shows one object when a finished flag is set, and another until then. Either may be left out.
class tiaojiansele final : public Component {
public:
    static void describe(Schema<tiaojiansele>& schema) {
        schema.field("条件", &tiaojiansele::条件);
        schema.field("successTR", &tiaojiansele::successTR);
        schema.field("noTR", &tiaojiansele::noTR);
    }

    void check(ContentReport& report) const override { requireFlag(report, 条件); }

private:
    void onEnable() override {
        const bool done = flagValue(条件) > 0;
        if (successTR) successTR->setActive(done);
        if (noTR) noTR->setActive(!done);
    }

    std::string 条件;  ///< "level,scene,index"
    Handle<Object> successTR;
    Handle<Object> noTR;
};
SB_COMPONENT(tiaojiansele);

/// Shows those of its children that are named after a clue that has been found.
class initEventno final : public Component {
    void onEnable() override {
        for (Object& child : object().children()) child.setActive(GameManager::GetEventIsOk(child.name));
    }
};
SB_COMPONENT(initEventno);

/// Gives view 7 its tenth hot-spot back when this close-up closes.
class s7_guizi5_returnTalk final : public Component {
    void onDisable() override {
        if (!gameSceneManager::instance) return;
        const Handle<Object> view = gameSceneManager::instance->FindGlobalOBJ("scene7");
        if (const Handle<Object> button = view ? view->find("btn_10") : view) button->show();
    }
};
SB_COMPONENT(s7_guizi5_returnTalk);

}  // namespace sb
