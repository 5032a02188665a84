#include <benchmark/benchmark.h>

#include "engine/graphics/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/stacking.h"

namespace sb {
namespace {

/// 2,000 pictures, all on the canvas, in layers that the tree has in the wrong order.
void drawList(benchmark::State& state) {
    World scene;
    for (int group = 0; group < 20; ++group) {
        Object& parent = scene.create("group");
        parent.add<Layer>().order = group % 4;
        for (int index = 0; index < 100; ++index) {
            Object& object = parent.addChild("picture");
            object.size = {20, 20};
            object.position = {static_cast<float>(index * 5), static_cast<float>(group * 10)};
            object.add<Image>();
        }
    }
    DrawList list;
    for (auto _ : state) {
        list.reset(1);
        drawScene(list);
    }
    scene.clear();
}
BENCHMARK(drawList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sb
