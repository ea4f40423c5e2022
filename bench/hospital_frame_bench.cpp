// One frame of the empty hospital, headless: the real start-up (boot scene "Login", then the
// hospital scene "test03" with the main screen and the resource bar) as the `hospital` executable
// runs it, then frames with nobody touching anything. "x_real_time" is how many times faster than
// the game's own 60 frames a second one core plays it.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "core/RegisterAllTypes.h"
#include "core/SingletonRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UISystem.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

// The game booted once for the whole program: the start-up takes the furniture tables into its
// index, so a second boot in the same process would not see the same hospital.
std::unique_ptr<engine::Engine> g_engine;

bool Boot() {
    engine::Engine::Options options;
    options.fixedStep = true;
    options.seed = 12345;
    g_engine = std::make_unique<engine::Engine>(options);
    engine::Engine& hospital = *g_engine;
    engine::PlatformSettings platform;
    platform.locale = engine::DeviceLocale{};
    engine::Platform::Get().Configure(std::move(platform));
    hospital.Service<engine::Assets>();
    RegisterAllTypes();
    if (!hospital.scenes().LoadScene("Login")) return false;
    hospital.StepSeconds(8);
    // Let the opening animations and tweens of the main screen finish.
    hospital.StepSeconds(30);
    return hospital.scenes().activeScene().name() == "test03";
}

void EmptyHospitalFrame(benchmark::State& state) {
    engine::Engine& hospital = *g_engine;
    engine::UISystem& ui = engine::UISystem::Get();
    const int64_t layoutsBefore = ui.rebuilds();
    for (auto _ : state)
        hospital.Step();
    state.counters["x_real_time"] =
        benchmark::Counter(kStep * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // An idle interface is not laid out: 0 when nothing on screen changes.
    state.counters["ui_passes_per_frame"] =
        static_cast<double>(ui.rebuilds() - layoutsBefore) / static_cast<double>(state.iterations());
    state.counters["graphics"] = static_cast<double>(ui.drawList().size());
}
BENCHMARK(EmptyHospitalFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!Boot()) {
        std::fprintf(stderr, "hospital_frame_bench: the hospital scene did not load\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Strake::Common::SingletonRegistry::DestroyAll();
    g_engine.reset();
    return 0;
}
