// One frame of the empty hospital, headless: the real start-up (boot scene "Login", then the
// hospital scene "test03" with the main screen and the resource bar) as the `hospital` executable
// runs it, then frames with nobody touching anything. "x_real_time" is how many times faster than
// the game's own 60 frames a second one core plays it.

#include <benchmark/benchmark.h>

#include "HospitalBench.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UISystem.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

void EmptyHospitalFrame(benchmark::State& state) {
    engine::Engine& hospital = bench_support::Hospital();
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
    return bench_support::RunHospitalBenchmarks(argc, argv, "hospital_frame_bench");
}
