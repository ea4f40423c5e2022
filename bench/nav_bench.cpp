// Navigation costs on hospital floors of 36 x 36 and 72 x 72 units (walled rooms with doors on a
// 12-unit grid, staff doors, a road along the south edge): building both agent types' meshes,
// loading them from the data folder's cache, one navigation step of 200 walking agents and a
// path query between random points.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchTempFolder.h"
#include "engine/base/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Vector3;

void Piece(const char* area, Vector3 at, engine::Vector2 size) {
    engine::GameObject& go = engine::GameObject::Create("piece");
    go.transform().SetPosition(at);
    auto& floor = go.AddComponent<engine::NavMeshFloor>();
    floor.area = area;
    floor.size = size;
}

// The cell size is left to the engine's choice for the radius (before that choice, both were 0.1).
void Surface(const char* name, float radius) {
    auto& surface = engine::GameObject::Create("surface").AddComponent<engine::NavMeshSurface>();
    surface.agentTypeName = name;
    surface.agentRadius = radius;
    surface.agentHeight = 1.0f;
}

// Rooms of 7 x 7 on a 12-unit grid north of a 4-wide road, each with a 2-wide door in its south
// wall; every other door is a staff door.
struct Hospital {
    explicit Hospital(float floorSide, const std::filesystem::path& dataFolder = {}) : side(floorSide) {
        engine::log::SetConsoleLevel(engine::log::Level::Error);
        if (!dataFolder.empty()) {
            engine::PlatformSettings settings;
            settings.dataFolder = dataFolder;
            engine::Platform::Get().Configure(std::move(settings));
        }
        engine.scenes().CreateEmptyScene("Bench");
        Surface("role", 0.1f);
        Surface("car", 1.0f);
        const float h = side * 0.5f;
        Piece("Walkable", {0, 0, 0}, {side, side});
        Piece("road", {0, 0, -h + 2}, {side, 4});
        const int rooms = static_cast<int>(side / 12.0f);
        for (int i = 0; i < rooms; ++i)
            for (int j = 0; j < rooms; ++j) {
                const float x = -h + 6.0f + 12.0f * static_cast<float>(i);
                const float z = -h + 8.0f + 12.0f * static_cast<float>(j);
                Piece("Not Walkable", {x, 0, z + 3.5f}, {7.4f, 0.4f});
                Piece("Not Walkable", {x - 3.5f, 0, z}, {0.4f, 7.4f});
                Piece("Not Walkable", {x + 3.5f, 0, z}, {0.4f, 7.4f});
                Piece("Not Walkable", {x - 2.25f, 0, z - 3.5f}, {2.9f, 0.4f});
                Piece("Not Walkable", {x + 2.25f, 0, z - 3.5f}, {2.9f, 0.4f});
                if ((i + j) % 2 == 1) Piece("staff", {x, 0, z - 3.5f}, {2.0f, 1.0f});
            }
        engine::NavMesh::Current().Build();
    }
    Vector3 RandomPoint() {
        std::uniform_real_distribution<float> d(-side * 0.5f + 1.0f, side * 0.5f - 1.0f);
        return {d(random), 0, d(random)};
    }
    float side;
    engine::Engine engine;
    std::mt19937 random{7};
};

void BM_BuildHospitalMeshes(benchmark::State& state) {
    Hospital hospital(static_cast<float>(state.range(0)));
    for (auto _ : state)
        engine::NavMesh::Current().Build();
    state.counters["polys role"] = engine::NavMesh::Current().MeshOf(0)->PolyCount();
    state.counters["polys car"] = engine::NavMesh::Current().MeshOf(1)->PolyCount();
    state.SetLabel("both agent types, no cache");
}
BENCHMARK(BM_BuildHospitalMeshes)->Arg(36)->Arg(72)->Unit(benchmark::kMillisecond);

// A second start: the same floor, its meshes in the data folder's cache.
void BM_LoadCachedHospitalMeshes(benchmark::State& state) {
    BenchTempFolder folder("hospital-nav-bench");
    if (folder.Path().empty()) {
        state.SkipWithError("cannot create a temp folder");
        return;
    }
    Hospital hospital(static_cast<float>(state.range(0)), folder.Path());
    engine::NavMesh& mesh = engine::NavMesh::Current();
    const uint64_t built = mesh.meshBuildCount();
    for (auto _ : state)
        mesh.Build();
    state.counters["built in the loop"] = static_cast<double>(mesh.meshBuildCount() - built);
    state.SetLabel("both agent types, from the cache");
}
BENCHMARK(BM_LoadCachedHospitalMeshes)->Arg(36)->Arg(72)->Unit(benchmark::kMillisecond);

// Agents walk to random points and get a new one when they arrive (the new path is planned in
// the step, as in play). With a second argument of 1 they stand under a root object at the world's
// origin, as the game's characters do.
void BM_NavigationStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Hospital hospital(72);
    engine::Transform* root = nullptr;
    if (state.range(1) == 1) root = &engine::GameObject::Create("characters").transform();
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& go = engine::GameObject::Create("walker", root);
        go.transform().SetPosition(hospital.RandomPoint());
        auto& agent = go.AddComponent<engine::NavMeshAgent>();
        agent.speed(i % 4 == 0 ? 4.0f : 2.0f);
        agent.acceleration(20);
        agent.angularSpeed(800);
        agents.push_back(&agent);
    }
    hospital.engine.Step();  // the frame clock
    engine::NavMesh& mesh = engine::NavMesh::Current();
    int64_t arrivals = 0;
    for (auto _ : state) {
        for (engine::NavMeshAgent* agent : agents)
            if (!agent->pathPending() && agent->remainingDistance() <= 0) {
                agent->SetDestination(hospital.RandomPoint());
                ++arrivals;
            }
        mesh.OnStep();
    }
    state.counters["agents"] = count;
    state.counters["new paths/step"] =
        benchmark::Counter(static_cast<double>(arrivals) / static_cast<double>(state.iterations()));
    state.SetLabel(root ? "under a root" : "at the top");
}
BENCHMARK(BM_NavigationStep)->Args({200, 0})->Args({200, 1})->Unit(benchmark::kMicrosecond);

void BM_PathQuery(benchmark::State& state) {
    Hospital hospital(72);
    engine::NavMesh& mesh = engine::NavMesh::Current();
    std::vector<std::pair<Vector3, Vector3>> pairs;
    for (int i = 0; i < 256; ++i)
        pairs.emplace_back(hospital.RandomPoint(), hospital.RandomPoint());
    engine::NavMeshPath path;
    size_t i = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[i++ & 255];
        mesh.CalculatePath(0, from, to, engine::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
