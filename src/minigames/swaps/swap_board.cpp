/*
 * Runs boards on which two pressed slots trade their pieces until the order meets a goal.
 * onStart() loads the goal into ansArray and the pieces into numb, then draws the slots; Click()
 * keeps the first pressed slot in seleOBJ, swaps it with the second, redraws both and asks
 * solved() and mayComplete(). numb is the state, and the pictures under a slot only show it.
 * Subclasses change the pieces, the shuffle, the swap rule or the goal test through overrides.
 */
#include "minigames/swaps/swap_board.h"

#include <algorithm>

#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "core/util.h"
#include "engine/base/strings.h"
#include "engine/ui/image_effects.h"

namespace sb {

SB_COMPONENT_BASE(SwapBoard);

void SwapBoard::describe(Schema<SwapBoard>& schema) {
    schema.ignoresPrerequisites(false);
    schema.savesBoard("");
    schema.field("ansStr", &SwapBoard::ansStr);
    schema.field("hasSeleTransform", &SwapBoard::hasSeleTransform);
    schema.field("numb", &SwapBoard::numb);
    schema.field("seleOBJ", &SwapBoard::seleOBJ);
    schema.method("Click", &SwapBoard::Click);
    schema.method("OpenBox", &SwapBoard::OpenBox);
}

void SwapBoard::check(ContentReport& report) const {
    baseGuizi::check(report);
    if (!btnRoot()) return report.require(false, "the child \"btn\" is missing");
    const auto isNumber = [](const std::string& part) { return parseInt(part).has_value(); };
    const List<std::string> parts = split(ansStr, ',');
    if (!ansStr.empty() && !std::all_of(parts.begin(), parts.end(), isNumber))
        return report.require(false, "ansStr is not a list of numbers");

    const List<int> start = pieces();
    report.require(start.size() <= maxBtn, "a board has 16 slots at most");
    report.require(goalIsReachable(), "the goal cannot be reached with these pieces");
    for (int number = 1; number <= start.size(); ++number) {
        const Handle<Object> slot = slotNumbered(number);
        if (!slot) continue;
        report.require(!hasSeleTransform || find("seleRoot/" + slot->name),
                       fmt::format("slot {} has no marker", number));
        // A piece may end up in any slot, so each slot needs a picture of each piece, apart from
        // those whose own slot is missing from the scene: with nine slots, the pieces listed for
        // slots 10 to 16 need none.
        for (int home = 1; home <= start.size(); ++home) {
            const int piece = start[home - 1];
            report.require(!slotNumbered(home) || slot->find(std::to_string(piece)),
                           fmt::format("slot {} has no picture of piece {}", number, piece));
        }
    }
}

bool SwapBoard::goalIsReachable() const {
    const List<int> start = pieces();
    const List<int> goal = answer();
    return std::is_permutation(start.begin(), start.end(), goal.begin(), goal.end());
}

List<int> SwapBoard::answer() const {
    List<int> goal;
    if (!ansStr.empty()) {
        for (const std::string& part : split(ansStr, ',')) goal.push_back(toInt(part));
    }
    // Keeps ansArray as long as numb, so the same index means the same slot in both.
    goal.resize(pieces().size());
    return goal;
}

Handle<Object> SwapBoard::slotNumbered(int number) const {
    return btnRoot()->find(std::to_string(number));
}

void SwapBoard::onStart() {
    ansArray = answer();
    numb = pieces();
    // Runs on the filled numb and before the slots are drawn, so the pictures show the shuffled
    // order.
    shuffle();
    for (int number = 1; number <= numb.size(); ++number) {
        const Handle<Object> slot = slotNumbered(number);
        if (!slot) continue;
        NewEventInterface::AddOnEvent(slot, {this, &SwapBoard::Click});
        initBtnNumb(slot);
    }
}

void SwapBoard::Click(Object& slot) {
    audioManager::playButtonSound();
    if (seleOBJ == slot) return select({});
    const int pressed = toInt(slot.name);
    if (!seleOBJ) {
        if (canSelect(pressed)) select(slot);
        return;
    }
    const int selected = toInt(seleOBJ->name);
    // A refused swap still has an effect: the pressed slot becomes the new selection, and select()
    // unmarks the old one.
    if (!canSwap(pressed, selected)) return select(slot);

    // Slot names count from 1 and numb from 0: slots 3 and 7 swap numb[2] and numb[6].
    std::swap(numb[pressed - 1], numb[selected - 1]);
    initBtnNumb(slot);
    initBtnNumb(seleOBJ);
    // Both redraws have already removed the marks, so the selection can simply be dropped.
    seleOBJ = {};
    if (solved() && mayComplete()) onOpen();
}

void SwapBoard::init(const Object& slot) {
    for (Object& picture : slot.children()) {
        picture.hide();
        setOutlined(picture, false);
    }
}

void SwapBoard::initBtnNumb(const Object& slot) {
    init(slot);
    mark(slot, false);
    Util::SetActive(slot.find(std::to_string(GetNumb(toInt(slot.name)))), true);
}

void SwapBoard::select(Handle<Object> slot) {
    if (seleOBJ) mark(seleOBJ, false);
    seleOBJ = slot;
    if (seleOBJ) mark(seleOBJ, true);
}

void SwapBoard::mark(const Object& slot, bool marked) {
    if (hasSeleTransform) return Util::SetActive(find("seleRoot/" + slot.name), marked);
    for (const Object& picture : slot.children()) setOutlined(picture, marked);
}

}  // namespace sb
