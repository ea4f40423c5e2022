#include "staff/DiningMgr.h"

#include <algorithm>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/ResourceMgr.h"
#include "engine/base/Log.h"
#include "hospital/DepartmentMgr.h"

namespace {

bool DiningUsableSeat(const engine::Ref<RoleEventBehaviour>& seat) {
    return seat && seat->IsCanUseEvent();
}

void DiningSortByIndex(DiningMgr::PointList& points) {
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return (a ? a->Index() : 0) < (b ? b->Index() : 0);
    });
}

}  // namespace

void DiningMgr::AddRoleEventBehaviour(RoleEventBehaviour& point) {
    switch (point.GetSceneEventType()) {
        case SceneEventType::Cooking:
            CookingEventBehaviours.emplace_back(&point);
            break;
        case SceneEventType::GetFood:
            GetFoodEventBehaviours.emplace_back(&point);
            break;
        case SceneEventType::CookSetFood:
            CookSetFoodEventBehaviours.emplace_back(&point);
            break;
        case SceneEventType::WaiterIdle:
            WaiterIdleEventBehaviours.emplace_back(&point);
            break;
        case SceneEventType::EatFood:
            EatFootEventBehaviours.emplace_back(&point);
            CanUseEatFootEventBehaviours.emplace_back(&point);
            break;
        default:
            break;
    }
}

void DiningMgr::EventBehaviourSort() {
    DiningSortByIndex(CookingEventBehaviours);
    DiningSortByIndex(GetFoodEventBehaviours);
    DiningSortByIndex(CookSetFoodEventBehaviours);
    DiningSortByIndex(WaiterIdleEventBehaviours);
}

void DiningMgr::Cleaner() {
    CookingEventBehaviours.clear();
    GetFoodEventBehaviours.clear();
    CookSetFoodEventBehaviours.clear();
    WaiterIdleEventBehaviours.clear();
    EatFootEventBehaviours.clear();
    CanUseEatFootEventBehaviours.clear();
    roleEatFootStateList.Clear();
}

bool DiningMgr::IsCanEat() const {
    if (!DepartmentMgr::GetInstance().IsDepartmentUnlock(DepartmentType::Dining)) return false;
    return std::any_of(CanUseEatFootEventBehaviours.begin(), CanUseEatFootEventBehaviours.end(),
                       DiningUsableSeat);
}

RoleEventBehaviour* DiningMgr::GetEatFootEvent(RoleBase* role) {
    if (!role) return nullptr;
    if (const RoleEatFootInfo* info = roleEatFootStateList.Find(role->GetID()))
        return info->EatRoleEventBehaviour.Get();
    if (!IsCanEat()) return nullptr;
    const auto seat = std::find_if(CanUseEatFootEventBehaviours.begin(), CanUseEatFootEventBehaviours.end(),
                                   DiningUsableSeat);
    RoleEventBehaviour* point = seat->Get();
    CanUseEatFootEventBehaviours.erase(seat);
    RoleEatFootInfo info;
    info.EatRoleEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
    roleEatFootStateList.Set(role->GetID(), std::move(info));
    RoleMgr::GetInstance().DepartmentQueueCallNurseOrDoctor(DepartmentType::Dining, -1);
    return point;
}

bool DiningMgr::RoleSitWait(RoleBase* role) {
    RoleEatFootInfo* info = role ? roleEatFootStateList.Find(role->GetID()) : nullptr;
    if (!info) {
        engine::log::Error("roleEatFootStateList 没有这个顾客{}", role ? role->gameObject().name() : "");
        return false;
    }
    info->EatFootState = EatFootState::WaitCooking;
    return true;
}

void DiningMgr::RecycleEatFootEvent(RoleBase* role) {
    RoleEatFootInfo* found = role ? roleEatFootStateList.Find(role->GetID()) : nullptr;
    if (!found) return;
    const RoleEatFootInfo info = *found;
    roleEatFootStateList.Remove(role->GetID());
    if (RoleEventBehaviour* seat = info.EatRoleEventBehaviour.Get()) {
        const bool listed =
            std::any_of(CanUseEatFootEventBehaviours.begin(), CanUseEatFootEventBehaviours.end(),
                        [seat](const auto& p) { return p.Get() == seat; });
        if (!listed) CanUseEatFootEventBehaviours.emplace_back(seat);
    }
    // A dish not yet served is given up by its cook and waiter, who come with the staff.
    if (engine::GameObject* food = info.Food.Get()) ResourceMgr::GetInstance().Recycle(food, false);
}

const DiningMgr::RoleEatFootInfo* DiningMgr::GetRoleEatFootInfo(const RoleBase* role) const {
    return role ? roleEatFootStateList.Find(role->GetID()) : nullptr;
}
