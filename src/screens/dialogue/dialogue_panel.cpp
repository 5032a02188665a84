/*
 * Runs a conversation from its request to its callback. showTalk keeps the callback and sets a
 * short timer, begin loads the lines, and showLine types the one at taskIndex. The "next" button
 * comes back when the typing completes, and moves on to the following line. After the last line,
 * or on "pass", finish leads to close, which destroys the panel and runs the callback.
 */
#include <algorithm>
#include <utility>

#include "core/events/click_binding.h"
#include "core/game/collaborators.h"
#include "core/panels/panel_manager.h"
#include "core/sound/audio_manager.h"
#include "core/text/text_tables.h"
#include "core/time/timers.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/dialogue/dialogue_tables.h"

namespace sb {
namespace {

/// How many characters of a line take time to type: neither its colour tags nor its pauses.
int typedLength(const std::string& line) {
    constexpr std::u32string_view pauses = U",，。！？";
    constexpr std::string_view colourTag = "<color=#";
    // An opening tag with a six-digit colour has 15 characters and "</color>" has 8.
    constexpr int bothTags = 23;

    int length = 0;
    for (const char32_t character : decodeUtf8(line)) {
        // A character above U+FFFF counts as two, as it does in UTF-16.
        if (pauses.find(character) == pauses.npos) length += character > 0xffff ? 2 : 1;
    }
    // Takes the tags off again for each opening tag found. "<color=#ff0000>Hi</color>,you" counts
    // 28 without its comma, and 28 - 23 leaves the 5 letters of "Hi" and "you".
    for (auto at = line.find(colourTag); at != line.npos; at = line.find(colourTag, at + 1))
        length -= bothTags;
    // A negative length would give the typing a negative duration.
    return std::max(length, 0);
}

}  // namespace

/// Types out one conversation line by line, under each speaker's name and portrait.
class readMessagePanel final : public Component, public DialoguePanel {
public:
    static inline Handle<readMessagePanel> instance;

    static void describe(Schema<readMessagePanel>& schema) {
        schema.field("speed", &readMessagePanel::speed);
        schema.child("return", &readMessagePanel::return_btn);
        schema.child("next", &readMessagePanel::nextBtn);
        schema.child("next/Text", &readMessagePanel::nextText);
        schema.child("pass", &readMessagePanel::passBtn);
        schema.child("quickOverTalkClick", &readMessagePanel::quickOverTalkClick);
        schema.child("info", &readMessagePanel::talkImage);
        schema.child("info/Image", &readMessagePanel::nameImage);
        schema.child("info/pbj", &readMessagePanel::pbaiText);
        schema.child("info/Text", &readMessagePanel::talkText);
        schema.child("OtherTalkRoot", &readMessagePanel::OtherTalkRoot);
        schema.method("Click", &readMessagePanel::Click);
    }

    void showTalk(int id, Callback<> over) override {
        callB = std::move(over);
        log::info("44");
        // A second call within the half second replaces the pending start as well as the callback,
        // so only the later conversation begins.
        timerManager::cancelTimer(startTimerID);
        startTimerID = timerManager::addTimer(0.5f, {this, [this, id] { begin(id); }});
        log::info("55");
    }

    void close() override {
        object().destroy();
        // Taken out first: a callback that opens the next conversation closes this one again.
        std::exchange(callB, {})();
    }

private:
    void onCreate() override {
        instance = this;
        for (Object& button : {return_btn, quickOverTalkClick, nextBtn, passBtn}) {
            EventInterface::AddOnEvent(button, object(), "Click", "onClick");
        }
    }

    void begin(int id) {
        talkList = talkInfos::getTalkList(id);
        // A prompt that repeats each second: ">>>" is typed for half of it and cleared in the
        // other half.
        tween::sequence(*this)
            .append(tween::type(nextText, ">>>", 0.5f))
            .append(tween::type(nextText, "", 0.5f))
            .loops(Tween::forever);
        talkImage->object().show();
        passBtn->show();
        // Lasts no time; it serves to set the colour and to start the first line from its
        // completion.
        tween::color(*talkImage, Color::white, 0).onComplete({this, &readMessagePanel::showLine});
        // Click ignores taps until now. During the wait the list is still empty, and a tap on
        // "next" would run past its end and finish the conversation unseen.
        startShow = true;
    }

