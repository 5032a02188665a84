/*
 * Builds scene objects from text and checks copies, templates with parameters, repeats, placement,
 * error messages and class sheets. The small components declared first give the text something to
 * fill: each describe maps names in the text to members, and the macros make the classes known.
 * Tests add templates and pictures to the resources before they build, since building looks them
 * up by name, and then follow paths through the finished tree.
 */
#include "engine/scene/templates.h"

#include "engine/resources/resources.h"
#include "engine/scene/action.h"
#include "support/engine_test.h"

namespace sb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

enum class Side { Port, Starboard };
// The names stand in the order of the enumerators, which is what ties "Starboard" to
// Side::Starboard. The argument is there to pick the overload by type.
List<std::string> enumNames(Side) {
    return {"Port", "Starboard"};
}

struct Stowage {
    static void describe(RecordSchema<Stowage>& schema) {
        schema.field("where", &Stowage::where);
        schema.field("side", &Stowage::side);
    }
    Handle<Object> where;
    Side side = Side::Port;
};

// Scene text cannot name this class: CargoBase: {} is an unknown class. Its code field still
// reaches Cargo, whose own describe does not repeat it.
struct CargoBase : Component {
    static void describe(Schema<CargoBase>& schema) { schema.field("code", &CargoBase::code); }
    int code = 0;
};
SB_COMPONENT_BASE(CargoBase);

struct Cargo final : CargoBase {
    static void describe(Schema<Cargo>& schema) {
        schema.field("label", &Cargo::label);
        schema.field("target", &Cargo::target);
        schema.field("twin", &Cargo::twin);
        schema.field("picture", &Cargo::picture);
        schema.field("stowage", &Cargo::stowage);
        schema.field("actions", &Cargo::actions);
        schema.method("relabel", &Cargo::relabel);
    }
    void relabel(const std::string& text) { label = text; }

    std::string label;
    Handle<Object> target;
    // Typed by the base, so it can refer to a component of a derived class, as the tests do with a
    // Cargo.
    Handle<CargoBase> twin;
    SpriteRef picture;
    List<Stowage> stowage;
    List<Action> actions;
};
SB_COMPONENT(Cargo);

struct Lidded final : Component {
    // A child declared this way must exist, or building fails; optionalChild in Rack has no such
    // demand.
    static void describe(Schema<Lidded>& schema) { schema.child("lid", &Lidded::lid); }
    Handle<Object> lid;
};
SB_COMPONENT(Lidded);

/// Has one of each declaration that `--classes NAME` reports.
struct Rack final : CargoBase {
    static void describe(Schema<Rack>& schema) {
        schema.field("side", &Rack::side);
        schema.field("tins", &Rack::tins);
        // The count is a rule beside the field itself: a single entry in tins can be read, but
        // building then fails with "at least 2 entries".
        schema.entries("tins", &Rack::tins, Count::atLeast(2));
        schema.child("shelf", &Rack::shelf);
        schema.optionalChild("lid", &Rack::lid);
        schema.childCount("shelf", Count::exactly(3));
        schema.method("tidy", &Rack::tidy);
        schema.ignoresPrerequisites(true);
        schema.savesBoard("the order of the tins");
    }
    void tidy(int) {}

    Side side = Side::Starboard;
    List<Handle<Object>> tins;
    Handle<Object> shelf;
    Handle<Object> lid;
};
SB_COMPONENT(Rack);

List<std::string> childNames(const Object& parent) {
    List<std::string> names;
    for (const Object& child : parent.children()) names.push_back(child.name);
    return names;
}

using SceneData = EngineTest;

TEST_F(SceneData, ACopyPointsIntoItselfAndKeepsOutsideReferences) {
    // 0451 is read as decimal 451, not as octal. ~inner finds the object by its name alone, here
    // two levels down, and / is the root of the spawned tree. The quoted "no" stays text and does
    // not become a boolean.
    Object& first = spawn(R"(
Cargo:
  code: 0451
  twin: ~inner
  stowage: [{where: hold/inner, side: Starboard}]
  actions: [{hide: hold}, {call: relabel, on: hold/inner, with: "no"}]
children:
  - {name: hold, children: [{name: inner, Cargo: {target: /}}]})");
    Object& outside = world().create("outside");
    // Set in code, this reference leads out of the tree, so the copy must keep it, while
    // references inside the tree must move to the copied objects.
    first.get<Cargo>()->target = outside;

    Object& second = first.copyTo({});
    const Cargo& cargo = second.get<Cargo>();
    const Cargo& inner = second.find("hold/inner")->get<Cargo>();
    EXPECT_EQ(cargo.code, 451);
    EXPECT_TRUE(cargo.target == outside);
    EXPECT_TRUE(cargo.twin == inner);
    EXPECT_TRUE(inner.target == second);
    EXPECT_TRUE(cargo.stowage[0].where == inner.object());
    EXPECT_EQ(cargo.stowage[0].side, Side::Starboard);
    // hold is hidden first, so this also shows that a call reaches an object inside a hidden
    // parent.
    perform(cargo.actions);
    EXPECT_EQ(inner.label, "no");
    EXPECT_FALSE(second.find("hold")->active());
    EXPECT_TRUE(first.find("hold")->active());
}

