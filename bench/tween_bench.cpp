// The cost of stepping 2,000 running tweens: the tween service's step alone, and a whole headless
// frame with them (2,000 objects). Moves, scales and value tweens with an update callback, endless.

#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/TweenService.h"
#include "engine/time/Tweens.h"

namespace {

// Both benchmarks create the same load on a fresh engine and scene, then differ in what they time:
// one calls the service's OnStep directly, the other runs the engine's whole Step. The loops are
// endless so that the load stays at this count however many iterations run. The value tweens add
// to a float owned by the benchmark, which must outlive their callbacks.
constexpr int kTweens = 2000;

void StartTweens(float& sink) {
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform& t = engine::GameObject::Create("obj").transform();
        // Seven durations from 0.5 to 1.1 s, so the loops do not all turn in the same frame; i = 9
        // gives 0.7 s.
        const float d = 0.5f + static_cast<float>(i % 7) * 0.1f;
        switch (i % 3) {
            case 0:
                engine::tweens::LocalMove(t, {1, 2, 3}, d)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 1:
                engine::tweens::Scale(t, 1.2f, d).SetEase(engine::Ease::OutBack).SetLoops(-1);
                break;
            default:
                engine::tweens::Value(0.0f, 1.0f, d, [&sink](float v) { sink += v; })
                    .SetTarget(&t)
                    .SetLoops(-1, engine::LoopType::Yoyo);
                break;
        }
    }
}

void TweenServiceStep(benchmark::State& state) {
    engine::Engine e;
    e.scenes().CreateEmptyScene("Bench");
    float sink = 0;
    StartTweens(sink);
    // One full frame before timing keeps the tweens' first step out of the figure.
    e.Step();
    auto& service = engine::TweenService::Current();
    for (auto _ : state) {
        service.OnStep();
        benchmark::DoNotOptimize(sink);
    }
    // Counts one item per tween per step: 100 iterations report 200,000 items.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kTweens);
}
BENCHMARK(TweenServiceStep)->Unit(benchmark::kMicrosecond);

void FrameWith2000Tweens(benchmark::State& state) {
    engine::Engine e;
    e.scenes().CreateEmptyScene("Bench");
    float sink = 0;
    StartTweens(sink);
    for (auto _ : state) {
        e.Step();
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kTweens);
}
BENCHMARK(FrameWith2000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
