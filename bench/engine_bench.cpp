// Engine core costs: a whole frame of a busy scene and of idle objects, handle resolution, lookups by
// path, and adding and removing roots and children (which must stay linear in their count).

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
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

// A component with hooks of its own but no Update or LateUpdate: what most objects carry.
struct Idle : engine::Component {
    int awoken = 0;
    void Awake() override { ++awoken; }
};

// A frame of an otherwise empty scene holding `objects` active objects whose components have no
// update: the figure per frame should not grow with the count.
void BM_FrameIdleObjects(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Bench");
    engine::GameObject& parent = engine::GameObject::Create("ward");
    for (int i = 0; i < objects; ++i) {
        engine::GameObject& go = engine::GameObject::Create("bed", i % 2 ? &parent.transform() : nullptr);
        go.AddComponent<Idle>();
        go.AddComponent<Idle>();
    }
    engine.StepFrames(2);
    for (auto _ : state)
        engine.Step();
    state.counters["objects"] = objects;
}
BENCHMARK(BM_FrameIdleObjects)->Arg(0)->Arg(5000)->Unit(benchmark::kNanosecond);

// Copies made active and put away at once, before their start, as a pool fills itself: their
// components (of a type with an Update) must cost the frame nothing while they wait.
void BM_FramePooledCopies(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Bench");
    for (int i = 0; i < copies; ++i) {
        engine::GameObject& go = engine::GameObject::Create("copy");
        go.AddComponent<Spinner>();
        go.SetActive(false);
    }
    engine.StepFrames(2);
    for (auto _ : state)
        engine.Step();
    state.counters["copies"] = copies;
}
BENCHMARK(BM_FramePooledCopies)->Arg(5000)->Unit(benchmark::kNanosecond);

// A frame of `count` animators playing a looping clip with an event each second (the crowd's
// walk and idle loops): most frames only move each clip's time. `pooled` more animators, created
// after them, wait on inactive objects in a pool.
void BM_FrameAnimators(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int pooled = static_cast<int>(state.range(1));
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Bench");
    const auto controller =
        engine::RuntimeAnimatorController::Parse(engine::Json::parse(R"({ "parameters": { "Action": 0 },
            "clips": [ { "name": "Walk", "length": 1.0, "loop": true,
                         "events": [ { "time": 0.5, "function": "Step" } ] } ],
            "states": [ { "name": "Walk", "clip": "Walk", "when": { "Action": 0 } } ] })"),
                                                 "Bench/Walker", "bench");
    struct Feet : engine::Component {
        int steps = 0;
        bool ReceiveMessage(std::string_view, const std::vector<engine::Value>&) override {
            ++steps;
            return true;
        }
    };
    for (int i = 0; i < count; ++i) {
        engine::GameObject& go = engine::GameObject::Create("walker");
        go.AddComponent<Feet>();
        auto& animator = go.AddComponent<engine::Animator>();
        animator.runtimeAnimatorController(controller);
        animator.speed(0.8f + static_cast<float>(i % 5) * 0.1f);
    }
    for (int i = 0; i < pooled; ++i) {
        engine::GameObject& go = engine::GameObject::Create("pooled walker");
        go.AddComponent<engine::Animator>().runtimeAnimatorController(controller);
        go.SetActive(false);
    }
    engine.StepFrames(2);
    for (auto _ : state)
        engine.Step();
    state.counters["animators"] = count;
    state.counters["pooled"] = pooled;
}
BENCHMARK(BM_FrameAnimators)->Args({200, 0})->Args({200, 5000})->Unit(benchmark::kNanosecond);

// Creating `n` root objects in an empty scene.
void BM_RootCreate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Bench");
    std::vector<engine::GameObject*> made;
    made.reserve(static_cast<size_t>(n));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i)
            made.push_back(&engine::GameObject::Create("patient"));
        state.PauseTiming();
        for (engine::GameObject* go : made)
            engine::DestroyImmediate(go);
        made.clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_RootCreate)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Destroying `n` root objects in creation order (deferred, then the end-of-frame flush).
void BM_RootDestroy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Bench");
    std::vector<engine::GameObject*> made;
    made.reserve(static_cast<size_t>(n));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < n; ++i)
            made.push_back(&engine::GameObject::Create("patient"));
        state.ResumeTiming();
        for (engine::GameObject* go : made)
            engine::Destroy(go);
        engine.FlushDestroyed();
        made.clear();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_RootDestroy)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// `n` children added under one parent, then each destroyed on its own, first child first.
void BM_ChildrenAddRemove(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Bench");
    engine::GameObject& ward = engine::GameObject::Create("ward");
    std::vector<engine::GameObject*> made;
    made.reserve(static_cast<size_t>(n));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i)
            made.push_back(&engine::GameObject::Create("bed", &ward.transform()));
        for (engine::GameObject* go : made)
            engine::Destroy(go);
        engine.FlushDestroyed();
        made.clear();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ChildrenAddRemove)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// `n` children moved one by one from one parent to another, first child first.
void BM_ChildrenReparent(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Bench");
    engine::Transform* wards[2] = {&engine::GameObject::Create("a").transform(),
                                   &engine::GameObject::Create("b").transform()};
    std::vector<engine::Transform*> beds;
    for (int i = 0; i < n; ++i)
        beds.push_back(&engine::GameObject::Create("bed", wards[0]).transform());
    int to = 1;
    for (auto _ : state) {
        for (engine::Transform* bed : beds)
            bed->SetParent(wards[to], false);
        to = 1 - to;
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ChildrenReparent)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A subtree of `n` objects (one root, rooms of 100 beds) destroyed at once beside 1,000 other roots.
void BM_DestroySubtree(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Bench");
    for (int i = 0; i < 1000; ++i)
        engine::GameObject::Create("other");
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject& floor = engine::GameObject::Create("floor");
        engine::Transform* room = nullptr;
        for (int i = 1; i < n; ++i) {
            if (i % 100 == 1) {
                room = &engine::GameObject::Create("room", &floor.transform()).transform();
                continue;
            }
            engine::GameObject::Create("bed", room);
        }
        state.ResumeTiming();
        engine::DestroyImmediate(&floor);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_DestroySubtree)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
