/*
 * Checks presses against a comma-separated list of numbers, with index as the place reached.
 * Click1 takes a button's name as its number and passes it to check, whose result decides between
 * showing progress and starting over. Subclasses hook in their own effects and may put off finish.
 */
#include "puzzles/sequences/click_sequence.h"

#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"

namespace sb {

SB_COMPONENT_BASE(OrderedPresses);
SB_COMPONENT(click_by_one_by);

void OrderedPresses::describe(Schema<OrderedPresses>& schema) {
    schema.ignoresPrerequisites(false);
    schema.savesBoard("");
    schema.field("Answerstr", &OrderedPresses::Answerstr);
    // The signature is spelled out because check is overloaded.
    schema.method<bool(const std::string&), OrderedPresses>("check", &OrderedPresses::check);
}

void OrderedPresses::check(ContentReport& report) const {
    baseGuizi::check(report);
    for (const std::string& entry : split(Answerstr, ','))
        report.require(parseInt(entry).has_value(), fmt::format("\"{}\" in Answerstr is no number", entry));
}

void OrderedPresses::onStart() {
    st = split(Answerstr, ',');
    index = 0;
}

// True means right with more to come; a wrong press and the last one both give false. For "3,1,2",
// pressing 3 and 1 gives true and moves index to 2, and pressing 2 calls onLastPress.
bool OrderedPresses::check(const std::string& numb) {
    const std::optional<int> pressed = parseInt(numb);
    // Numbers are compared, so "03" equals "3". A name that is no number is refused first, as two
    // empty results would compare equal.
    if (!pressed || !st.hasIndex(index) || pressed != parseInt(st[index])) {
        onWrongPress();
        return false;
    }
    if (index < st.size() - 1) {
        ++index;
        return true;
    }
    onLastPress();
    return false;
}

void OrderedPresses::onLastPress() {
    if (GetCanOp()) finish();
}

void OrderedPresses::finish() {
    isOver = true;
    onOpen();
}

void click_by_one_by::describe(Schema<click_by_one_by>& schema) {
    schema.method("Click1", &click_by_one_by::Click1);
    schema.method("init", &click_by_one_by::init);
}

// A finished sequence keeps its final look when shown again.
void click_by_one_by::onEnable() {
    if (!isOver) init();
}

void click_by_one_by::Click1(Object& button) {
    if (isOver) return;
    showPress(button);
    audioManager::playButtonSound();
    if (!counts(button)) return;
    if (check(button.name)) return showRightPress(button);
    init();
}

// Swings back to 0, not to the earlier angle, and takes twice the given seconds in all.
void click_by_one_by::nudge(Object& target, float degrees, float seconds) {
    const auto back = [&target, seconds] { tween::rotate(target, 0, seconds); };
    tween::rotate(target, degrees, seconds).onComplete({&target, back});
}

}  // namespace sb
