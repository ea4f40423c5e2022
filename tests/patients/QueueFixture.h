/*
 * Builds a room under an inactive scene root, lets the derived fixture add its points, and
 * activates the root in Fill, which also fetches the target and the desk's line; both are null
 * before that. Tests then queue characters whose brain writes each place it is told to its waiter
 * and to one log that all waiters share. The log gives the order of calls across the line, while
 * Places asks the target for the current order.
 */
#pragma once
// A small hospital for the line tests: a room of one department with its desk (idle wait point
// two units behind it, waiting seats to the side) and its in-room spots, and characters whose
// brain only records the places it is told.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentTransformMono.h"
#include "hospital/DepartmentWaitCtrl.h"
#include "hospital/GameSceneEventTarget.h"
#include "support/EngineFixture.h"

namespace queue_test {

using engine::GameObject;
using engine::Vector3;
using Kind = SceneEventType;

class Waiter;

// Every place told, in the order told, across all waiters.
struct Told {
    int32_t roleId;
    RoleEventBehaviour* point;
    int32_t place;
    friend bool operator==(const Told&, const Told&) = default;
};

// Does not pass the call on to RoleAI, so a waiter stays where the test puts it. waiter and log
// must be set before the first call, as NewWaiter does.
class WaiterAI : public RoleAI {
  public:
    void CallQueueIndex(RoleEventBehaviour* point, int32_t index) override;
    Waiter* waiter = nullptr;
    std::shared_ptr<std::vector<Told>> log;
};

class Waiter : public RoleBase {
  public:
    explicit Waiter(int32_t roleId) { ID = roleId; }
    void SetBrain(RoleAI& ai) { roleAi = engine::Ref<RoleAI>(&ai); }
    std::vector<std::pair<RoleEventBehaviour*, int32_t>> told;
};

inline void WaiterAI::CallQueueIndex(RoleEventBehaviour* point, int32_t index) {
    waiter->told.emplace_back(point, index);
    log->push_back({waiter->GetID(), point, index});
}

class QueueWorld : public testing_support::EngineTest {
  protected:
    // The room of `department` with its desk at the origin facing +z.
    explicit QueueWorld(DepartmentType department = DepartmentType::Ward) : department(department) {
        root = &GameObject::Create("scene1");
        // Inactive until Fill, so the points a derived constructor adds are all there before the
        // room becomes active.
        root->SetActive(false);
        auto& room = root->AddComponent<DepartmentTransformMono>();
        room.MDepartmentType = department;
        room.Init();
        desk = &Point(Kind::talk, {0, 0, 0}, 1, *root);
        idle = &Point(Kind::wait, {0, 0, -2}, 0, desk->gameObject());
    }

    RoleEventBehaviour& Point(Kind kind, Vector3 at, int32_t index, GameObject& parent) {
        GameObject& go = GameObject::Create(std::string(engine::ToString(kind)) + std::to_string(++made),
                                            &parent.transform());
        go.transform().SetPosition(at);
        auto& p = go.AddComponent<RoleEventBehaviour>();
        p.sceneEventType = kind;
        p.departmentType = department;
        p.index = index;
        return p;
    }
    // A spot that is usable while its own unlock object (a piece of furniture) is active.
    RoleEventBehaviour& Spot(Kind kind, int32_t index) {
        const std::string furniture = "Furniture" + std::to_string(++made);
        // The furniture is an object of its own under the root and is found by name, so switching
        // it leaves the spot itself active. SetUsable therefore works for points made here, not
        // for those made by Point alone.
        GameObject::Create(furniture, &root->transform());
        // Index 3 lies at x = 13, so the position tells spots apart.
        RoleEventBehaviour& p = Point(kind, {10.0f + static_cast<float>(index), 0, 5}, index, *root);
        p.unLockObjName = furniture;
        return p;
    }
    void SetUsable(RoleEventBehaviour& spot, bool usable) {
        root->transform().Find(spot.unLockObjName)->gameObject().SetActive(usable);
    }
    GameSceneEventTarget& Fill() {
        // The target goes on the root before activation, and the line is asked for after it. Call
        // this once all points are placed.
        target = &root->AddComponent<GameSceneEventTarget>();
        root->SetActive(true);
        line = target->GetDepartmentWaitCtrl(*desk);
        return *target;
    }

    Waiter& NewWaiter() {
        GameObject& go = GameObject::Create("Role");
        Waiter& waiter = go.AddComponent<Waiter>(nextId++);
        WaiterAI& ai = go.AddComponent<WaiterAI>();
        ai.waiter = &waiter;
        // Shared ownership keeps the log alive for as long as a brain can write to it.
        ai.log = log;
        waiter.SetBrain(ai);
        return waiter;
    }
    std::vector<Waiter*> Join(int n, RoleEventBehaviour& at) {
        std::vector<Waiter*> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(&NewWaiter());
            target->QueueAddRole(at, *out.back());
        }
        return out;
    }
    std::vector<int32_t> Places(const std::vector<Waiter*>& roles, RoleEventBehaviour& at) {
        std::vector<int32_t> out;
        for (Waiter* r : roles)
            out.push_back(target->GetRoleIndex(at, *r));
        return out;
    }
    // Behind means towards -z: 1 unit gives (0, 0, -3).
    Vector3 BehindIdle(float units) const { return Vector3{0, 0, -2 - units}; }

    DepartmentType department;
    GameObject* root = nullptr;
    RoleEventBehaviour* desk = nullptr;
    RoleEventBehaviour* idle = nullptr;
    GameSceneEventTarget* target = nullptr;
    DepartmentWaitCtrl* line = nullptr;
    std::shared_ptr<std::vector<Told>> log = std::make_shared<std::vector<Told>>();
    int32_t nextId = 1;
    int made = 0;
};

// Height is not compared.
inline void ExpectAt(const Vector3& got, const Vector3& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

}  // namespace queue_test
