/*
 * Equips a staff object with its brain, data and navigation, then passes work calls on to the
 * brain. Components are found on the model or added, and each is held twice, by its staff type
 * here and by its base type for RoleBase. Calls meant for the brain test the reference first, so
 * without one they do nothing and IsWorking answers false. Showing or hiding the carried plate
 * also sets the flag in the data.
 */
#include "staff/Nurse.h"

#include <typeinfo>

#include "core/ResourceMgr.h"
#include "data/tables/StaffConfig.h"
#include "staff/CasualtyNurse.h"
#include "staff/CasualtyNurseAI.h"
#include "staff/CasualtyNurseAnimator.h"
#include "staff/Cook.h"
#include "staff/CookAI.h"
#include "staff/NurseAI.h"
#include "staff/NurseData.h"
#include "staff/NurseNavMeshAgent.h"
#include "staff/Waiter.h"
#include "staff/WaiterAI.h"
#include "staff/WaiterCookAnimator.h"
#include "staff/WaiterNavMeshAgent.h"

namespace {

// Both references must name the same component, or the staff code and RoleBase would work on
// different objects.
template <class T, class Base>
T* StaffComponent(engine::GameObject& obj, engine::Ref<T>& typed, engine::Ref<Base>& base) {
    T* found = obj.GetComponent<T>();
    if (!found) found = &obj.AddComponent<T>();
    typed = engine::Ref<T>(found);
    base = engine::Ref<Base>(found);
    return found;
}

// A model is shared between kinds: the emergency nurse's, the cook's and the waiter's brain,
// data and animator stay with their kind.
template <class T>
void DropKindPart(engine::GameObject& obj) {
    // The exact type is compared because a search by T may also return parts of a derived kind,
    // which must stay.
    for (T* found : obj.GetComponents<T>())
        if (typeid(*found) == typeid(T)) engine::Destroy(found);
}

}  // namespace

void Nurse::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    if (!dynamic_cast<CasualtyNurse*>(this)) {
        DropKindPart<CasualtyNurseAI>(obj);
        DropKindPart<CasualtyNurseData>(obj);
        DropKindPart<CasualtyNurseAnimator>(obj);
        // An animator of the dropped kind must not stay referenced.
        if (dynamic_cast<CasualtyNurseAnimator*>(roleAnimator.Get())) roleAnimator = nullptr;
    }
    // Cooks and waiters count as one group: neither loses the other's parts here.
    if (!dynamic_cast<Cook*>(this) && !dynamic_cast<Waiter*>(this)) {
        DropKindPart<CookAI>(obj);
        DropKindPart<WaiterAI>(obj);
        DropKindPart<CookData>(obj);
        DropKindPart<WaiterData>(obj);
        DropKindPart<WaiterNavMeshAgent>(obj);
        DropKindPart<WaiterCookAnimator>(obj);
        if (dynamic_cast<WaiterCookAnimator*>(roleAnimator.Get())) roleAnimator = nullptr;
    }
    StaffComponent(obj, nurseAi, roleAi);
    StaffComponent(obj, nurseData, roleData);
    StaffComponent(obj, nurseNavMeshAgent, roleNavMeshAgent);
    RoleBase::RegisterComponent();
}

void Nurse::Init(int32_t roleID, int32_t configID, DepartmentType departmentType) {
    RoleBase::Init(roleID, configID);
    const auto row = Config::StaffConfig::getInstace().getCell(configID);
    // Without a staff row the post number falls to 0.
    staffType = row ? row->type() : 0;
    if (::RoleData* data = GetRoleData()) data->BelongDepartmentType(departmentType);
}

void Nurse::CallWork(int32_t index) {
    // At post 1, calls for 1 and for -1 pass, while a call for 2 is ignored.
    if (index >= 0 && index != Type()) return;
    if (NurseAI* ai = nurseAi.Get()) ai->CallWork();
}

::NurseData* Nurse::NurseData() const {
    return nurseData.Get();
}

::NurseNavMeshAgent* Nurse::NurseNavMeshAgent() const {
    return nurseNavMeshAgent.Get();
}

NurseAI* Nurse::NurseAi() const {
    return nurseAi.Get();
}

bool Nurse::IsWorking() const {
    const NurseAI* ai = nurseAi.Get();
    return ai && ai->IsWorking();
}

void Nurse::ForceToReset() {
    if (NurseAI* ai = nurseAi.Get()) ai->ForceToReset();
}

engine::GameObject* Nurse::FoodObj() {
    if (!foodObj) {
        engine::GameObject* plate = CreatHandProp("PanZi_R");
        if (plate) {
            plate->transform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
            plate->transform().SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
        }
        // When no prop could be made, the reference stays empty and the next call tries again.
        foodObj = ObjRef(plate);
    }
    return foodObj.Get();
}

void Nurse::ShowFood(bool show) {
    if (show) {
        if (engine::GameObject* plate = FoodObj()) plate->SetActive(true);
    } else if (engine::GameObject* plate = foodObj.Get()) {
        // The reference is read directly, as FoodObj would make a plate just to hide it. It is
        // cleared afterwards, so the next showing asks for a new plate.
        ResourceMgr::GetInstance().Recycle(plate, true);
        foodObj = nullptr;
    }
    if (::NurseData* data = nurseData.Get()) data->IsHaveFood(show);
}
