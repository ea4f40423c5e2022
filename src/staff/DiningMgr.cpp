/*
 * Takes each order through WaitCooking, WaitGetFoot and Eating in its guest's record.
 * GetEatFootEvent creates the record, RoleSitWait opens it to the cooks, CookingFinish passes it
 * to the waiters and GetFootFinish ends the service. A cook must call StartCooking before
 * CookingFinish, and a waiter StartGetFoot before HideFood and GetFootFinish, since the later
 * calls find the order by the staff member bound to it. RecycleEatFootEvent may remove the record
 * in between, and those calls then do nothing.
 */
#include "staff/DiningMgr.h"

#include <algorithm>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "engine/base/Log.h"
#include "hospital/DepartmentMgr.h"
#include "staff/Cook.h"
#include "staff/Waiter.h"

namespace {

bool DiningUsableSeat(const engine::Ref<RoleEventBehaviour>& seat) {
    return seat && seat->IsCanUseEvent();
}

// An empty entry counts as index 0 and equal indices keep their filing order: 2, empty, 1 becomes
// empty, 1, 2.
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
            SetFoodEventBehaviours.emplace_back(&point);
            break;
        case SceneEventType::WaiterIdle:
            WaiterIdleEventBehaviours.emplace_back(&point);
            break;
        case SceneEventType::EatFood:
            // This list keeps the seat while it is occupied; canEatEventBehaviours loses it to a
            // guest and regains it when the guest leaves.
            eatFoodEventBehaviours.emplace_back(&point);
            canEatEventBehaviours.emplace_back(&point);
            break;
        default:
            break;
    }
}

// Needed after filing, because GetEventBehaviours turns a post number into a list position. Seats
// are searched for rather than numbered, so their lists stay unsorted.
void DiningMgr::EventBehaviourSort() {
    DiningSortByIndex(CookingEventBehaviours);
    DiningSortByIndex(GetFoodEventBehaviours);
    DiningSortByIndex(SetFoodEventBehaviours);
    DiningSortByIndex(WaiterIdleEventBehaviours);
}

void DiningMgr::Cleaner() {
    CookingEventBehaviours.clear();
    GetFoodEventBehaviours.clear();
    SetFoodEventBehaviours.clear();
    WaiterIdleEventBehaviours.clear();
    eatFoodEventBehaviours.clear();
    canEatEventBehaviours.clear();
    roleEatFootStateList.Clear();
}

bool DiningMgr::IsCanEat() const {
    if (!DepartmentMgr::GetInstance().IsDepartmentUnlock(DepartmentType::Dining)) return false;
    return std::any_of(canEatEventBehaviours.begin(), canEatEventBehaviours.end(), DiningUsableSeat);
}

RoleEventBehaviour* DiningMgr::GetEatFootEvent(RoleBase* role) {
    if (!role) return nullptr;
    // Asking again gives the same seat, so a guest cannot take two and the staff are not called
    // twice.
    if (const RoleEatFootInfo* info = roleEatFootStateList.Find(role->GetID()))
        return info->EatRoleEventBehaviour.Get();
    // IsCanEat applies the same test to the same list, so the search below finds a seat and its
    // result can be dereferenced.
    if (!IsCanEat()) return nullptr;
    const auto seat =
        std::find_if(canEatEventBehaviours.begin(), canEatEventBehaviours.end(), DiningUsableSeat);
    RoleEventBehaviour* point = seat->Get();
    canEatEventBehaviours.erase(seat);
    RoleEatFootInfo info;
    info.EatRoleEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
    info.Role = engine::Ref<RoleBase>(role);
    // The state is still End, which no cook's or waiter's lookup asks for, so the order stays out
    // of sight until RoleSitWait.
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
    // A copy, because Remove destroys the record while its seat, staff and dish are still needed
    // below.
    const RoleEatFootInfo info = *found;
    roleEatFootStateList.Remove(role->GetID());
    if (RoleEventBehaviour* seat = info.EatRoleEventBehaviour.Get()) {
        // A seat listed twice could go to two guests. A freed seat joins the end: with A and B
        // free, a guest who takes A and leaves turns the list into B, A.
        const bool listed = std::any_of(canEatEventBehaviours.begin(), canEatEventBehaviours.end(),
                                        [seat](const auto& p) { return p.Get() == seat; });
        if (!listed) canEatEventBehaviours.emplace_back(seat);
    }
    if (info.EatFootState != EatFootState::Eating) GiveUpEatFoot(info);
    if (engine::GameObject* food = info.Food.Get()) ResourceMgr::GetInstance().Recycle(food, false);
}

