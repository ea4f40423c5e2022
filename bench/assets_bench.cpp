// Asset lookups by path, template instantiation and pool round trips.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Pools.h"
#include "engine/base/Log.h"

namespace {

using engine::Json;

struct Marker : engine::Component {
    float size = 1;
};

// Each benchmark builds its own World ahead of its loop, so registering the component, adding the
// rule and loading the templates stay out of the timing.
struct World {
    World() {
        engine::log::SetConsoleLevel(engine::log::Level::Error);
        engine.scenes().CreateEmptyScene("Bench");
        engine::ComponentTypes::Register<Marker>(
            "BenchMarker", [](engine::Fields<Marker>& f) { f.Add("size", &Marker::size); });
        // A family of 1000 models made by rule, as furniture models are.
        assets().AddRule("Prefab/Bench/", [](std::string_view path) -> std::optional<Json> {
            return Json{{"name", engine::FileNameOf(path)},
                        {"components", {{{"type", "BenchMarker"}, {"fields", {{"size", 2}}}}}},
                        {"children", {{{"name", "Body"}}, {{"name", "Title"}}}}};
        });
        for (int i = 0; i < 1000; ++i)
            paths.push_back("Prefab/Bench/model_" + std::to_string(i));
        // Loading all 1000 paths here means the timed loads ask only for paths already loaded
        // once; otherwise the first pass would also pay for running the rule.
        for (const std::string& p : paths)
            assets().Load(p);
    }
    // Looks the service up on each call, so a timed line that goes through assets() or pools()
    // includes that lookup.
    engine::Assets& assets() { return engine.Service<engine::Assets>(); }
    engine::Pools& pools() { return engine.Service<engine::Pools>(); }

    engine::Engine engine;
    std::vector<std::string> paths;
};

void BM_LoadCachedTemplateByPath(benchmark::State& state) {
    World world;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.assets().Load(world.paths[i]));
        i = (i + 1) % world.paths.size();
    }
}
BENCHMARK(BM_LoadCachedTemplateByPath);

void BM_InstantiateTemplate(benchmark::State& state) {
    World world;
    auto t = world.assets().Load(world.paths[0]);
    for (auto _ : state) {
        engine::GameObject& go = world.assets().Instantiate(*t);
        // Destroyed within the iteration because the loop never steps the engine: a deferred
        // destroy would leave the copies piling up. The figure therefore covers creation and
        // removal together.
        engine::DestroyImmediate(&go);
    }
}
BENCHMARK(BM_InstantiateTemplate);

// One spawn and one despawn per iteration, with `range(0)` instances out at once.
void BM_PoolSpawnDespawn(benchmark::State& state) {
    World world;
    world.pools().CreatePool("model_0", world.assets().Load(world.paths[0]));
    std::vector<engine::GameObject*> out;
    for (int64_t i = 0; i < state.range(0); ++i)
        out.push_back(world.pools().Spawn("model_0"));
    size_t next = 0;
    for (auto _ : state) {
        world.pools().Despawn(*out[next]);
        // The fresh instance takes the slot of the one just despawned, so the number out stays at
        // range(0) and each despawn gets an instance that is still out.
        out[next] = world.pools().Spawn("model_0");
        next = (next + 1) % out.size();
    }
}
// The count must be at least 1, since the loop indexes `out` and takes a remainder by its size.
// With 1, `next` stays 0; with 1000, it goes 0 to 999 and back to 0.
BENCHMARK(BM_PoolSpawnDespawn)->Arg(1)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
