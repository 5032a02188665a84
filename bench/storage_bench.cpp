#include <benchmark/benchmark.h>

#include "engine/storage/storage.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

/// A tap that changes a dozen records of a 100 KB store, an inventory and the preferences. The
/// temporary folder must lie on a real disk for the figure to mean anything.
void durableCommit(benchmark::State& state) {
    const TempFolder folder;
    Storage storage(folder.path());
    SaveFile& store = savePackage().file(SavePackage::defaultFile, deviceIdentifier());
    SaveFile& inventory = savePackage().file("inventory", deviceIdentifier());
    const auto writeRecord = [&](int index, int value) {
        const std::string key = fmt::format("L12_OverGuiZi{:07}", index);
        store.setMapEntry("records", key, fmt::format("{}|{}", key, value % 10));
    };
    for (int index = 0; index < 2000; ++index) writeRecord(index, 0);
    storage.commit();

    int tap = 0;
    for (auto _ : state) {
        ++tap;
        for (int index = 0; index < 12; ++index) writeRecord(index, tap);
        inventory.setInt("rope", tap);
        prefs().setInt("view", tap);
        if (!storage.commit()) state.SkipWithError("the commit failed");
    }
    state.counters["store_bytes"] = double(file_size(folder.path() / SavePackage::defaultFile));
}
// One commit a repetition, so that the reported median is that of single commits.
BENCHMARK(durableCommit)
    ->Iterations(1)
    ->Repetitions(201)
    ->ReportAggregatesOnly()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void commitWithoutChanges(benchmark::State& state) {
    const TempFolder folder;
    Storage storage(folder.path());
    for (auto _ : state) benchmark::DoNotOptimize(storage.commit());
}
BENCHMARK(commitWithoutChanges);

}  // namespace
}  // namespace sb
