/*
 * Builds a small level around one puzzle template and tells scripts whether the puzzle is solved.
 * The constructor registers the level's panels as templates, gives out the items and loads the
 * level; openCloseUp then walks to the panel that the player opens, and reenter loads the level
 * anew. Unless the script declares that nothing completes the puzzle, one of its operations is
 * overridden to set a flag, which the two script commands and expectSolved read back.
 */
#include "playtest/puzzles/bench.h"

#include "core/game/game_manager.h"
#include "core/save/records.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/scene/templates.h"
#include "playtest/game/inspect.h"
#include "playtest/game/situation.h"
#include "playtest/levels/route.h"

namespace sb {
namespace {

// The list of children has to stay at the end, because the constructor may append one more entry
// to this text.
constexpr const char* view = R"(
scenePanel_common: {Cur_scene: 1, btns: [btn_1]}
children:
  - {name: wall, size: [1136, 640], color: "#22302f"}
  - {name: btn_1, size: 200, Hotspot: {}}
  - {name: mask, size: [1136, 640], color: "#000000"}
)";

// The bench has the completing operation set a finished flag that nothing else knows.
constexpr const char* flagField = "overChangeValue_inOtherScene";
constexpr int flag = 99;

// Reads the same three numbers that flagOverride writes: "99,99,99" there is 99, 99, 99 here.
bool isSolved() {
    return SQLManager::GetOverGuiZi(flag, flag, flag) > 0;
}

// Before a check for "unsolved" the screen settles, so that a completion still under way is not
// missed. A hurried session skips that wait.
void checkSolved(Session& session, bool solved) {
    if (!solved && !session.hurried) session.player.settle();
    expectThat(
        session, [&] { return isSolved() == solved; },
        solved ? "the puzzle is not solved" : "the puzzle is solved already");
}

const AddCommands added{
    {"expect solved", Command::Kind::Passive, [](Session& s, const Arguments&) { checkSolved(s, true); }},
    {"expect unsolved", Command::Kind::Passive, [](Session& s, const Arguments&) { checkSolved(s, false); }},
};

// Goes by the field and not by the type, so any component type that declares the flag's field
// counts as an operation.
List<Handle<Component>> operationsIn(const Object& top) {
    List<Handle<Component>> found = top.getAllBelow<Component>();
    found.removeIf([](const Component& component) { return !component.type().field(flagField); });
    return found;
}

// With a path, the operation must sit on exactly that object, or the script fails. Without one, an
// operation on the puzzle's own object comes first, then the sole operation there is, then one on
// an object named "done". The result belongs to the puzzle's tree and must not outlive it.
Component& completingOperation(const Object& puzzle, const std::optional<std::string>& path) {
    const List<Handle<Component>> all = operationsIn(puzzle);
    for (Component& operation : all) {
        if (puzzle.find(path.value_or(".")) == operation.object()) return operation;
    }
    if (path) fail("the template has no operation at \"{}\"", *path);
    for (Component& operation : all) {
        if (all.size() == 1 || operation.object().name == "done") return operation;
    }
    fail("the script needs a line \"completion PATH\" to say which operation completes the puzzle");
}

/// The members of a YAML record that make the operation set the flag.
std::string flagOverride(const Object& puzzle, const Component& operation) {
    // Climbs from the operation up to the puzzle and puts each name in front, so the path reads
    // downwards. An operation on the puzzle itself leaves the path empty, and its fields then need
    // no "children" around them.
    List<std::string> path;
    for (Handle<Object> object = operation.object(); object != puzzle; object = object->parent()) {
        path.insertAt(0, object->name);
    }
    // Doubled braces come out as single ones: a type T gives "T": {overChangeValue_inOtherScene:
    // "99,99,99"}.
    const std::string fields =
        fmt::format(R"("{0}": {{{1}: "{2},{2},{2}"}})", operation.type().name(), flagField, flag);
    return path.empty() ? fields : fmt::format(R"(children: [{{name: "{}", {}}}])", join(path, "/"), fields);
}

std::string closeUpFor(const PuzzleScript& script) {
    std::string members = fmt::format(R"(use: "{}", with: {})", script.templateName, script.parameters);
    const std::string frame = script.viewerOf.empty() ? "ui/closeup" : "ui/viewer";
    // Holds members by reference, so the last call includes the override that is added after the
    // trial build.
    const auto inCloseUp = [&] {
        return "{use: " + frame + ", children: [{name: puzzle, " + members + "}]}";
    };
    // In its close-up already, so that a parameter can name "/return".
    resources().addTemplate("bench", inCloseUp());
    // The operation's path and type are known only from built objects, hence this trial without
    // the override. It lives until the function returns, because the operation and the component
    // check below refer into it.
    const std::unique_ptr<Object> trial = templates().build("bench");
    const Handle<Object> puzzle = trial->find("root/puzzle");
    if (script.completes())
        members += ", " + flagOverride(*puzzle, completingOperation(*puzzle, script.completion));

    // A puzzle with such a component goes in as it stands, without a frame and without the name
    // "puzzle".
    for (const Component& component : puzzle->getAll<Component>()) {
        if (contains(component.type().name(), "guiziContl")) return "{" + members + "}";
    }
    return inCloseUp();
}

}  // namespace

Bench::Bench(Session& session, const PuzzleScript& script) : session_(session), level_(script.level) {
    session.player.settle();
    const auto addPanel = [&](const std::string& name, const std::string& yaml) {
        resources().addTemplate(panelResource(level_, name), yaml);
    };
    // The two spaces of indentation make the added template one more child of the view, drawn from
    // the same list as the wall and the button.
    addPanel("scene1", view + (script.inView.empty() ? "" : "  - {use: " + script.inView + "}\n"));
    addPanel(closeUp, script.viewerOf.empty() ? closeUpFor(script) : "{use: ui/closeup}");
    // With a viewer, the close-up stays empty and the puzzle goes into the panel of that item
    // instead.
    if (!script.viewerOf.empty()) addPanel("Event_" + script.viewerOf, closeUpFor(script));
    GameManager::cur_level = level_;
    // Later lives continue on the data folder of the first, so they are not given the items again.
    if (session.life == 0) {
        for (const PuzzleScript::Item& item : script.items) SQLManager::AddItem(item.name, item.uses);
    }
    reenter();
}

void Bench::openCloseUp() {
    walkTo(session_, closeUp, level_, {});
}

void Bench::reenter() {
    GameManager::loadLevel(level_);
    expectThat(session_, [&] { return isInLevel(level_); }, "the bench does not load");
}

void Bench::expectSolved(bool solved) {
    checkSolved(session_, solved);
}

}  // namespace sb
