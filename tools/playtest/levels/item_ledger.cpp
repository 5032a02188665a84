#include "playtest/levels/item_ledger.h"

#include "engine/base/strings.h"
#include "playtest/game/moves.h"
#include "playtest/game/situation.h"

namespace sb {
namespace {

/// A page's mark may come before its last item, which may wait for a dialogue.
void letItemsArrive(Player& player) {
    player.wait(2);
    calmDown(player);
}

}  // namespace

void ItemLedger::note(Player& player, int page) {
    letItemsArrive(player);
    Line& line = lines_->at(page);
    itemsHeld(false).copy(line.data(), line.size() - 1);
}

void ItemLedger::compare(Player& player, int page) const {
    const std::string expected = lines_->at(page).data();
    if (itemsHeld(false) != expected) letItemsArrive(player);
    if (itemsHeld(false) != expected)
        fail("after page {} the bar holds [{}], and without kills [{}]", page, itemsHeld(false), expected);
}

}  // namespace sb
