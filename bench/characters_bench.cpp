// The frame cost of 1,000 characters standing idle in the navigation test scene's lobby, headless.
// "templates" is the pooled role models alone (their animators and nothing of the characters);
// "idle characters" are the same models initialised as characters (data, brain with a current
// state, animation stage, movement component with its agent stopped): the difference is what
// the character framework costs an idle character per frame. What is left is the engine's: the
// trigger test looks at each collider's pose versions (a still one is not tested again), the
// navigation step visits every enabled agent, and the looping idle clip only moves its time
// between the end events it raises once a loop.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "characters/FSMState.h"
#include "characters/RoleAI.h"
#include "characters/RoleAnimator.h"
#include "characters/RoleBase.h"
#include "characters/RoleNavMeshAgent.h"
#include "core/RegisterAllTypes.h"
#include "core/ResourceMgr.h"
#include "core/SingletonRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"

namespace {

constexpr int kCharacters = 1000;

struct Bench_WaitState final : StateBase {};

std::unique_ptr<engine::Engine> Lobby() {
    engine::Engine::Options options;
    options.fixedStep = true;
    options.seed = 12345;
    auto lobby = std::make_unique<engine::Engine>(options);
    lobby->Service<engine::Assets>();
    RegisterAllTypes();
    engine::NavMesh::RegisterComponentTypes();
    lobby->scenes().LoadScene("NavTest");
    return lobby;
}

engine::GameObject* Model(int i) {
    engine::GameObject* obj =
        ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Role/Npc_12");
    if (obj)
        obj->transform().SetPosition(
            engine::Vector3(-25.0f + static_cast<float>(i % 50), 0, -15.0f + static_cast<float>(i / 50)));
    return obj;
}

void Character(engine::GameObject& obj, int id) {
    RoleBase& role = obj.AddComponent<RoleBase>();
    role.Init(id, 0);
    role.GetNavMeshAgent()->SetRoleNavMeshAgent();
    FSMState& brain = *role.GetRoleAI()->RootState();
    brain.AddState(std::make_unique<Bench_WaitState>());
    brain.UniRxAddObj(&obj);
    brain.ChangeState<Bench_WaitState>();
    role.GetRoleAI()->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    role.GetRoleAI()->StopMove();
}

void Frames(benchmark::State& state, bool characters) {
    std::unique_ptr<engine::Engine> lobby = Lobby();
    for (int i = 0; i < kCharacters; ++i)
        if (engine::GameObject* obj = Model(i); obj && characters) Character(*obj, i);
    lobby->StepSeconds(6);  // pending Enters, the agents placed and stopped, the clip fallbacks over
    // What the characters left scheduled: 0, since an idle character waits on nothing.
    const auto pending = static_cast<double>(engine::Scheduler::Get().PendingCount());
    for (auto _ : state)
        lobby->Step();
    state.counters["scheduled"] = pending;
    state.counters["per_character_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCharacters,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Strake::Common::SingletonRegistry::DestroyAll();
}

void EmptyLobbyFrame(benchmark::State& state) {
    std::unique_ptr<engine::Engine> lobby = Lobby();
    for (auto _ : state)
        lobby->Step();
    Strake::Common::SingletonRegistry::DestroyAll();
}
void TemplatesFrame(benchmark::State& state) {
    Frames(state, false);
}
void IdleCharactersFrame(benchmark::State& state) {
    Frames(state, true);
}

BENCHMARK(EmptyLobbyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(TemplatesFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleCharactersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
