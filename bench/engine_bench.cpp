// Engine core costs: a whole frame of a busy scene, handle resolution and lookups by path.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Engine.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += engine::Time::DeltaTime(); }
};

// objects with one component each, `timers` repeating timers and `tweens` endless tweens.
void BM_FrameStep(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int timers = objects / 5;
    const int tweens = objects / 5;
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Bench");
    std::vector<engine::GameObject*> all;
    for (int i = 0; i < objects; ++i) {
        engine::GameObject& go = engine::GameObject::Create(fmt::format("o{}", i));
        go.AddComponent<Spinner>();
        all.push_back(&go);
    }
    int fired = 0;
    auto& scheduler = engine::Scheduler::Get();
    for (int i = 0; i < timers; ++i)
        scheduler.Every(0.5 + (i % 50) * 0.01, [&](int64_t) { ++fired; }, {.owner = engine::Ref(all[i])});
    for (int i = 0; i < tweens; ++i)
        engine::tweens::LocalMove(all[i]->transform(), {1, 0, 1}, 2.0f).SetLoops(-1, engine::LoopType::Yoyo);
    engine.Step();
    for (auto _ : state)
        engine.Step();
    state.counters["objects"] = objects;
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_FrameStep)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RefResolve(benchmark::State& state) {
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Bench");
    std::vector<engine::Ref<engine::GameObject>> refs;
    for (int i = 0; i < 1000; ++i)
        refs.emplace_back(&engine::GameObject::Create("o"));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(refs[i].Get());
        i = (i + 1) % refs.size();
    }
}
BENCHMARK(BM_RefResolve);

void BM_FindByPath(benchmark::State& state) {
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Bench");
    engine::GameObject& root = engine::GameObject::Create("scene1");
    for (int a = 0; a < 20; ++a) {
        auto& room = engine::GameObject::Create(fmt::format("room{}", a), &root.transform());
        for (int b = 0; b < 20; ++b)
            engine::GameObject::Create(fmt::format("point{}", b), &room.transform());
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(root.transform().Find("room17/point19"));
}
BENCHMARK(BM_FindByPath);

}  // namespace

BENCHMARK_MAIN();
