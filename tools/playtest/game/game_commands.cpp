// The script commands that know this game: items, dialogue, panels and hint pages.

#include "playtest/game/moves.h"
#include "playtest/game/situation.h"
#include "playtest/script/command.h"

namespace sb {
namespace {

// The item is selected first so that the tap finds it selected.
void use(Session& session, const Arguments& given) {
    selectItem(session.player, given.text(0));
    session.player.tap(given.target(1));
}

void talk(Session& session, const Arguments&) {
    // This comes first because talkThrough needs a dialogue to work on; if none opens, the script
    // gets this message.
    expectThat(session, [] { return static_cast<bool>(openDialogue()); }, "no dialogue opens");
    talkThrough(session.player);
}

void expectItem(Session& session, const Arguments& given) {
    expectThat(session, [&] { return static_cast<bool>(slotOf(given.text(0))); }, "it is not in the bar");
}

void expectNoItem(Session& session, const Arguments& given) {
    session.player.settle();  // It may be on its way into the bar.
    expectThat(session, [&] { return !slotOf(given.text(0)); }, "it is in the bar");
}

void expectPage(Session& session, const Arguments& given) {
    expectThat(session, [&] { return isPageMarked(given.integer(0)); }, "it is not marked");
}

void expectNoPage(Session& session, const Arguments& given) {
    // A page that is about to be marked would still count as unmarked, so the game must come to
    // rest before the test.
    session.player.settle();
    expectThat(session, [&] { return !isPageMarked(given.integer(0)); }, "it is marked");
}

void expectPanel(Session& session, const Arguments& given) {
    // frontPanelName is handed over as a function and not called here, which leaves it to
    // expectValue to read the name.
    expectValue(session, "the panel in front", given.text(0), frontPanelName);
}

using enum Command::Kind;

// Words in capitals are the arguments, numbered from 0 without the fixed words between them: in
// "use ITEM on TARGET", text(0) is the item and target(1) the target. If a pattern's arguments
// change their order, the numbers in its handler must change too.
const AddCommands added{
    {"select ITEM", Action, [](Session& s, const Arguments& a) { selectItem(s.player, a.text(0)); }},
    {"use ITEM on TARGET [TIMES]", Action, use},
    {"look ITEM", Action, [](Session& s, const Arguments& a) { lookAtItem(s.player, a.text(0)); }},
    {"talk", Passive, talk},
    {"choose N", Action, [](Session& s, const Arguments& a) { choose(s.player, a.integer(0)); }},
    {"back", Action, [](Session& s, const Arguments&) { goBack(s.player); }},
    {"enter LEVEL", Action, [](Session& s, const Arguments& a) { enterLevel(s.player, a.integer(0)); }},
    {"expect item ITEM", Passive, expectItem},
    {"expect no-item ITEM", Passive, expectNoItem},
    {"expect page N", Passive, expectPage},
    {"expect no-page N", Passive, expectNoPage},
    {"expect panel NAME", Passive, expectPanel},
};

}  // namespace
}  // namespace sb
