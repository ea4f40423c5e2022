// The hospital scene "test03": expanding its plan and rooms into the object tree (templates parsed
// and built, without the scene's controller), and building its navigation meshes for both agent
// types, first from the floor and then from the data folder's cache.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchTempFolder.h"
#include "characters/RoleEventBehaviour.h"
#include "core/RegisterAllTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

// Gives each benchmark its own engine with an empty scene and the game's types registered. Load
// parses the scene file into a template and instantiates it there, and the mesh benchmarks then
// call Build on that tree. A data folder, when given, is configured in the constructor, ahead of
// any mesh build that would use it.
struct World {
    explicit World(const std::filesystem::path& dataFolder = {}) {
        engine::log::SetConsoleLevel(engine::log::Level::Error);
        if (!dataFolder.empty()) {
            engine::PlatformSettings settings;
            settings.dataFolder = dataFolder;
            engine::Platform::Get().Configure(std::move(settings));
        }
        engine.scenes().CreateEmptyScene("Bench");
        RegisterAllTypes();
    }
    // The hospital's tree: the plan's "scene1" without its controller, parsed afresh.
    std::shared_ptr<const engine::Template> Parse() {
        engine::Assets& assets = engine.Service<engine::Assets>();
        assets.SetRoot(assets.root());  // forget the rooms parsed before
        engine::Json scene1;
        for (const engine::Json& root : (*assets.LoadJson("Scenes/test03"))["children"])
            if (root["name"] == "scene1") scene1 = root;
        scene1.erase("components");
        return engine::Template::Parse(scene1, "Scenes/test03", "test03/scene1");
    }
    // The template returned by Parse is a temporary that lives until the end of this statement, so
    // it outlasts the Instantiate call.
    engine::GameObject& Load() { return engine.Service<engine::Assets>().Instantiate(*Parse()); }
    // Shares its name with the namespace: before :: the compiler ignores variables, so
    // engine::Assets still names the namespace.
    engine::Engine engine;
};

void BM_ExpandHospitalScene(benchmark::State& state) {
    World world;
    size_t objects = 0;
    size_t points = 0;
    for (auto _ : state) {
        engine::GameObject& root = world.Load();
        state.PauseTiming();
        objects = root.GetComponentsInChildren<engine::Transform>(true).size();
        points = root.GetComponentsInChildren<RoleEventBehaviour>(true).size();
        // Destroyed while the clock is stopped, so neither the teardown nor a pile of earlier
        // trees counts towards the next expansion.
        engine::DestroyImmediate(&root);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["points"] = static_cast<double>(points);
    state.SetLabel("plan and rooms parsed and built");
}
BENCHMARK(BM_ExpandHospitalScene)->Unit(benchmark::kMillisecond);

void BM_BuildHospitalSceneMeshes(benchmark::State& state) {
    World world;
    world.Load();
    engine::NavMesh& mesh = engine::NavMesh::Current();
    for (auto _ : state)
        mesh.Build();
    state.counters["polys role"] = mesh.MeshOf(0)->PolyCount();
    state.counters["polys car"] = mesh.MeshOf(1)->PolyCount();
    state.SetLabel("both agent types, no cache");
}
BENCHMARK(BM_BuildHospitalSceneMeshes)->Unit(benchmark::kMillisecond);

void BM_LoadCachedHospitalSceneMeshes(benchmark::State& state) {
    BenchTempFolder folder("hospital-scene-bench");
    // Must come before World is built: an empty path would skip the platform settings, and the
    // loop would run without this folder.
    if (folder.Path().empty()) {
        state.SkipWithError("cannot create a temp folder");
        return;
    }
    // Declared after the folder, so it is destroyed first and the engine is gone before the folder
    // object.
    World world(folder.Path());
    world.Load();
    engine::NavMesh& mesh = engine::NavMesh::Current();
    mesh.Build();  // the first start writes the cache
    // Taken after the first build, so the counter covers the loop alone: a count of 2 here and 2
    // at the end reports 0, meaning every mesh came from the cache.
    const uint64_t built = mesh.meshBuildCount();
    for (auto _ : state)
        mesh.Build();
    state.counters["built in the loop"] = static_cast<double>(mesh.meshBuildCount() - built);
    state.SetLabel("both agent types, from the cache");
}
BENCHMARK(BM_LoadCachedHospitalSceneMeshes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
