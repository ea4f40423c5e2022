/*
 * Moves device numbers between a free list and an in-use list per department, and records in
 * heldBy which patient took which device. UseCureDevice makes the move one way and
 * RecycleCureDevice the other, after which the department's queue is notified.
 * RecycleRoleCureDevice uses heldBy to find what a departing patient still holds. Nurse
 * workbenches are kept in a separate table that does not affect the device lists.
 */
#include "patients/CureDeviceQueueCtrl.h"

#include <algorithm>

#include "characters/RoleBase.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "staff/Nurse.h"

namespace {

bool ListHas(const std::vector<int32_t>& list, int32_t index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

}  // namespace

void CureDeviceQueueCtrl::Init() {
    // Walking the enum's name table gives each named department its entries in the three
    // dictionaries, even when it owns no device.
    for (const auto& [type, name] : EnumNames(DepartmentType{}).Entries()) {
        CanUseCureDevice[type].clear();
        UseingCureDevice[type].clear();
        CureDeviceNurses[type].Clear();
        if (const auto* owned = DepartmentDataMgr::GetInstance().GetUnlockCureDevice(type))
            for (const int32_t index : *owned)
                CanUseCureDevice[type].push_back(index);
    }
}

void CureDeviceQueueCtrl::UpdateCanUseCureDevice(DepartmentType type) {
    const auto* owned = DepartmentDataMgr::GetInstance().GetUnlockCureDevice(type);
    if (!owned) return;
    std::vector<int32_t>& free = CanUseCureDevice[type];
    const std::vector<int32_t>& inUse = UseingCureDevice[type];
    // Checking both lists makes a repeated call harmless: with 1, 2 and 3 owned, 2 in use and 1
    // free, only 3 is added, and a second call adds nothing.
    for (const int32_t index : *owned)
        if (!ListHas(inUse, index) && !ListHas(free, index)) free.push_back(index);
}

bool CureDeviceQueueCtrl::IsBroken(DepartmentType type, int32_t index) {
    return DepartmentDataMgr::GetInstance().GetDepartmentDeviceIsError(type, index);
}

bool CureDeviceQueueCtrl::OwnsAnyDevice(DepartmentType type) {
    const auto* owned = DepartmentDataMgr::GetInstance().GetUnlockCureDevice(type);
    return owned && !owned->Empty();
}

bool CureDeviceQueueCtrl::IsHaveCanUseCureDevice(DepartmentType type) const {
    const std::vector<int32_t>* free = CanUseCureDevice.Find(type);
    // An empty free list has two meanings: every owned device is taken (false), or the department
    // owns none (true). A list holding only broken devices goes on to the next line and gives
    // false.
    if (!free || free->empty()) return !OwnsAnyDevice(type);
    return GetCanUseCureDeviceIndex(type) != -1;
}

int32_t CureDeviceQueueCtrl::GetCanUseCureDeviceIndex(DepartmentType type) const {
    if (const std::vector<int32_t>* free = CanUseCureDevice.Find(type))
        for (const int32_t index : *free)
            if (!IsBroken(type, index)) return index;
    return -1;
}

// Tests the free list only, so a broken device that is free still answers true.
bool CureDeviceQueueCtrl::IsCanUseCureDevice(DepartmentType type, int32_t index) const {
    const std::vector<int32_t>* free = CanUseCureDevice.Find(type);
    return free && ListHas(*free, index);
}

bool CureDeviceQueueCtrl::UseCureDevice(DepartmentType type, int32_t index, RoleBase& role) {
    std::vector<int32_t>& free = CanUseCureDevice[type];
    auto it = std::find(free.begin(), free.end(), index);
    if (it == free.end()) return false;
    free.erase(it);
    UseingCureDevice[type].push_back(index);
    heldBy.push_back(Held{engine::Ref<RoleBase>(role), type, index});
    // A patient is listed once here, however many devices it takes; heldBy gets an entry for each
    // device.
    if (std::find(UseingCurerole.begin(), UseingCurerole.end(), &role) == UseingCurerole.end())
        UseingCurerole.emplace_back(role);
    return true;
}

void CureDeviceQueueCtrl::RecycleCureDevice(DepartmentType type, int32_t index, RoleBase& role) {
    // Device numbers start above zero, so zero or less is logged and leaves the lists unchanged.
    if (index <= 0) {
        engine::log::Error("设备用完回收  = {}  role = {}", index, role.gameObject().name());
        return;
    }
    // A device given back twice is free once: a second give-back must not let two patients
    // take it.
    std::vector<int32_t>& free = CanUseCureDevice[type];
    if (!ListHas(free, index)) free.push_back(index);
    std::erase(UseingCureDevice[type], index);
    // Matched by department and device, not by patient, so the entry goes whichever role is passed
    // in.
    std::erase_if(heldBy,
                  [type, index](const Held& held) { return held.type == type && held.index == index; });
    std::erase(UseingCurerole, &role);
    std::erase(UseingCurerole, nullptr);
    // Told last, when the lists already show the device as free.
    if (GameSceneEventTarget* points = GameSceneEventTarget::GetInstance()) points->NoticeRoleQueueInfo(type);
}

void CureDeviceQueueCtrl::RecycleRoleCureDevice(RoleBase& role) {
    for (;;) {
        auto it = std::find_if(heldBy.begin(), heldBy.end(),
                               [&role](const Held& held) { return held.role == &role; });
        if (it == heldBy.end()) return;
        // Copied because the erase invalidates the iterator. The entry is removed here, before the
        // call, so the loop also ends when RecycleCureDevice turns the index down and returns
        // early.
        const Held held = *it;
        heldBy.erase(it);
        RecycleCureDevice(held.type, held.index, role);
    }
}

bool CureDeviceQueueCtrl::IsUseingWorkbench(DepartmentType type, int32_t index) const {
    const auto* benches = CureDeviceNurses.Find(type);
    const engine::Ref<Nurse>* nurse = benches ? benches->Find(index) : nullptr;
    // An entry whose nurse reference has become null counts as an unoccupied workbench.
    return nurse && *nurse != nullptr;
}

void CureDeviceQueueCtrl::NurseUseWorkbench(DepartmentType type, int32_t index, Nurse& nurse) {
    // The first nurse keeps the workbench; a later one is ignored without notice.
    if (IsUseingWorkbench(type, index)) return;
    CureDeviceNurses[type][index] = engine::Ref<Nurse>(&nurse);
}

// The entry is found by department and index alone; the nurse passed in is not compared.
void CureDeviceQueueCtrl::NurseWorkbenchFinish(DepartmentType type, int32_t index, Nurse&) {
    if (auto* benches = CureDeviceNurses.Find(type)) benches->Remove(index);
}
