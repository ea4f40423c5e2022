// The scheduler's cost per frame: one-shot timers scheduled and fired, and frames of a
// hospital-sized scene (10,000 objects) carrying 2,000 live repeating timers, set against the
// same frames without timers.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"

namespace {

constexpr int kObjects = 10000;
constexpr int kTimers = 2000;

struct World {
    World() {
        engine.scenes().CreateEmptyScene("Bench");
        objects.reserve(kObjects);
        for (int i = 0; i < kObjects; ++i)
            objects.push_back(&engine::GameObject::Create("object"));
    }
    engine::Engine engine;
    std::vector<engine::GameObject*> objects;
};

// Schedules a batch of one-shots due now and runs the frame that fires them.
void ScheduleAndFireOneShots(benchmark::State& state) {
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Bench");
    engine::Scheduler& scheduler = engine::Scheduler::Get();
    const int64_t batch = state.range(0);
    int64_t fired = 0;
    for (auto _ : state) {
        for (int64_t i = 0; i < batch; ++i)
            scheduler.After(0, [&fired] { ++fired; });
        engine.Step();
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(ScheduleAndFireOneShots)->Arg(1000);

// Firing alone: range(0) timers wait far in the future while a frame fires 1,000 due one-shots
// (scheduled with the clock stopped). The cost per fired timer should not grow with the queue.
void FireDueTimers(benchmark::State& state) {
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Bench");
    engine::Scheduler& scheduler = engine::Scheduler::Get();
    constexpr int64_t kBatch = 1000;
    for (int64_t i = 0; i < state.range(0); ++i)
        scheduler.After(1e9 + static_cast<double>(i), [] {});
    int64_t fired = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int64_t i = 0; i < kBatch; ++i)
            scheduler.After(0, [&fired] { ++fired; });
        state.ResumeTiming();
        engine.Step();
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(fired);
    state.counters["pending"] = static_cast<double>(scheduler.PendingCount());
}
BENCHMARK(FireDueTimers)->Arg(1000)->Arg(50000);

// A frame of 10,000 objects; range(0) is the number of live repeating timers, each bound to an
// object, with periods from 0.5 s to 5 s (about 13 fire per frame at 60 frames per second).
void FrameWithLiveTimers(benchmark::State& state) {
    World world;
    engine::Scheduler& scheduler = engine::Scheduler::Get();
    int64_t ticks = 0;
    for (int i = 0; i < state.range(0); ++i) {
        const double period = 0.5 + 4.5 * (i % 100) / 99.0;
        scheduler.Every(period, [&ticks](int64_t) { ++ticks; }, {.owner = world.objects[i * 5 % kObjects]});
    }
    for (auto _ : state)
        world.engine.Step();
    benchmark::DoNotOptimize(ticks);
    state.counters["timers"] = static_cast<double>(scheduler.PendingCount());
    state.counters["ticks/frame"] = benchmark::Counter(static_cast<double>(ticks) / state.iterations());
}
BENCHMARK(FrameWithLiveTimers)->Arg(0)->Arg(kTimers);

// The worst case: all 2,000 timers fire in every frame.
void FrameWithTimersDueEveryFrame(benchmark::State& state) {
    World world;
    engine::Scheduler& scheduler = engine::Scheduler::Get();
    int64_t ticks = 0;
    for (int i = 0; i < kTimers; ++i)
        scheduler.Every(0, [&ticks](int64_t) { ++ticks; }, {.owner = world.objects[i * 5 % kObjects]});
    for (auto _ : state)
        world.engine.Step();
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(ticks);
}
BENCHMARK(FrameWithTimersDueEveryFrame);

// The crowd's every-frame checks: range(0) streams each frame and half as many late ones, each
// bound to an object, on a scene of 10,000 objects.
void FrameWithStreams(benchmark::State& state) {
    World world;
    engine::Scheduler& scheduler = engine::Scheduler::Get();
    int64_t runs = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::GameObject* owner = world.objects[static_cast<size_t>(i * 7 % kObjects)];
        scheduler.EveryFrame([&runs] { ++runs; }, {.owner = owner});
        if (i % 2 == 0) scheduler.EveryLateFrame([&runs] { ++runs; }, {.owner = owner});
    }
    for (auto _ : state)
        world.engine.Step();
    benchmark::DoNotOptimize(runs);
    state.counters["runs/frame"] = benchmark::Counter(static_cast<double>(runs) / state.iterations());
}
BENCHMARK(FrameWithStreams)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
