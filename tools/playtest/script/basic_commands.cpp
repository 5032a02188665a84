// The commands that know nothing of this game: gestures, time and pictures.

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "playtest/script/command.h"

namespace sb {
namespace {

using enum Command::Kind;

// The index is added to Key::Escape, which needs the names in the same order as the Key values:
// "tab" is at 4 and gives Escape + 4. A name added or moved here must keep in step with that enum.
void press(Session& session, const Arguments& given) {
    const List<std::string> names{"escape", "enter", "backspace", "delete", "tab",  "space",
                                  "left",   "right", "up",        "down",   "home", "end"};
    const int index = names.indexOf(given.text(0));
    if (index < 0) fail("the keys are {}", join(names, ", "));
    session.player.press(static_cast<Key>(static_cast<int>(Key::Escape) + index));
}

// Looks up each centre just before the pointer goes there, so a target that moves during the
// stroke is met where it then is.
void trace(Session& session, const Arguments& given) {
    Player& player = session.player;
    player.pointerDown(given.target(0));
    for (int i = 1; i < given.count(); ++i) player.pointerTo(player.centreOf(given.target(i)), 0.2);
    player.pointerUp();
}

// Serves both usages of the command: the fixed word "under" is not passed on, so a second argument
// can only be the parent. Without one the handle stays empty.
void open(Session& session, const Arguments& given) {
    Handle<Object> parent;
    if (given.count() > 1) parent = session.player.find(given.target(1));
    if (!templates().instantiate(given.text(0), parent)) fail("there is no such template");
    session.player.runFrames();
}

void load(Session& session, const Arguments& given) {
    scenes().load(given.text(0));
    session.player.settle();
}

// Fixed words take no index, so in "drag TARGET to TARGET" the targets are 0 and 1. Restart has no
// function, because playScript acts on its kind itself.
const AddCommands added{
    {"tap TARGET [TIMES]", Action, [](Session& s, const Arguments& a) { s.player.tap(a.target(0)); }},
    {"hold TARGET SECONDS", Action,
     [](Session& s, const Arguments& a) { s.player.hold(a.target(0), a.number(1)); }},
    {"drag TARGET to TARGET", Action,
     [](Session& s, const Arguments& a) { s.player.drag(a.target(0), a.target(1)); }},
    {"swipe TARGET by X,Y [TIMES]", Action,
     [](Session& s, const Arguments& a) { s.player.swipe(a.target(0), a.point(1)); }},
    {"trace TARGET TARGETS...", Action, trace},
    {"type TEXT", Action, [](Session& s, const Arguments& a) { s.player.type(a.text(0)); }},
    {"press KEY [TIMES]", Action, press},
    {"wait SECONDS", Passive, [](Session& s, const Arguments& a) { s.player.wait(a.number(0)); }},
    {"settle", Passive, [](Session& s, const Arguments&) { s.player.settle(); }},
    {"pace hurried", Passive, [](Session& s, const Arguments&) { s.hurried = true; }},
    {"pace calm", Passive, [](Session& s, const Arguments&) { s.hurried = false; }},
    {"screenshot NAME", Passive,
     [](Session& s, const Arguments& a) {
         // Step::run settles only before an Action, so this passive step does it here. When
         // hurried, the picture is of the screen as it stands.
         if (!s.hurried) s.player.settle();
         fmt::print("{}\n", s.screenshot(a.text(0)));
     }},
    {"open TEMPLATE", Action, open},
    {"open TEMPLATE under PARENT", Action, open},
    {"load SCENE", Action, load},
    {"restart", Restart},
};

}  // namespace
}  // namespace sb
