// Steps that present interface texts and then complete.

#include <algorithm>

#include "core/text/text_tables.h"
#include "core/time/timers.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// How many characters take time to type: neither colour tags nor punctuation do.
int typedLength(const std::string& content) {
    constexpr int lengthOfColourTags = 23;
    // Bytes would overcount: a Chinese character takes three in UTF-8, and the punctuation has to
    // be matched whole.
    const std::u32string text = decodeUtf8(content);
    int length = 0;
    for (std::u32string_view rest = text; !rest.empty(); rest.remove_prefix(1)) {
        // The loop still counts each character of a tag as it reaches it, so the whole pair is
        // taken off in advance. In "<color=#ff0000>ab</color>" the tags are 15 and 8 characters
        // long: 25 - 23 leaves 2.
        if (rest.starts_with(U"<color=#")) length -= lengthOfColourTags;
        if (std::u32string_view(U",，。！？").find(rest[0]) == rest.npos) ++length;
    }
    // An opening tag without its closing one can push the count below zero, which would give a
    // negative duration.
    return std::max(length, 0);
}

/// Types a text into its own object.
class readText final : public baseGuizi {
public:
    static void describe(Schema<readText>& schema) {
        schema.field("TextID_ByOther", &readText::TextID_ByOther);
        schema.field("speed", &readText::speed);
        schema.child(".", &readText::talkText);
    }

private:
    void onEnable() override {
        const std::string content = otherInfo::getInfo(TextID_ByOther);
        talkText->text.clear();
        // If the text is shown again while it is being typed, the old tween would go on writing
        // beside the new one.
        ter.kill();
        ter = tween::type(talkText, content, speed * static_cast<float>(typedLength(content)))
                  .onEnd({this, &readText::onOpen});
    }

    int TextID_ByOther = 0;
    float speed = 0;  ///< Seconds a character.
    Handle<Text> talkText;
    Tween ter;
};

/// Fades texts in and out, one after the other, in its child "Text".
class textShowEffect final : public baseGuizi {
public:
    static void describe(Schema<textShowEffect>& schema) {
        schema.field("infoIDList", &textShowEffect::infoIDList);
        schema.field("index", &textShowEffect::index);
        schema.field("inTime", &textShowEffect::inTime);
        schema.field("stalTime", &textShowEffect::stalTime);
        schema.field("outTime", &textShowEffect::outTime);
        schema.child("Text", &textShowEffect::text);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(infoIDList.hasIndex(index), "has no text to show");
    }

private:
    void onStart() override {
        // fadeIn reads the list unchecked, so a bad first index ends here, without completing.
        if (!infoIDList.hasIndex(index)) return log::error("{} has no text to show", path());
        tween::scale(text->object(), 1.5f, inTime);
        text->color.a = 0;
        fadeIn();
    }

    void fadeIn() {
        text->text = otherInfo::getInfo(infoIDList[index]);
        tween::fade(*text, 1, inTime);
        // The wait runs from the start of the fade, hence the sum: with 1 second in and 2
        // standing, fading out begins after 3.
        timerManager::addTimer(inTime + stalTime, {this, &textShowEffect::fadeOut});
    }

    void fadeOut() { tween::fade(*text, 0, outTime).onComplete({this, &textShowEffect::goOn}); }
    // Counts up before it compares: after the last of three texts the index goes from 2 to 3 and
    // the step completes, so fadeIn gets no index past the end.
    void goOn() { ++index == infoIDList.size() ? onOpen() : fadeIn(); }

    Handle<Text> text;
    List<int> infoIDList;
    int index = 0;
    float inTime = 0;
    float stalTime = 0;  ///< How long each text stands.
    float outTime = 0;
};

}  // namespace

SB_COMPONENT(readText);
SB_COMPONENT(textShowEffect);

}  // namespace sb
