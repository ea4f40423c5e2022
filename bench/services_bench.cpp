// Platform services: an analytics event as the game sends it (the catalogue's operation, the common
// properties added by Track, the recorder keeping it), in memory and written to analytics.jsonl.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchTempFolder.h"
#include "core/PlayerMgr.h"
#include "core/RegisterAllTypes.h"
#include "core/SingletonRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "hospital/DepartmentType.h"
#include "services/ThirdPartTAEventTool.h"

namespace {

std::unique_ptr<engine::Engine> Started() {
    engine::Engine::Options options;
    options.fixedStep = true;
    options.seed = 12345;
    auto engine = std::make_unique<engine::Engine>(options);
    RegisterAllTypes();
    engine->scenes().CreateEmptyScene("Bench");
    PlayerMgr::GetInstance().InitOrLoadData();
    ThirdPartTAEventTool::GetInstance();
    engine->StepSeconds(1);
    return engine;
}

// upgrade_furniture: three properties of its own and the three common ones.
void TrackUpgradeFurniture(benchmark::State& state) {
    auto engine = Started();
    ThirdPartTAEventTool& tool = ThirdPartTAEventTool::GetInstance();
    int32_t level = 2;
    for (auto _ : state) {
        tool.UpgradeFurnitureEvent(DepartmentType::Poor, 3, level);
        level = level % 20 + 2;
    }
    Strake::Common::SingletonRegistry::DestroyAll();
}
BENCHMARK(TrackUpgradeFurniture);

// Two properties through Track itself, the set built anew each time as a catalogue operation does.
void TrackTwoProperties(benchmark::State& state) {
    auto engine = Started();
    ThirdPartTAEventTool& tool = ThirdPartTAEventTool::GetInstance();
    for (auto _ : state) {
        engine::SdkProperties properties{{"taskID", engine::Value("1001")}, {"level", engine::Value(4)}};
        tool.Track(TAEventType::mission_today, properties);
        benchmark::DoNotOptimize(properties);
    }
    Strake::Common::SingletonRegistry::DestroyAll();
}
BENCHMARK(TrackTwoProperties);

// As the running game sends it: every call is also a line of analytics.jsonl.
void TrackUpgradeFurnitureToFile(benchmark::State& state) {
    BenchTempFolder folder("services_bench");
    if (folder.Path().empty()) {
        state.SkipWithError("no temp folder");
        return;
    }
    auto engine = Started();
    engine::Platform::Get().analytics().SetFile(folder.Path() / engine::AnalyticsRecorder::kFileName);
    ThirdPartTAEventTool& tool = ThirdPartTAEventTool::GetInstance();
    int32_t level = 2;
    for (auto _ : state) {
        tool.UpgradeFurnitureEvent(DepartmentType::Poor, 3, level);
        level = level % 20 + 2;
    }
    engine::Platform::Get().analytics().SetFile(std::nullopt);
    Strake::Common::SingletonRegistry::DestroyAll();
}
BENCHMARK(TrackUpgradeFurnitureToFile);

}  // namespace

BENCHMARK_MAIN();
