/*
 * Rolls an object to a target height with a linear tween, stops it when the pointer goes down and
 * sends it on when the pointer is released.
 */
#include "screens/text_roll.h"

#include <cmath>

#include "core/text/text_tables.h"
#include "engine/base/strings.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace sb {

void TextRoll::start(Object& rolled, float height, float unitsPerSecond) {
    content = rolled;
    target = height;
    speed = unitsPerSecond;
    moveOn(height);
}

float TextRoll::startText(Object& rolled, Text& text, int textId, float margin, float unitsPerSecond) {
    // The table writes a line break as a backslash and an n. They are replaced before the height
    // is measured, since line breaks change it.
    text.text = replaced(otherInfo::getInfo(textId), "\\n", "\n");
    const float textHeight = text.preferredHeight();
    log::info("{}", textHeight);
    rolled.size.y = textHeight + margin;
    start(rolled, rolled.size.y, unitsPerSecond);
    return textHeight;
}

void TextRoll::followPointer() {
    if (!content) return;
    if (input().pointerWentDown()) tweener.kill();
    // Only the rest of the way is timed, which keeps the speed: from 600 to 900 at 100 a second
    // takes 3 seconds.
    if (input().pointerWentUp() && !input().pointerHeld()) moveOn(target - content->position.y);
}

void TextRoll::moveOn(float distance) {
    tweener.kill();
    if (speed > 0) tweener = tween::moveY(content, target, std::abs(distance) / speed).ease(Ease::Linear);
}

}  // namespace sb
