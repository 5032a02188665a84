/*
 * Follows components through their lives by a written trace. A Witness adds its object's name and
 * the step to one shared string when a hook or a named call reaches it, and then runs the action
 * planted by the test, if there is one. Tests spawn small trees from text, run frames or change
 * the tree, and take the string, which empties it for the next comparison. The last tests cover
 * scene loading and moving objects between parents.
 */
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace sb {
namespace {

using ::testing::HasSubstr;

std::string trace;
std::function<void(Component&, const std::string&)> interfere;

/// Writes its hooks into the trace, and lets a test interfere from inside them.
class Witness final : public Component {
public:
    static void describe(Schema<Witness>& schema) {
        // A call picks among these by its argument and falls back to the one without arguments if
        // none fits, as with the 3 in the test of calls by name.
        schema.method("hear", &Witness::hearNothing);
        schema.method("hear", &Witness::hearObject);
        schema.method("hear", &Witness::hearTransform);
        schema.method("count", &Witness::count);
    }

private:
    void note(const std::string& step) {
        trace += object().name + ":" + step + " ";
        // This comes last because the planted action may destroy this very object; the trace
        // already holds the step by then.
        if (interfere) interfere(*this, object().name + ":" + step);
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void hearNothing() { note("nothing"); }
    void hearObject(Object& other) { note("object=" + other.name); }
    void hearTransform(Transform other) { note("transform=" + other.object->name); }
    void count(int number) { note(std::to_string(List<int>{7, 8}[number])); }
};
SB_COMPONENT(Witness);

class Lifecycle : public EngineTest {
protected:
    // Clearing the world runs disable and destroy hooks. The planted action goes first, so that it
    // cannot act during them, and the trace last, since they still write to it.
    ~Lifecycle() override {
        interfere = nullptr;
        world().clear();
        trace.clear();
    }

    Object& spawnFamily() {
        return spawn("{name: a, Witness: {}, children: [{name: b, Witness: {}}, {name: c, Witness: {}}]}");
    }
    static std::string takeTrace() { return std::exchange(trace, {}); }
    static void at(std::string step, std::function<void(Object&)> act) {
        // Copies the step and the action, because the function outlives this call. It stays
        // planted and acts each time the step comes round.
        interfere = [=](Component& component, const std::string& now) {
            if (now == step) act(component.object());
        };
    }
};

TEST_F(Lifecycle, HooksRunParentFirstAndStartWaitsWhileHidden) {
    Object& a = spawnFamily();
    EXPECT_EQ(takeTrace(), "a:create a:enable b:create b:enable c:create c:enable ");
    // Hidden before the first frame, b is disabled without having started. Its start waits until
    // it is shown, and comes once although two frames run.
    a.find("b")->hide();
    runFrames();
    EXPECT_EQ(takeTrace(), "b:disable a:start c:start ");
    a.find("b")->show();
    runFrames(2);
    EXPECT_EQ(takeTrace(), "b:enable b:start ");
    a.hide();
    EXPECT_EQ(takeTrace(), "a:disable b:disable c:disable ");
    EXPECT_TRUE(a.find("b")->active());
    EXPECT_FALSE(a.find("b")->activeInTree());
}

TEST_F(Lifecycle, HooksMayChangeTheTreeThatIsWaking) {
    // What is hidden or destroyed before it has woken runs no hook. Destroying a in its own
    // creation skips disable, as it was never enabled; doing so from b:enable disables both woken
    // objects before it destroys either.
    const struct {
        const char* step;
        void (*act)(Object&);
        const char* expected;
    } cases[] = {
        {"a:create", [](Object& a) { a.find("b")->hide(); }, "a:create a:enable c:create c:enable "},
        {"a:create", [](Object& a) { a.hide(); }, "a:create "},
        {"a:create", [](Object& a) { a.destroyNow(); }, "a:create a:destroy "},
        {"b:enable", [](Object& b) { b.find("../c")->destroyNow(); }, "a:create a:enable b:create b:enable "},
        {"b:enable", [](Object& b) { b.parent()->destroyNow(); },
         "a:create a:enable b:create b:enable a:disable b:disable a:destroy b:destroy "},
    };
    for (const auto& [step, act, expected] : cases) {
        at(step, act);
        spawnFamily();
        EXPECT_EQ(takeTrace(), expected);
        world().clear();
        takeTrace();
    }
}

TEST_F(Lifecycle, AComponentStartsBeforeWhatItsCreationBroughtToLife) {
    // view comes to life while a is still inside onCreate, yet a began first and so has to start
    // first.
    at("a:create", [this](Object&) { spawn("{name: view, Witness: {}}"); });
    spawn("{name: a, Witness: {}}");
    takeTrace();
    runFrames();
    EXPECT_EQ(takeTrace(), "a:start view:start ");
}

TEST_F(Lifecycle, HandlesEmptyAtDestructionAndStayEmptyWhenTheirSlotIsReused) {
    const Handle<Object> a = spawnFamily();
    const Handle<Witness> witness = a->find("b")->get<Witness>();
    a->destroy();
    // destroy waits for the frame, so both handles still hold here. The second family may take
    // over the freed slots without bringing the old handles back to life.
    EXPECT_TRUE(a && witness);
    runFrames();
    spawnFamily();
    EXPECT_FALSE(a || witness);
    EXPECT_THROW(a->hide(), Error);
}

TEST_F(Lifecycle, AFaultEndsOnlyItsOwnHandlerAndNamesTheObject) {
    // The empty handle throws inside onCreate of b. Only the rest of that hook is lost: b is still
    // enabled and c still wakes.
    at("b:create", [](Object& b) { b.find("missing")->hide(); });
    Object& a = spawnFamily();
    EXPECT_EQ(takeTrace(), "a:create a:enable b:create b:enable c:create c:enable ");
    EXPECT_THAT(takeErrors(), HasSubstr("a/b (Witness): an empty handle"));
    a.call("count", 2);
    EXPECT_THAT(takeErrors(), HasSubstr("a (Witness): index 2 is out of range"));
}

TEST_F(Lifecycle, CallsByNamePickTheOverloadAndCanBeDelayedAndCancelled) {
    Object& a = spawn("{name: a, Witness: {}}");
    runFrames();
    takeTrace();
    a.call("hear", Handle(a));
    a.call("hear", Transform{a});
    a.call("hear", 3);
    EXPECT_EQ(takeTrace(), "a:object=a a:transform=a a:nothing ");
    a.call("count");
    EXPECT_THAT(takeErrors(), HasSubstr("no receiver for \"count\""));

    Witness& witness = a.get<Witness>();
    witness.callLater("hear", 0.5f);
    witness.cancelCalls("hear");
    witness.callLater("hear", 1);
    a.hide();
    // The cancelled call would have shown after 0.5 seconds. The other is due at 1, so 0.9 is too
    // early and 1.9 late enough, and hiding the object does not stop it.
    wait(0.9);
    EXPECT_EQ(takeTrace(), "a:disable ");
    wait(1);
    EXPECT_EQ(takeTrace(), "a:nothing ");
}

TEST_F(Lifecycle, ASceneLoadCanBeHeldAndSparesWhatIsKept) {
    resources().addTemplate("scenes/next", "children: [{name: new, Witness: {}}]");
    spawn("{name: old, Witness: {}}");
    spawn("{name: kept, Witness: {}}").keepAcrossScenes();
    // What a dying object creates must go with the old scene: the stage ends with two children,
    // kept and what next brought.
    at("old:destroy", [](Object&) { world().create("made by a last hook"); });
    scenes().load("next", Scenes::Activation::Held);
    runFrames(5);
    takeTrace();
    EXPECT_EQ(scenes().progress(), Scenes::ready);

    scenes().allowActivation();
    runFrames();
    EXPECT_EQ(takeTrace(), "old:disable old:destroy new:create new:enable new:start ");
    EXPECT_EQ(scenes().currentName(), "next");
    EXPECT_TRUE(world().find("kept"));
    EXPECT_EQ(world().stage().childCount(), 2);
}

TEST_F(Lifecycle, ReparentingKeepsTheChosenPlacementAndSurvivesFlatParents) {
    Object& top = spawn(R"(
children:
  - {name: turned, at: [100, 0], angle: 90, scale: 2}
  - {name: mirror, scale: [-1, 1]}
  - {name: flat, scale: 0}
  - {name: 小 piece, at: [100, 20]})");
    Object& piece = top.find("小 piece");
    piece.setParent(top.find("turned"), Keep::World);
    // Seen from turned, the piece is off by (0, 20). Turning that back by 90 degrees and halving
    // it gives (10, 0).
    EXPECT_THAT(piece.position, IsNear(Vec2{10, 0}));
    EXPECT_THAT(piece.worldScale(), IsNear(Vec2{1, 1}));
    piece.setParent(top.find("mirror"));
    EXPECT_THAT(piece.worldPosition(), IsNear(Vec2{-10, 0}));
    piece.setParent(top.find("flat"), Keep::World);
    // A parent of scale 0 has no inverse, so no local place can keep the world one, and the local
    // (10, 0) stays as it was.
    EXPECT_THAT(piece.position, IsNear(Vec2{10, 0}));
    EXPECT_THROW(top.setParent(piece), Error);
}

}  // namespace
}  // namespace sb
