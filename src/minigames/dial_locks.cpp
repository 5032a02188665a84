/*
 * Runs locks that open when the right buttons have been pressed. The base class owns the course: a
 * press goes to enter(), then judgeEntry() decides, and success() opens the lock and ends further
 * input. The two locks differ in what they collect, one a string of digits and the other step
 * counts in three phases, and both reset it in onEnable.
 */
#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "minigames/steps.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// A lock whose buttons turn a dial. The entry starts afresh at every showing.
class DialLock : public baseGuizi {
public:
    static void describe(Schema<DialLock>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("btn", &DialLock::btn);
        schema.field("每次旋转的角度", &DialLock::每次旋转的角度);
        schema.field("btnCount", &DialLock::btnCount);
        schema.method("Click", &DialLock::Click);
        // The name is shared with the content check that the using-declaration brings in, so the
        // signature has to say which one is meant.
        schema.method<void(), DialLock>("check", &DialLock::check);
        schema.method("success", &DialLock::success);
    }
    using baseGuizi::check;

    void Click(Object& button) {
        if (isOver) return;
        audioManager::playButtonSound();
        enter(button);
        check();
    }

    // judgeEntry() may change the entry, as it does for pic_ro1, so this is more than a question.
    void check() {
        if (!judgeEntry()) return;
        log::info("success");
        success();
    }

    void success() {
        // While operating is not allowed, nothing opens and isOver stays false, so the buttons go
        // on working.
        if (!GetCanOp()) return;
        beforeOpening();
        onOpen();
        isOver = true;
    }

protected:
    void onStart() override {
        for (Object& button : btn) NewEventInterface::AddOnEvent(button, {this, &DialLock::Click});
    }

    virtual void enter(Object& button) = 0;
    /// Whether the entry is the whole answer.
    virtual bool judgeEntry() = 0;
    // Runs after permission is given and just before onOpen().
    virtual void beforeOpening() {}

    List<Handle<Object>> btn;
    float 每次旋转的角度 = 0;  ///< Degrees to a step.

private:
    int btnCount = 0;  ///< Has no effect.
    bool isOver = false;
};

/// Buttons named by their digits, to which the dial swings. A wrong digit clears the entry.
class pic_ro1 final : public DialLock {
public:
    static void describe(Schema<pic_ro1>& schema) {
        schema.field("circle", &pic_ro1::circle);
        schema.field("answer", &pic_ro1::answer);
        schema.method("init", &pic_ro1::init);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(circle && !answer.empty(), "needs a dial and an answer");
        std::string digits;
        for (const Object& button : btn) {
            report.require(parseInt(button.name).has_value(), fmt::format("\"{}\" is no digit", button.name));
            digits += button.name;
        }
        // Looks at single characters: each one in the answer must occur in some button's name.
        report.require(answer.find_first_not_of(digits) == std::string::npos, "the answer cannot be dialled");
    }

    // Brings back full size, an upright dial and an empty entry. The duration of 0 makes the dial
    // jump rather than swing.
    void init() {
        object().scale = {1, 1};
        tween::rotate(circle, 0, 0);
        nowNum.clear();
    }

private:
    // The digit that the dial shows at angle 0.
    static constexpr int uprightDigit = 4;

    void onEnable() override { init(); }

    void enter(Object& button) override {
        nowNum += button.name;
        // The angle is absolute, so the dial swings straight to the digit wherever it stood. At 36
        // degrees a step, digit 6 lies at 72 and digit 1 at -108.
        tween::rotate(circle, 每次旋转的角度 * static_cast<float>(toInt(button.name) - uprightDigit), 0.8f);
    }

    bool judgeEntry() override {
        // A wrong digit is thrown away with the rest and does not begin a new entry. With the
        // answer 123, pressing 1, 1, 2, 3 ends empty: the second 1 clears everything, and then 2
        // and 3 are each wrong as a first digit.
        if (!answer.starts_with(nowNum)) nowNum.clear();
        // An empty entry is a prefix of any answer, so it has to be ruled out here.
        return !nowNum.empty() && nowNum == answer;
    }

    Handle<Object> circle;
    std::string answer;
    std::string nowNum;
};

/// A safe's knob: so many steps with the first button, so many back with the second, and the first again.
class pic_ro2 final : public DialLock {
public:
    static void describe(Schema<pic_ro2>& schema) {
        schema.field("rotateOBJ", &pic_ro2::rotateOBJ);
        schema.field("star", &pic_ro2::star);
        schema.field("ans", &pic_ro2::ans);
        // The fixed counts are what allow btn and star to be indexed by constants and compared
        // with ans.
        schema.entries("btn", &pic_ro2::btn, Count::exactly(2));
        schema.entries("ans", &pic_ro2::ans, Count::exactly(3));
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(static_cast<bool>(rotateOBJ), "needs a knob");
    }

private:
    void onEnable() override {
        flag = false;
        tween::rotate(rotateOBJ, -84.33f, 0);
        star = {0, 0, 0};
    }

    void enter(Object& button) override {
        // The first button feeds phase 0 until the second has been pressed, and phase 2 from then
        // on. Pressing first, first, second, first therefore goes to phases 0, 0, 1, 2. The second
        // button feeds phase 1 whenever it is pressed.
        if (btn[0] == button) turn(flag ? 2 : 0, 每次旋转的角度);
        if (btn[1] == button) {
            turn(1, -每次旋转的角度);
            flag = true;
        }
    }

    void turn(int phase, float degrees) {
        star[phase] = nextTurnStep(star[phase], degrees);
        tween::rotate(rotateOBJ, rotateOBJ->angle + degrees, 0.2f);
    }

    // All three phases must match at once, and this is asked after every press.
    bool judgeEntry() override { return star == ans; }
    // Scales the lock to nothing so that it is out of sight when onOpen() runs.
    void beforeOpening() override { object().scale = {}; }

    Handle<Object> rotateOBJ;
    List<int> star;  ///< The steps of each phase.
    List<int> ans;
    bool flag = false;  ///< The second button has been pressed.
};

}  // namespace

SB_COMPONENT_BASE(DialLock);
SB_COMPONENT(pic_ro1);
SB_COMPONENT(pic_ro2);

}  // namespace sb
