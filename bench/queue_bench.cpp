// Waiting lines of 20 characters: joining and leaving a clinic's desk, a vending machine and the
// ward's desk (which hands out its beds as places are asked), and a re-announcement calling the
// 20 one per frame, set against the same frames with nobody to call.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "core/RegisterAllTypes.h"
#include "core/SingletonRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentWaitCtrl.h"
#include "hospital/GameSceneEventTarget.h"

namespace {

constexpr int kLine = 20;
constexpr int kBeds = 11;

using engine::GameObject;

struct World {
    World() {
        engine.scenes().CreateEmptyScene("Bench");
        RegisterAllTypes();
        GameObject& root = GameObject::Create("scene1");
        root.SetActive(false);
        clinic = &Desk(DepartmentType::Poor, root, {0, 0, 0});
        ward = &Desk(DepartmentType::Ward, root, {30, 0, 0});
        for (int32_t bed = 1; bed <= kBeds; ++bed)
            Point(SceneEventType::HospitalBed, DepartmentType::Ward, bed, root, {20.0f + bed, 0, 10});
        machine = &Point(SceneEventType::buyCoke, DepartmentType::Unkown, 0, root, {-20, 0, 0});
        target = &root.AddComponent<GameSceneEventTarget>();
        root.SetActive(true);
        for (int i = 0; i < kLine; ++i) {
            RoleBase& role = GameObject::Create("role").AddComponent<RoleBase>();
            role.Init(i + 1, 0);
            roles.push_back(&role);
        }
    }
    ~World() { Strake::Common::SingletonRegistry::DestroyAll(); }

    static RoleEventBehaviour& Point(SceneEventType kind, DepartmentType department, int32_t index,
                                     GameObject& parent, engine::Vector3 at) {
        GameObject& go = GameObject::Create(std::string(engine::ToString(kind)), &parent.transform());
        go.transform().SetPosition(at);
        auto& p = go.AddComponent<RoleEventBehaviour>();
        p.sceneEventType = kind;
        p.departmentType = department;
        p.index = index;
        return p;
    }
    // A desk with its idle wait point and four waiting seats.
    static RoleEventBehaviour& Desk(DepartmentType department, GameObject& parent, engine::Vector3 at) {
        RoleEventBehaviour& desk = Point(SceneEventType::talk, department, 1, parent, at);
        Point(SceneEventType::wait, department, 0, desk.gameObject(), at + engine::Vector3{0, 0, -2});
        for (int seat = 0; seat < 4; ++seat)
            Point(SceneEventType::sitWait, department, 0, desk.gameObject(),
                  at + engine::Vector3{5, 0, static_cast<float>(seat)});
        return desk;
    }
    void JoinAll(RoleEventBehaviour& at) {
        for (RoleBase* role : roles)
            benchmark::DoNotOptimize(target->QueueAddRole(at, *role));
    }
    void LeaveAll(RoleEventBehaviour& at) {
        for (RoleBase* role : roles)
            target->QueueRemoveRole(&at, *role);
    }

    engine::Engine engine;
    RoleEventBehaviour *clinic, *ward, *machine;
    GameSceneEventTarget* target;
    std::vector<RoleBase*> roles;
};

void PerOperation(benchmark::State& state, int operations) {
    state.SetItemsProcessed(state.iterations() * operations);
}

// 20 join a clinic's desk (each calls the clinic's staff), each asks its place, then all leave
// from the head (each leave restarts the re-announcement).
void DeskJoinPlaceLeave20(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        world.JoinAll(*world.clinic);
        for (RoleBase* role : world.roles)
            benchmark::DoNotOptimize(world.target->GetQueuePos(*world.clinic, *role));
        world.LeaveAll(*world.clinic);
    }
    PerOperation(state, 3 * kLine);
}

void MachineJoinLeave20(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        world.JoinAll(*world.machine);
        world.LeaveAll(*world.machine);
    }
    PerOperation(state, 2 * kLine);
}

// The ward: the first 11 are given beds as they ask their place; each gives its bed back and
// leaves.
void WardJoinPlaceLeave20(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        world.JoinAll(*world.ward);
        for (RoleBase* role : world.roles)
            benchmark::DoNotOptimize(world.target->GetQueuePos(*world.ward, *role));
        for (RoleBase* role : world.roles) {
            RoleEventBehaviour* bed = world.target->GetDepartmentCure(DepartmentType::Ward, *role);
            world.target->QueueRemoveRole(world.ward, *role);
            world.target->RecycleHospitalCure(DepartmentType::Ward, bed);
        }
    }
    PerOperation(state, 3 * kLine);
}

// One re-announcement of a line of 20: 20 frames, one call each.
void DeskRecall20(benchmark::State& state) {
    World world;
    world.JoinAll(*world.clinic);
    for (auto _ : state) {
        world.target->NoticeRoleQueueInfo(DepartmentType::Poor);
        world.engine.StepFrames(kLine);
    }
    PerOperation(state, kLine);
}

void EmptyFrames20(benchmark::State& state) {
    World world;
    world.JoinAll(*world.clinic);
    for (auto _ : state)
        world.engine.StepFrames(kLine);
    PerOperation(state, kLine);
}

BENCHMARK(DeskJoinPlaceLeave20)->Unit(benchmark::kMicrosecond);
BENCHMARK(MachineJoinLeave20)->Unit(benchmark::kMicrosecond);
BENCHMARK(WardJoinPlaceLeave20)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeskRecall20)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmptyFrames20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
