#pragma once
// The restaurant: its cooks' and waiters' spots, its guests' table seats, and one record per
// seated guest. A guest takes a free seat, waits while its dish is cooked and brought, eats and
// gives the seat back. Cooks and waiters poll the records; the manager moves nobody, it only binds
// an order to one of them and tells the guest when it is served (GameEvent::RoleStartEatFood).

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "hospital/SceneEventType.h"

class RoleBase;
class RoleEventBehaviour;

class DiningMgr : public Strake::Common::Singleton<DiningMgr> {
  public:
    static constexpr const char* FoodPrefab = "Prefab/Prop/PanZi_R";
    using PointList = std::vector<engine::Ref<RoleEventBehaviour>>;

    enum class EatFootState : int32_t {
        WaitCooking = 0,
        WaitGetFoot = 1,
        Eating = 2,
        End = 3,
    };
    struct RoleEatFootInfo {
        DiningMgr::EatFootState EatFootState = EatFootState::End;
        engine::Ref<RoleEventBehaviour> EatRoleEventBehaviour;
        engine::Ref<RoleBase> cook;
        engine::Ref<RoleBase> Waiter;
        int32_t FoodIndex = -1;
        engine::Ref<engine::GameObject> Food;
        // The guest, told when it is served.
        engine::Ref<RoleBase> Role;
    };

    void Init() override {}

    // Files a restaurant point by kind (seats both as a seat and as a free seat); others ignored.
    void AddRoleEventBehaviour(RoleEventBehaviour& point);
    void EventBehaviourSort();
    // The scene's points and the guests go with the scene; the manager outlives it.
    void Cleaner();

    // The restaurant is open and some free seat is usable.
    bool IsCanEat() const;
    // The guest's seat: the one it holds, else the first usable free seat (taken, with a new
    // record), after which the restaurant's staff are called; none when it cannot be seated.
    RoleEventBehaviour* GetEatFootEvent(RoleBase* role);
    // The seated guest waits for its dish; false (logged) for a character without a record.
    bool RoleSitWait(RoleBase* role);
    // The guest leaves: its seat is free again, its record gone, its dish back in its pool.
    void RecycleEatFootEvent(RoleBase* role);
    // The guest's record; none for a character without one.
    const RoleEatFootInfo* GetRoleEatFootInfo(const RoleBase* role) const;

    // Any guest holds a seat, whatever its dish's progress.
    bool IsHaveRoleEat() const { return roleEatFootStateList.Count() > 0; }
    bool IsHaveCanEatEventBehaviour() const;
    // The restaurant's point of that kind for staff post k (counted from 1); none outside the list.
    RoleEventBehaviour* GetEventBehaviours(SceneEventType type, int32_t k) const;

    // Orders are matched in table order: the first seated guest without a cook (or waiter) wins.
    bool IsWaitCooking() const;
    void StartCooking(RoleBase* cook);
    // The cook's dish stands on its shelf; nothing when its guest has left.
    void CookingFinish(RoleBase* cook, engine::Transform* anchor);
    engine::GameObject* CreatFood(engine::Transform* parent);
    bool IsWaitGetFood() const;
    void StartGetFoot(RoleBase* waiter);
    RoleEventBehaviour* WaiterGetFootEventBehaviour(RoleBase* waiter) const;
    // The waiter took the shelf dish in hand.
    void HideFood(RoleBase* waiter);
    // The seat's serving spot; none without an order or without a spot.
    RoleEventBehaviour* WaiterSetFootEventBehaviour(RoleBase* waiter) const;
    // The guest is served: its dish is on the table and it starts eating.
    void GetFootFinish(RoleBase* waiter);
    // The cook or waiter still busy with a given-up order drops it.
    void GiveUpEatFoot(const RoleEatFootInfo& info);

    PointList CookingEventBehaviours;
    PointList SetFoodEventBehaviours;
    PointList WaiterIdleEventBehaviours;
    PointList GetFoodEventBehaviours;
    PointList eatFoodEventBehaviours;
    PointList canEatEventBehaviours;

  private:
    RoleEatFootInfo* FindOrder(EatFootState state, const RoleBase* staff, bool byWaiter);
    const RoleEatFootInfo* FindOrder(EatFootState state, const RoleBase* staff, bool byWaiter) const;

  public:
    // Keyed by character id: a pooled character's next life is another guest.
    engine::Dictionary<int32_t, RoleEatFootInfo> roleEatFootStateList;
};