TEST_F(SceneData, AUserOverridesAddsToAndRemovesFromATemplate) {
    resources().addSprite("deck/crate/lid", {10, 10});
    resources().addTemplate("deck/crate", R"(
params: {label: plain, target: null, extra: false}
slot: inside
Cargo: {code: 1, label: $label crate, target: $target, picture: ./crate/lid}
children:
  - {name: inside, children: [{name: straw, Cargo: {target: /stencil}}]}
  - {name: stencil, at: [1, 2]}
  - {name: nail}
  - {name: spare, if: $extra})");
    // Children merge into the template by name: stencil gains an angle and keeps its place,
    // inside/straw/mouse adds below what is there, and tin, which has no match, goes into the
    // slot. A / in the template means the root of that one use, while /other, passed in by the
    // user, is looked up from the root of the user's own text.
    Object& top = spawn(R"(
children:
  - name: mine
    use: deck/crate
    with: {label: tea, target: /other}
    Cargo: {code: 2}
    remove: [nail]
    children:
      - {name: stencil, angle: 5}
      - {name: tin, before: straw}
      - {name: inside/straw/mouse}
  - {name: other, use: deck/crate, with: {extra: true}})");

    const Object& mine = top.find("mine");
    const Cargo& cargo = mine.get<Cargo>();
    EXPECT_EQ(cargo.code, 2);
    EXPECT_EQ(cargo.label, "tea crate");
    EXPECT_EQ(cargo.picture->name(), "lid");
    EXPECT_TRUE(cargo.target == top.find("other"));
    // nail is removed, spare is left out by extra: false, and tin sits in the slot, so two remain.
    EXPECT_THAT(childNames(mine), ElementsAre("inside", "stencil"));
    EXPECT_THAT(childNames(mine.find("inside")), ElementsAre("tin", "straw"));
    EXPECT_TRUE(mine.find("inside/straw/mouse"));
    EXPECT_EQ(mine.find("stencil")->position, (Vec2{1, 2}));
    EXPECT_TRUE(top.find("other/inside/straw")->get<Cargo>()->target == top.find("other/stencil"));
    EXPECT_FALSE(top.find("other")->get<Cargo>()->target);
    EXPECT_TRUE(top.find("other/spare"));
}

TEST_F(SceneData, ADefaultMayNameAnotherParameterOrThePictureOfTheUsersFile) {
    resources().addSprite("deck/hold", {10, 10});
    resources().addSprite("deck/plain", {10, 10});
    // $picture stands for the picture named like the file that uses the frame. deck/hold has one,
    // deck/bare has none and gets an empty reference, and deck/plain has one but turns it down
    // with null.
    resources().addTemplate("deck/frame", R"(
params: {art: $picture, level: null, task: task_$level, label: null}
Cargo: {label: $task, picture: $art})");
    resources().addTemplate("deck/hold", "use: deck/frame\nwith: {level: 05}");
    resources().addTemplate("deck/bare", "use: deck/frame\nwith: {level: 12, task: mine}");
    resources().addTemplate("deck/plain", "use: deck/frame\nwith: {level: 1, art: null}");

    const auto hold = templates().build("deck/hold");
    const auto bare = templates().build("deck/bare");
    const auto plain = templates().build("deck/plain");
    // level keeps its spelling when it is put into a text, so this is not task_5.
    EXPECT_EQ(hold->get<Cargo>()->label, "task_05");
    ASSERT_TRUE(hold->get<Cargo>()->picture);
    EXPECT_EQ(hold->get<Cargo>()->picture->name(), "hold");
    EXPECT_EQ(bare->get<Cargo>()->label, "mine");
    EXPECT_FALSE(bare->get<Cargo>()->picture);
    EXPECT_FALSE(plain->get<Cargo>()->picture);
    // A default may read $picture, but it is no declared parameter, so a user cannot set it.
    resources().addTemplate("faulty", "use: deck/frame\nwith: {picture: deck/hold}");
    EXPECT_THAT([] { templates().build("faulty"); },
                ThrowsMessage<Error>(HasSubstr("no parameter \"picture\"")));
}

TEST_F(SceneData, ATemplateMayPutNeighboursBesideItsUserAndSpliceAListIntoAList) {
    resources().addTemplate("deck/sealed", R"(
params: {leaves: null, also: null, spot: {where: ../$leaves}}
Cargo: {stowage: [$spot, $also]}
beside:
  - {name: $leaves, if: $leaves, Cargo: {label: left}})");
    Object& top = spawn(R"(
children:
  - {name: first, use: deck/sealed, with: {leaves: seal, also: [{where: ../last}, {where: ../first}]}}
  - {name: last, use: deck/sealed})");

    // The neighbour lands directly after its user and ahead of last. The second use gives no
    // leaves, so its if drops the neighbour.
    EXPECT_THAT(childNames(top), ElementsAre("first", "seal", "last"));
    EXPECT_EQ(top.find("seal")->get<Cargo>()->label, "left");
    const List<Stowage>& stowage = top.find("first")->get<Cargo>()->stowage;
    // spot gives one entry and the list in also is spliced in as two. In last neither is given,
    // and both drop out without leaving empty entries.
    ASSERT_EQ(stowage.size(), 3);
    EXPECT_TRUE(stowage[0].where == top.find("seal"));
    EXPECT_TRUE(stowage[1].where == top.find("last"));
    EXPECT_TRUE(top.find("last")->get<Cargo>()->stowage.empty());
}