const DiningMgr::RoleEatFootInfo* DiningMgr::GetRoleEatFootInfo(const RoleBase* role) const {
    return role ? roleEatFootStateList.Find(role->GetID()) : nullptr;
}

bool DiningMgr::IsHaveCanEatEventBehaviour() const {
    return std::any_of(canEatEventBehaviours.begin(), canEatEventBehaviours.end(), DiningUsableSeat);
}

RoleEventBehaviour* DiningMgr::GetEventBehaviours(SceneEventType type, int32_t k) const {
    const PointList* list = nullptr;
    switch (type) {
        case SceneEventType::Cooking:
            list = &CookingEventBehaviours;
            break;
        case SceneEventType::GetFood:
            list = &GetFoodEventBehaviours;
            break;
        case SceneEventType::CookSetFood:
            list = &SetFoodEventBehaviours;
            break;
        case SceneEventType::WaiterIdle:
            list = &WaiterIdleEventBehaviours;
            break;
        default:
            return nullptr;
    }
    // Posts count from 1: in a list of three, k = 1 gives element 0 and k = 3 element 2, while 4
    // or the initial FoodIndex of -1 gives none. Without the first test, 0 would pass the size
    // check and index outside the list.
    if (k < 1 || static_cast<size_t>(k) > list->size()) return nullptr;
    return (*list)[static_cast<size_t>(k - 1)].Get();
}

// A null staff finds an order nobody has taken yet, a real one the order bound to that person.
// byWaiter chooses which of the two bindings is compared.
DiningMgr::RoleEatFootInfo* DiningMgr::FindOrder(EatFootState state, const RoleBase* staff, bool byWaiter) {
    for (auto& [id, info] : roleEatFootStateList) {
        if (info.EatFootState != state) continue;
        const RoleBase* bound = byWaiter ? info.Waiter.Get() : info.cook.Get();
        if (bound == staff) return &info;
    }
    return nullptr;
}

const DiningMgr::RoleEatFootInfo* DiningMgr::FindOrder(EatFootState state, const RoleBase* staff,
                                                       bool byWaiter) const {
    // The cast selects the other overload, which changes nothing; without it this one would call
    // itself forever.
    return const_cast<DiningMgr*>(this)->FindOrder(state, staff, byWaiter);
}

bool DiningMgr::IsWaitCooking() const {
    return FindOrder(EatFootState::WaitCooking, nullptr, false);
}

// The state stays WaitCooking and the binding alone hides the order from IsWaitCooking. With two
// guests waiting, that answers true after the first cook starts and false after the second.
void DiningMgr::StartCooking(RoleBase* cook) {
    if (!cook) return;
    if (RoleEatFootInfo* info = FindOrder(EatFootState::WaitCooking, nullptr, false))
        info->cook = engine::Ref<RoleBase>(cook);
}

void DiningMgr::CookingFinish(RoleBase* cook, engine::Transform* anchor) {
    if (!cook) return;
    RoleEatFootInfo* info = FindOrder(EatFootState::WaitCooking, cook, false);
    if (!info) return;
    info->EatFootState = EatFootState::WaitGetFoot;
    // Once unbound, the cook is not told to give up a finished dish if the guest leaves now.
    info->cook = nullptr;
    // The cook's type serves as the post number of the pick-up point: type 2 sends the waiter to
    // element 1 of the sorted GetFood list.
    info->FoodIndex = cook->Type();
    info->Food = engine::Ref<engine::GameObject>(CreatFood(anchor));
}

