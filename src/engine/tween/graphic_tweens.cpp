/*
 * Builds tweens that fade, colour or type over a target. Fades and colours hand a reference to the
 * field to `tweenField`, which reads the start value when the tween begins and writes from then
 * on. The `Object` versions look up the `Graphic` first, so a missing one fails at the call and
 * not during an advance. Typing mixes two strings by character counts instead.
 */
#include <cmath>

#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "engine/tween/playback.h"
#include "engine/ui/graphic.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/text.h"

namespace sb::tween {
namespace {

Graphic& graphicOf(Object& object) {
    Graphic* graphic = object.as<Graphic>();
    if (!graphic) fail("{} has no image or text to fade or colour", object.path());
    return *graphic;
}

/// What is left of the earlier text stands behind the new one, and dwindles if it is the longer.
std::string typedOver(const std::string& before, const std::string& content, float amount) {
    // An ease that overshoots gives amounts outside 0 to 1, which must not reach the counts below.
    if (amount <= 0) return before;
    if (amount >= 1) return content;
    const std::u32string earlier = decodeUtf8(withoutTags(before));
    const auto total = static_cast<float>(visibleLength(content));
    const long typed = std::lround(amount * total);
    const long length = std::lround(mix(static_cast<float>(earlier.size()), total, amount));
    // With 10 earlier characters, 4 new ones and an amount of 0.5, 2 are typed and the length is
    // 7, so the earlier characters 2 to 6 follow them. `substr` throws for a start past the end,
    // hence the test.
    const std::u32string left = typed < std::ssize(earlier) ? earlier.substr(typed, length - typed) : U"";
    return visiblePrefix(content, static_cast<int>(typed)) + encodeUtf8(left);
}

}  // namespace

Tween fade(Graphic& graphic, float alpha, float seconds) {
    return tweenField(graphic, property::alpha, graphic.color.a, alpha, seconds);
}

Tween fade(Group& group, float alpha, float seconds) {
    return tweenField(group, property::alpha, group.alpha, alpha, seconds);
}

Tween color(Graphic& graphic, Color to, float seconds) {
    return tweenField(graphic, property::color, graphic.color, to, seconds);
}

Tween fade(Object& object, float alpha, float seconds) {
    return fade(graphicOf(object), alpha, seconds);
}

Tween color(Object& object, Color to, float seconds) {
    return color(graphicOf(object), to, seconds);
}

Tween type(Text& text, std::string content, float seconds) {
    return Tween(tweens().start(text, property::text, seconds, [&text, content]() -> Playback::Apply {
        return [&text, content, before = text.text](float amount) {
            text.text = typedOver(before, content, amount);
        };
    }));
}

}  // namespace sb::tween
