/*
 * Times a frame of a busy scene, and the building of a template that was built before. Both
 * benchmarks start from a `Stage`, which owns an engine and registers the template "board" at the
 * size asked for. They instantiate the board and run frames by hand with a fixed step of 1/30 s.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "support/resource_roots.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

/// A component as the game has them: texts, a list, references and a little work in every frame.
class BenchTile final : public Component {
public:
    static void describe(Schema<BenchTile>& schema) {
        schema.field("key", &BenchTile::key_);
        schema.field("items", &BenchTile::items_);
        schema.field("opens", &BenchTile::opens_);
    }

private:
    // Needs at least one entry in `opens`; the template gives one to rows and tiles alike.
    void onFrame() override { lit_ = opens_.front()->active(); }

    std::string key_;
    List<std::string> items_;
    List<Handle<Object>> opens_;
    bool lit_ = false;
};
SB_COMPONENT(BenchTile);

/// An engine with the template "board": rows of ten objects, each with an image and a component.
struct Stage {
    explicit Stage(int objects) {
        // Doubled braces come out single, and the one plain pair takes the number of rows: 2000
        // objects give 200 rows of nine tiles each.
        resources().addTemplate("board", fmt::format(R"(
children:
  - name: row$i
    repeat: {{count: {}}}
    Image: {{}}
    BenchTile: {{opens: tile1}}
    children:
      - name: tile$i
        repeat: {{count: 9}}
        Image: {{}}
        BenchTile: {{key: a_key_too_long_to_be_inlined, items: [rope, knife], opens: [.., ../tile1]}}
)",
                                                     objects / 10));
    }

    // Declared before the engine, which is given its path, and so destroyed after it.
    TempFolder folder;
    Engine engine{{.dataFolder = folder.path(), .resourceRoots = {testResourceRoot}}};
};

void frameOf2000ObjectsAnd200Tweens(benchmark::State& state) {
    Stage stage(2000);
    for (Object& row : templates().instantiate("board", {})->children()) {
        // Even rows move their first tile and odd rows fade, which makes 100 tweens of each kind.
        // They loop forever, so the load stays the same.
        const bool moves = row.siblingIndex() % 2 == 0;
        const Tween change = moves ? tween::moveWorld(row.child(0), {300, 200}, 1) : tween::fade(row, 0, 1);
        change.ease(Ease::OutBack).loops(Tween::forever, Loop::Yoyo);
    }
    for (auto _ : state) stage.engine.runFrame(1.0 / 30);
}
BENCHMARK(frameOf2000ObjectsAnd200Tweens)->Unit(benchmark::kMillisecond);

void creatingA300ObjectTemplateAgain(benchmark::State& state) {
    Stage stage(300);
    Handle<Object> board = templates().instantiate("board", {});
    for (auto _ : state) {
        state.PauseTiming();
        // The old board goes, and a frame passes, outside the timed part, so that only the
        // building counts.
        board->destroy();
        stage.engine.runFrame(1.0 / 30);
        state.ResumeTiming();
        board = templates().instantiate("board", {});
    }
}
BENCHMARK(creatingA300ObjectTemplateAgain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sb
