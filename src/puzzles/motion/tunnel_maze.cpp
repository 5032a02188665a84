#include <algorithm>

#include "core/events/click_binding.h"
#include "core/level/level_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

constexpr const char* grub = "g7_s2_毛毛虫";
constexpr const char* startKey = "hasPutItem";
constexpr int segmentCount = 7;

/// Whether the segment of that index must be lit at the exit.
constexpr bool goal[segmentCount]{false, true, true, true, false, true, false};

}  // namespace

/// A maze in which a grub is put on a start mark and steered to the exit, through the right four of seven
/// segments and through none of them twice.
class g6_move final : public baseGuizi {
public:
    static void describe(Schema<g6_move>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("where the weevil has got to");
        schema.field("move_shang", &g6_move::move_shang);
        schema.field("move_xia", &g6_move::move_xia);
        schema.field("move_zuo", &g6_move::move_zuo);
        schema.field("move_you", &g6_move::move_you);
        schema.field("avatar", &g6_move::avatar);
        schema.field("contrl", &g6_move::contrl);
        schema.field("putItemRoot", &g6_move::putItemRoot);
        schema.field("trager", &g6_move::trager);
        schema.field("lines", &g6_move::lines);
        schema.entries("lines", &g6_move::lines, Count::exactly(segmentCount));
        schema.field("putItems", &g6_move::putItems);
        schema.field("pos", &g6_move::pos);
        schema.method("isGo", &g6_move::isGo);
        schema.method("enterover", &g6_move::enterover);
        schema.method("runErr", &g6_move::runErr);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(pos.size() >= putItems.size(), "pos needs a place for each of putItems");
        report.require(avatar && avatar->as<CharacterController>(), "avatar needs a CharacterController");
    }

    void isGo(int index) {
        isErr |= isgos[index];
        isgos[index] = !isgos[index];
        lines[index]->setActive(isgos[index]);
    }

    void enterover() {
        SetOtherInfo(startKey, "");
        if (!isErr && std::ranges::equal(lines, goal, {}, &Object::active) && GetCanOp()) onOpen();
        runErr();
    }

    void runErr() {
        isgos.assign(segmentCount, false);
        for (Object& light : lines) light.hide();
        isErr = false;
        showGrub(false);
        for (Object& button : buttons()) NewEventInterface::Get(button).desablePress();
        gameSceneManager::instance->getItem(avatar->child(0), grub, 1);
        for (Object& segment : trager->children()) segment.call("init");
    }

private:
    void onStart() override {
        for (Object& button : buttons())
            NewEventInterface::AddOnEvent(button, {this, &g6_move::click}, "onPress");
        if (pos.size() < putItems.size()) log::error("{}: pos is too short", path());
        for (int i = 0; i < std::min(putItems.size(), pos.size()); ++i)
            NewEventInterface::AddOnEvent(putItems[i], {this, [this, i] { putItemOP(i); }});

        const std::string saved = GetOtherInfo(startKey, "");
        if (saved.empty()) return;
        // Whatever the row says, the grub has left the bag and must be here.
        const int mark = parseInt(saved).value_or(0);
        placeAt(mark >= 1 && mark <= pos.size() ? mark - 1 : 0);
    }

    void putItemOP(int mark) {
        if (selectedItem() != grub) return;
        audioManager::playButtonSound();
        SetOtherInfo(startKey, std::to_string(mark + 1));
        placeAt(mark);
        gameSceneManager::instance->useItem(grub);
    }

    void placeAt(int mark) {
        avatar->position = pos[mark];
        showGrub(true);
    }

    void showGrub(bool shown) {
        avatar->setActive(shown);
        contrl->setActive(shown);
        putItemRoot->setActive(!shown);
    }

    List<Handle<Object>> buttons() const { return {move_shang, move_xia, move_zuo, move_you}; }

    void click(Object& button) {
        const List<Vec2> directions{{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        move(directions[buttons().indexOf(button)]);
    }

    void move(Vec2 direction) {
        constexpr float speed = 0.5f;
        avatar->get<CharacterController>()->move(direction * gameClock().frameTime() * speed);
    }

    Handle<Object> move_shang, move_xia, move_zuo, move_you;  ///< Up, down, left and right.
    Handle<Object> avatar;                                    ///< The grub.
    Handle<Object> contrl;                                    ///< Holds the buttons.
    Handle<Object> putItemRoot;                               ///< Holds the start marks.
    Handle<Object> trager;                                    ///< Holds the segments, "1" to "7".
    List<bool> isgos = List<bool>(segmentCount, false);
    List<Handle<Object>> lines;  ///< The segments' lights.
    bool isErr = false;          ///< A segment has been walked twice.
    List<Handle<Object>> putItems;
    List<Vec2> pos;
};

/// A segment of the maze: it is crossed by leaving the trigger at one end and entering that at the other.
class targetGroupman final : public Component {
public:
    static void describe(Schema<targetGroupman>& schema) {
        schema.method("enter", &targetGroupman::enter);
        schema.method("exit", &targetGroupman::exit);
        schema.method("init", &targetGroupman::init);
    }

    void enter(Object& end) {
        log::info("进来了");
        if (!ExitObj || ExitObj == end) return;
        log::info("走完了--{}", object().name);
        find("../..")->call("isGo", toInt(object().name) - 1);
        init();
    }

    void exit(Object& end) {
        log::info("出去了");
        ExitObj = end;
    }

    void init() { ExitObj = {}; }

private:
    Handle<Object> ExitObj;
};

/// The trigger at one end of a segment.
class g6_enterColider final : public Component, public TriggerHandler {
    void onTriggerEnter(Object&) override { find("..")->call("enter", Handle<Object>(object())); }
    void onTriggerExit(Object&) override { find("..")->call("exit", Handle<Object>(object())); }
};

/// The trigger at the maze's exit.
class g7_s2_4_enterOver final : public Component, public TriggerHandler {
    void onTriggerEnter(Object&) override { find("..")->call("enterover", Handle<Object>(object())); }
};

/// An operation that does nothing of its own.
class g7_s2_4_chongziGame final : public baseGuizi {};

SB_COMPONENT(g6_move);
SB_COMPONENT(targetGroupman);
SB_COMPONENT(g6_enterColider);
SB_COMPONENT(g7_s2_4_enterOver);
SB_COMPONENT(g7_s2_4_chongziGame);

}  // namespace sb
