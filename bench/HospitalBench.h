#pragma once
// A benchmark program on the hospital booted headless as the `hospital` executable runs it: the
// boot scene "Login", then the hospital scene "test03", with the opening animations and tweens of
// the main screen finished. Booted once per program: the start-up takes the furniture tables into
// its index, so a second boot in the same process would not see the same hospital.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/RegisterAllTypes.h"
#include "core/SingletonRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/base/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define HOSPITAL_BENCH_CALLGRIND 1
#endif

namespace bench_support {

inline std::unique_ptr<engine::Engine>& HospitalEngine() {
    static std::unique_ptr<engine::Engine> engine;
    return engine;
}

inline engine::Engine& Hospital() {
    return *HospitalEngine();
}

// The calendar of a benchmark follows the frames played from a fixed date: timed events and
// boosts read the wall clock, which would otherwise give each run (and a slower machine, or one
// under callgrind) a hospital of its own.
class PlayedClock final : public engine::Clock {
  public:
    engine::DateTime UtcNow() const override {
        const double played = HospitalEngine() ? HospitalEngine()->time().unscaledTime : 0;
        return engine::DateTime(2026, 1, 5, 9, 0, 0, engine::DateTimeKind::Utc)
            .Add(engine::TimeSpan::FromSeconds(played));
    }
    engine::TimeSpan UtcOffset(engine::DateTime) const override { return {}; }
};

inline bool BootHospital() {
    engine::SetClock(std::make_shared<PlayedClock>());
    engine::Engine::Options options;
    options.fixedStep = true;
    options.seed = 12345;
    HospitalEngine() = std::make_unique<engine::Engine>(options);
    engine::Engine& hospital = Hospital();
    engine::PlatformSettings platform;
    platform.locale = engine::DeviceLocale{};
    engine::Platform::Get().Configure(std::move(platform));
    hospital.Service<engine::Assets>();
    RegisterAllTypes();
    if (!hospital.scenes().LoadScene("Login")) return false;
    hospital.StepSeconds(8);
    hospital.StepSeconds(30);
    return hospital.scenes().activeScene().name() == "test03";
}

// Under callgrind started with --instr-atstart=no, the measured part is instrumented from here on:
// the minutes of play that fill a hospital would take far longer instrumented than measured.
// Natively a no-op.
inline void StartInstrumentation() {
#ifdef HOSPITAL_BENCH_CALLGRIND
    static bool started = false;
    if (started) return;
    started = true;
    CALLGRIND_START_INSTRUMENTATION;
#endif
}

// HOSPITAL_BENCH_FRAMES=N runs a hospital benchmark once for exactly N frames: the same minutes of
// play in every run, so the instruction counts of two builds compare (a timed run picks its own
// count, and with it which minutes of play it measures).
inline void FixedFrames(benchmark::internal::Benchmark* b) {
    if (const char* text = std::getenv("HOSPITAL_BENCH_FRAMES"))
        if (const long frames = std::strtol(text, nullptr, 10); frames > 0) b->Iterations(frames);
}

// The program's main: boots the hospital, runs the benchmarks asked for, and takes it all down.
inline int RunHospitalBenchmarks(int argc, char** argv, const char* program, bool (*ready)() = nullptr) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!BootHospital() || (ready && !ready())) {
        std::fprintf(stderr, "%s: the hospital scene did not load\n", program);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Strake::Common::SingletonRegistry::DestroyAll();
    HospitalEngine().reset();
    engine::SetClock(nullptr);
    return 0;
}

}  // namespace bench_support
