#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "core/time/timers.h"
#include "engine/base/strings.h"
#include "engine/ui/text.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

int lengthOf(const std::string& text) {
    return static_cast<int>(decodeUtf8(text).size());
}

/// A keypad whose keys enter their own names. A full entry that does not open it is cleared.
class KeypadLock : public baseGuizi {
public:
    static void describe(Schema<KeypadLock>& schema) {
        schema.field("Answerstr", &KeypadLock::Answerstr);
        schema.child("ReSetBtn", &KeypadLock::ReSetBtn);
        schema.method("Click1", &KeypadLock::Click1);
        schema.method("Click", &KeypadLock::Click);
        schema.method("init", &KeypadLock::init);
        schema.method("addNumb", &KeypadLock::addNumb);
        schema.method("check", &KeypadLock::compare);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(!Answerstr.empty(), "Answerstr is empty");
    }

    void Click1(Object& key) {
        if (isOver || isWiping || isFull()) return;
        audioManager::playButtonSound();
        addNumb(key.name);
        compare();
    }

    /// The clear key.
    void Click() {
        if (!isOver) init();
    }

    void init() {
        isWiping = false;
        cur_numb.clear();
        display();
    }

    void addNumb(const std::string& numb) {
        cur_numb += numb;
        display();
    }

protected:
    virtual void display() = 0;
    virtual bool isFull() const { return false; }

    std::string Answerstr;
    std::string cur_numb;

private:
    // Long enough to read the last digit of a wrong entry before it goes.
    static constexpr float clearAfterSeconds = 0.8f;

    void onStart() override { NewEventInterface::AddOnEvent(ReSetBtn, {this, &KeypadLock::Click}); }
    void onEnable() override { init(); }

    void compare() {
        if (lengthOf(cur_numb) < lengthOf(Answerstr)) return;
        if (cur_numb == Answerstr && GetCanOp()) {
            isOver = true;
            return onOpen();
        }
        audioManager::PlaySoundEffect("music/error");
        isWiping = true;
        timerManager::addTimer(clearAfterSeconds, {this, &KeypadLock::init});
    }

    Handle<Object> ReSetBtn;
    bool isOver = false;
    bool isWiping = false;  ///< A wrong entry is shown until the timer clears it, and takes no key.
};

/// A keypad that writes into its child "InputText".
class jisuanqiPassWord final : public KeypadLock {
public:
    static void describe(Schema<jisuanqiPassWord>& schema) {
        schema.child("InputText", &jisuanqiPassWord::showText);
    }

private:
    void display() override { showText->text = cur_numb; }

    Handle<Text> showText;
};

/// A keypad with a cell for each of four characters.
class jisuanqiPassWord_g7_s2_6 final : public KeypadLock {
public:
    static void describe(Schema<jisuanqiPassWord_g7_s2_6>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("showTexts", &jisuanqiPassWord_g7_s2_6::showTexts);
    }

    void check(ContentReport& report) const override {
        KeypadLock::check(report);
        report.require(lengthOf(Answerstr) <= std::min(cellCount, showTexts.size()),
                       "Answerstr is longer than the display");
    }

private:
    static constexpr int cellCount = 4;

    bool isFull() const override { return lengthOf(cur_numb) >= cellCount; }

    void display() override {
        std::u32string rest = decodeUtf8(cur_numb);
        for (Text& cell : showTexts) {
            cell.text = encodeUtf8(rest.substr(0, 1));
            rest.erase(0, 1);
        }
    }

    List<Handle<Text>> showTexts;
};

}  // namespace

SB_COMPONENT_BASE(KeypadLock);
SB_COMPONENT(jisuanqiPassWord);
SB_COMPONENT(jisuanqiPassWord_g7_s2_6);

}  // namespace sb