engine::GameObject* DiningMgr::CreatFood(engine::Transform* parent) {
    engine::GameObject* food = ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(FoodPrefab);
    if (!food) return nullptr;
    engine::Transform& t = food->transform();
    // Position, scale and rotation are all written after parenting, so the dish ignores whatever
    // local pose it had before.
    t.SetParent(parent, false);
    t.SetLocalPosition(engine::Vector3(0, 0, 0));
    t.SetLocalScale(engine::Vector3(1, 1, 1));
    t.SetLocalEulerAngles(engine::Vector3(-90, 0, 0));
    food->SetActive(true);
    return food;
}

bool DiningMgr::IsWaitGetFood() const {
    return FindOrder(EatFootState::WaitGetFoot, nullptr, true);
}

void DiningMgr::StartGetFoot(RoleBase* waiter) {
    if (!waiter) return;
    if (RoleEatFootInfo* info = FindOrder(EatFootState::WaitGetFoot, nullptr, true))
        info->Waiter = engine::Ref<RoleBase>(waiter);
}

RoleEventBehaviour* DiningMgr::WaiterGetFootEventBehaviour(RoleBase* waiter) const {
    const RoleEatFootInfo* info = waiter ? FindOrder(EatFootState::WaitGetFoot, waiter, true) : nullptr;
    return info ? GetEventBehaviours(SceneEventType::GetFood, info->FoodIndex) : nullptr;
}

void DiningMgr::HideFood(RoleBase* waiter) {
    RoleEatFootInfo* info = waiter ? FindOrder(EatFootState::WaitGetFoot, waiter, true) : nullptr;
    if (!info) return;
    if (engine::GameObject* food = info->Food.Get()) ResourceMgr::GetInstance().Recycle(food, false);
    // Emptied so that RecycleEatFootEvent does not recycle the same dish a second time.
    info->Food = nullptr;
}

RoleEventBehaviour* DiningMgr::WaiterSetFootEventBehaviour(RoleBase* waiter) const {
    const RoleEatFootInfo* info = waiter ? FindOrder(EatFootState::WaitGetFoot, waiter, true) : nullptr;
    const RoleEventBehaviour* seat = info ? info->EatRoleEventBehaviour.Get() : nullptr;
    if (!seat) return nullptr;
    engine::Transform* set = seat->transform().Find("Set");
    return set ? set->gameObject().GetComponent<RoleEventBehaviour>() : nullptr;
}

void DiningMgr::GetFootFinish(RoleBase* waiter) {
    RoleEatFootInfo* info = waiter ? FindOrder(EatFootState::WaitGetFoot, waiter, true) : nullptr;
    if (!info) return;
    // Set before the event goes out: a listener that recycles the guest then finds Eating, and
    // GiveUpEatFoot is skipped.
    info->EatFootState = EatFootState::Eating;
    info->Waiter = nullptr;
    const RoleEventBehaviour* seat = info->EatRoleEventBehaviour.Get();
    engine::Transform* table = seat ? seat->transform().Find("Food") : nullptr;
    // The guest may leave on the event; the record is read before it is sent.
    RoleBase* guest = info->Role.Get();
    // A new dish object, since HideFood gave back the one from the shelf. A seat without a "Food"
    // child gets none, yet the guest is still told to eat.
    if (table) info->Food = engine::Ref<engine::GameObject>(CreatFood(table));
    QEventSystem::SendEvent(GameEvent::RoleStartEatFood, {engine::Value(guest)});
}

// An empty binding, or a character of another class, casts to null and is passed over. The guest's
// record is already removed when RecycleEatFootEvent calls this.
void DiningMgr::GiveUpEatFoot(const RoleEatFootInfo& info) {
    if (auto* cook = dynamic_cast<Cook*>(info.cook.Get())) cook->GiveUpFood();
    if (auto* waiter = dynamic_cast<Waiter*>(info.Waiter.Get())) waiter->GiveUpFood();
}