    void showLine() {
        // An id that the table lacks gives an empty list, so nothing is typed; "pass", shown by
        // begin, can still end the conversation.
        if (!talkList.hasIndex(taskIndex)) return;
        const std::optional<NumberedText> line = NumberedText::parse(talkList[taskIndex]);
        if (!line) return log::error("the dialogue line \"{}\" names no speaker", talkList[taskIndex]);

        // Names are looked up at 100 plus the speaker's number: speaker 3 has text 103.
        pbaiText->text = otherInfo::getInfo(100 + line->number);
        showPortrait(std::to_string(line->number));
        // Stops the previous typing, which would otherwise write into the same text as the new
        // one.
        ter.kill();
        // The time grows with the line: at a speed of 0.1, twelve counted characters take 1.2
        // seconds.
        ter = tween::type(talkText, line->text, speed * static_cast<float>(typedLength(line->text)))
                  .ease(Ease::Linear)
                  .onComplete({nextBtn.orNull(), &Object::show});
    }

    // Portraits are made on a speaker's first line and then only shown or hidden, so a speaker who
    // returns gets the same object.
    void showPortrait(const std::string& speaker) {
        for (Object& portrait : OtherTalkRoot->children()) portrait.setActive(portrait.name == speaker);
        if (OtherTalkRoot->find(speaker)) return;
        if (const Handle<Object> portrait = templates().instantiate("avatar/" + speaker, OtherTalkRoot)) {
            // Both lookups above go by this name; without it the portrait would not be found
            // again, and a further copy would be made.
            portrait->name = speaker;
            portrait->position = {};
        }
    }

    void Click(Object& tapped) {
        if (!startShow) return;
        audioManager::playButtonSound();
        if (return_btn == tapped) {
            PanelManager::GetInstance().lastPanel(false, false);
        } else if (nextBtn == tapped) {
            nextLine();
        } else if (passBtn == tapped) {
            // Hidden first, so that a second tap cannot call finish again before the panel is
            // gone.
            passBtn->hide();
            finish();
        } else if (quickOverTalkClick == tapped) {
            ter.complete();
        }
    }

    void nextLine() {
        // Stays hidden while the next line is typed, so a line cannot be skipped by tapping twice.
        nextBtn->hide();
        talkText->text.clear();
        pbaiText->text.clear();
        // The index moves before the test: with three lines, the tap after the third makes it 3,
        // which ends the conversation.
        if (++taskIndex < talkList.size()) return showLine();
        finish();
    }

    // Shared by "pass" and the last line, so a skipped conversation runs its callback just like
    // one read to the end.
    void finish() { tween::color(*nameImage, {1, 1, 1, 0}, 0).onComplete({this, &readMessagePanel::close}); }

    float speed = 0;  ///< Seconds of typing for a character.
    Handle<Object> return_btn;
    Handle<Object> nextBtn;
    Handle<Object> passBtn;
    Handle<Object> quickOverTalkClick;
    Handle<Object> OtherTalkRoot;  ///< Keeps the portraits, each named after its speaker.
    Handle<Image> talkImage;
    Handle<Image> nameImage;
    Handle<Text> talkText;
    Handle<Text> nextText;
    Handle<Text> pbaiText;  ///< The speaker's name.

    List<std::string> talkList;
    int taskIndex = 0;
    Callback<> callB;
    Tween ter;  ///< The typing.
    int startTimerID = 0;
    bool startShow = false;
};
SB_COMPONENT(readMessagePanel);

/// Marks a portrait.
class avatarTalk final : public Component {};
SB_COMPONENT(avatarTalk);

}  // namespace sb
