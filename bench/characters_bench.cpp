// The frame cost of 1,000 characters standing idle in the navigation test scene's lobby, headless.
// "templates" is the pooled role models alone (their animators and nothing of the characters);
// "idle characters" are the same models initialised as characters (data, brain with a current
// state, animation stage, movement component with its agent stopped): the difference is what
// the character framework costs an idle character per frame. What is left is its animation: the
// looping idle clip only moves its time between the end events it raises once a loop. The trigger
// test looks at a collider only when it moved or a setting changed, the navigation step visits
// only agents with a destination (none here), and a pooled model's parts that were never active
// are not visited by the update phases.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/FSMState.h"
#include "characters/RoleAI.h"
#include "characters/RoleAnimator.h"
#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "characters/RoleNavMeshAgent.h"
#include "core/PlayerMgr.h"
#include "core/RegisterAllTypes.h"
#include "core/ResourceMgr.h"
#include "core/SingletonRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/Patient.h"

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

// ---- The registry: creating and recycling characters through the pools ----
// A round creates `n` patients at an arrival point (row, pooled model, id, init, filing) and
// recycles them through their own recycling (out of the registry, back to the pool), either all
// alive at once or one at a time. The pools are warm: a round reuses the models of the one
// before. One at a time the cost per character stays flat as n grows; all at once it grows with
// the number alive, because each character's navigation agent registers a bus handler and a
// registration walks the key's whole handler list.
namespace {

std::unique_ptr<engine::Engine> RegistryHospital() {
    engine::Engine::Options options;
    options.fixedStep = true;
    options.seed = 12345;
    auto hospital = std::make_unique<engine::Engine>(options);
    hospital->Service<engine::Assets>();
    RegisterAllTypes();
    hospital->scenes().CreateEmptyScene("Bench");
    PlayerMgr::GetInstance().InitOrLoadData();
    HospitalData& record = PlayerMgr::GetInstance().HospitalAllData();
    if (!record.RegionDataDic) record.RegionDataDic.emplace();
    for (int32_t area = 0; area <= 4; ++area)
        (*record.RegionDataDic)[area].IsUnLock = true;
    DepartmentMgr::GetInstance();
    DepartmentDataMgr::GetInstance().InitDepartmentData();
    record.DepartmentDataDic->Find(DepartmentType::Poor)->UnLock = true;
    DepartmentMgr::GetInstance().m_unLockDepartmentCount = -1;

    engine::GameObject& root = engine::GameObject::Create("scene1");
    root.SetActive(false);
    for (const auto& [kind, department] : {std::pair{SceneEventType::birth, DepartmentType::Unkown},
                                           std::pair{SceneEventType::talk, DepartmentType::Poor}}) {
        auto& point = engine::GameObject::Create(engine::ToString(kind), &root.transform())
                          .AddComponent<RoleEventBehaviour>();
        point.sceneEventType = kind;
        point.departmentType = department;
    }
    root.AddComponent<GameSceneEventTarget>();
    root.SetActive(true);
    return hospital;
}

// All `n` alive at once, then all recycled.
void CreateAllThenRecycle(RoleMgr& roles, RoleEventBehaviour& point, std::vector<Patient*>& made, int64_t n) {
    made.clear();
    for (int64_t i = 0; i < n; ++i)
        made.push_back(roles.CreatePatient(&point, false));
    for (Patient* patient : made)
        if (patient) patient->Recycle();
}
// Each recycled before the next is made: one alive at a time.
void CreateAndRecycleEach(RoleMgr& roles, RoleEventBehaviour& point, std::vector<Patient*>& made, int64_t n) {
    made.clear();
    for (int64_t i = 0; i < n; ++i) {
        made.push_back(roles.CreatePatient(&point, false));
        if (made.back()) made.back()->Recycle();
    }
}

using Round = void (*)(RoleMgr&, RoleEventBehaviour&, std::vector<Patient*>&, int64_t);

void Rounds(benchmark::State& state, Round round) {
    std::unique_ptr<engine::Engine> hospital = RegistryHospital();
    RoleMgr& roles = RoleMgr::GetInstance();
    RoleEventBehaviour& point =
        *GameSceneEventTarget::GetInstance()->GetSceneEventPos(SceneEventType::birth)->front();
    std::vector<Patient*> made;
    const int64_t n = state.range(0);
    round(roles, point, made, n);  // fills the pools
    const auto failed = static_cast<double>(std::count(made.begin(), made.end(), nullptr));
    for (auto _ : state)
        round(roles, point, made, n);
    state.counters["failed"] = failed;
    state.counters["per_character_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations() * n),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Strake::Common::SingletonRegistry::DestroyAll();
}

void CreateAllThenRecycleCharacters(benchmark::State& state) {
    Rounds(state, &CreateAllThenRecycle);
}
void CreateAndRecycleEachCharacter(benchmark::State& state) {
    Rounds(state, &CreateAndRecycleEach);
}

BENCHMARK(CreateAllThenRecycleCharacters)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateAndRecycleEachCharacter)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
