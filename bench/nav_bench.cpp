// Navigation costs on a hospital-sized floor (100 x 100 units, a 4 x 4 grid of walled rooms with
// doors): building both agent types' meshes, one navigation step of 200 walking agents, and a path
// query between random points.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Engine.h"

namespace {

using engine::Vector3;

void Piece(const char* area, Vector3 at, engine::Vector2 size) {
    engine::GameObject& go = engine::GameObject::Create("piece");
    go.transform().SetPosition(at);
    auto& floor = go.AddComponent<engine::NavMeshFloor>();
    floor.area = area;
    floor.size = size;
}

void Surface(const char* name, float radius) {
    auto& surface = engine::GameObject::Create("surface").AddComponent<engine::NavMeshSurface>();
    surface.agentTypeName = name;
    surface.agentRadius = radius;
}

// Rooms of 16 x 16 on a 25-unit grid, each with a 2-wide door in its south wall.
struct Hospital {
    Hospital() {
        engine::log::SetConsoleLevel(engine::log::Level::Error);
        engine.scenes().CreateEmptyScene("Bench");
        Surface("role", 0.1f);
        Surface("car", 1.0f);
        Piece("Walkable", {0, 0, 0}, {100, 100});
        Piece("road", {0, 0, -48}, {100, 4});
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const float x = -37.5f + 25.0f * static_cast<float>(i);
                const float z = -30.0f + 25.0f * static_cast<float>(j);
                Piece("Not Walkable", {x, 0, z + 8}, {16.4f, 0.4f});
                Piece("Not Walkable", {x - 8, 0, z}, {0.4f, 16.4f});
                Piece("Not Walkable", {x + 8, 0, z}, {0.4f, 16.4f});
                Piece("Not Walkable", {x - 4.6f, 0, z - 8}, {7.2f, 0.4f});
                Piece("Not Walkable", {x + 4.6f, 0, z - 8}, {7.2f, 0.4f});
            }
        engine::NavMesh::Current().Build();
    }
    Vector3 RandomPoint() {
        std::uniform_real_distribution<float> d(-49.0f, 49.0f);
        return {d(random), 0, d(random)};
    }
    engine::Engine engine;
    std::mt19937 random{7};
};

void BM_BuildHospitalMeshes(benchmark::State& state) {
    Hospital hospital;
    for (auto _ : state)
        engine::NavMesh::Current().Build();
    state.SetLabel("both agent types");
}
BENCHMARK(BM_BuildHospitalMeshes)->Unit(benchmark::kMillisecond);

// Agents walk to random points and get a new one when they arrive (the new path is planned in
// the step, as in play).
void BM_NavigationStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Hospital hospital;
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& go = engine::GameObject::Create("walker");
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
}
BENCHMARK(BM_NavigationStep)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_PathQuery(benchmark::State& state) {
    Hospital hospital;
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