TEST_F(SceneData, RepeatsAndDrawnPlacesLandWhereTheyAreMeant) {
    resources().addSprite("room/key", {20, 10}, {-100, 50});
    Object& top = spawn(R"(
children:
  - name: drawer
    box: [568, 320, 100, 40]
    children: [{name: key, art: room/key}]
  - {name: cell$i, repeat: {count: 4, columns: 2, step: [10, -20]}, at: [5, 5]}
  - {name: $id, repeat: {each: [{id: x, turn: 90}, {id: x, turn: 180}]}, angle: $turn})");
    // A box is left, top, width and height with y downwards. Its centre, (618, 340), lies 50 right
    // of and 20 below (568, 320), which is the origin here, so y turns negative. The key goes
    // where its picture's own origin says, whatever the drawer's place.
    EXPECT_THAT(top.find("drawer")->position, IsNear(Vec2{50, -20}));
    EXPECT_THAT(top.find("drawer/key")->worldPosition(), IsNear(Vec2{-100, 50}));
    EXPECT_THAT(top.find("drawer/key")->size, IsNear(Vec2{20, 10}));
    // The fourth cell is in the second column and second row: (5 + 10, 5 - 20).
    EXPECT_THAT(top.find("cell4")->position, IsNear(Vec2{15, -15}));
    // Two objects are called x, so the later one is reached by index: the drawer is 0, the cells
    // are 1 to 4, and the two are 5 and 6.
    EXPECT_EQ(top.child(6).angle, 180);
}

TEST_F(SceneData, EveryFaultIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Nonesuch: {}", "unknown class or key \"Nonesuch\""},
        {"CargoBase: {}", "unknown class"},
        {"Cargo: {weight: 1}", "has no field \"weight\""},
        {"Cargo: {code: 1.5}", "expected an integer"},
        {"Cargo: {target: nowhere}", "no object \"nowhere\""},
        {"Cargo: {picture: nothing}", "no picture \"nothing\""},
        {"Cargo: {stowage: {side: Aft}}", "not one of Port, Starboard"},
        {"Cargo: {stowage: {deck: 1}}", "unknown field \"deck\""},
        {"Cargo: {actions: {call: sink}}", "method \"sink\""},
        {"Lidded: {}", "needs the child \"lid\""},
        {"Rack: {tins: [/, /]}\nchildren: [{name: shelf, children: [{name: a}, {name: b}]}]",
         "needs exactly 3 children of \"shelf\", not 2"},
        {"Rack: {tins: /}\nchildren: [{name: shelf, children: [{name: a}, {name: b}, {name: c}]}]",
         "needs at least 2 entries in \"tins\", not 1"},
        {"tag: again", "duplicate key \"tag\""},
        {"at: $where", "unknown parameter"},
        {"use: faulty", "uses itself"},
        {"use: missing", "no template \"missing\""},
    };
    for (const auto& [line, complaint] : cases) {
        resources().addTemplate("faulty", std::string("tag: first line\n") + line);
        EXPECT_THAT(
            [] { templates().build("faulty"); },
            ThrowsMessage<Error>(AllOf(HasSubstr("faulty"), HasSubstr(":2: "), HasSubstr(complaint))));
    }
}

TEST_F(SceneData, AClassSheetSaysWhatItsDeclarationsSay) {
    // The values after = are the members' initial ones, such as Starboard. Handles show none, and
    // inherited fields are listed apart under the class that declares them.
    EXPECT_EQ(ComponentType::named("Rack")->sheet(), R"(Rack
  fields:
    side: one of Port|Starboard = Starboard
    tins: list of object = []
  methods:
    tidy(int)
  children:
    shelf: object
    lid: object, optional
  counts:
    entries in "tins": at least 2
    children of "shelf": exactly 3
  fields from CargoBase:
    code: int = 0
  ignores prerequisites: yes
  board saved: yes, the order of the tins
)");
    // Cargo says nothing about prerequisites, and the sheet keeps that apart from a declared
    // answer.
    EXPECT_THAT(ComponentType::named("Cargo")->sheet(),
                AllOf(HasSubstr("twin: CargoBase\n"), HasSubstr("stowage: list of {where, side} = []\n"),
                      HasSubstr("actions: list of action = []\n"),
                      HasSubstr("ignores prerequisites: not declared\n")));
}

}  // namespace
}  // namespace sb
