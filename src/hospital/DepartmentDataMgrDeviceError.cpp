// Broken treatment devices on the department records: breaking, repairing and the queries.
#include <vector>

#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "staff/Cleaner.h"

namespace {

// Puts the button on the first of the device's repair spots. With no scene points, no spots or an
// empty first one it does nothing, and the breakdown stays recorded without a button.
void ShowRepairButton(DepartmentType departmentType, int32_t cureDeviceIndex) {
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    auto* spots = points ? points->GetDepartmentFixEventBehaviours(departmentType, cureDeviceIndex) : nullptr;
    if (!spots || spots->empty() || spots->front() == nullptr) return;
    RoleTitleMgr::GetInstance().AddFixDeviceClick(spots->front().Get());
}

}  // namespace

void DepartmentDataMgr::RestoreDeviceErrors() {
    // The mirror is rebuilt from the records alone, so entries left from before must not survive.
    ErrorDepartment.Clear();
    auto& departments = HospitalAllData().DepartmentDataDic;
    if (!departments) return;
    for (auto& [department, record] : *departments) {
        if (!record.IsError) continue;
        // Bad indexes are gathered here and removed after the loop, since taking them out now
        // would change the set being walked.
        std::vector<int32_t> noDevice;
        for (const int32_t index : *record.IsError) {
            if (index < 1) {
                noDevice.push_back(index);
                continue;
            }
            // The index is already in the record, so this call adds nothing to the set under
            // iteration and sends no event; it only brings the button back. That is why the mirror
            // has to be filled by the separate call that follows.
            SetDepartmentDeviceError(department, index);
            AddErrorDepartment(department, index);
        }
        // Devices are numbered from 1: such an entry could never be repaired.
        for (const int32_t index : noDevice) {
            engine::log::Error("departmentTypev = {}: device index {} left out of the breakdowns",
                               engine::ToString(department), index);
            record.IsError->Remove(index);
        }
    }
}

void DepartmentDataMgr::SetDepartmentDeviceError(DepartmentType departmentType, int32_t cureDeviceIndex) {
    // No device has an index below 1: storing one would leave a breakdown no repair can reach.
    if (cureDeviceIndex < 1) {
        engine::log::Error("departmentTypev = {}: no device {}", engine::ToString(departmentType),
                           cureDeviceIndex);
        return;
    }
    // A device already broken skips this block, so DepartmentDeviceError goes out once per
    // breakdown and not again on a repeat or at start-up.
    if (DepartmentData* record = FindDepartmentData(departmentType);
        record && !GetDepartmentDeviceIsError(departmentType, cureDeviceIndex)) {
        if (!record->IsError) record->IsError.emplace();
        record->IsError->Add(cureDeviceIndex);
        // Record and mirror are both filled before the event, so a listener that queries either
        // one finds the device broken.
        AddErrorDepartment(departmentType, cureDeviceIndex);
        QEventSystem::SendEvent(GameEvent::DepartmentDeviceError,
                                {engine::Value(departmentType), engine::Value(cureDeviceIndex)});
    }
    // Outside the block on purpose: RestoreDeviceErrors relies on it for devices whose breakdown
    // is already stored.
    ShowRepairButton(departmentType, cureDeviceIndex);
}

void DepartmentDataMgr::AddErrorDepartment(DepartmentType departmentType, int32_t cureDeviceIndex) {
    ErrorDepartment[departmentType].Add(cureDeviceIndex);
}

bool DepartmentDataMgr::GetDepartmentDeviceIsError(DepartmentType departmentType,
                                                   int32_t cureDeviceIndex) const {
    const DepartmentData* record = FindDepartmentData(departmentType);
    if (!record || !record->IsError) return false;
    const engine::HashSet<int32_t>& broken = *record->IsError;
    if (cureDeviceIndex >= 1) return broken.Contains(cureDeviceIndex);
    // With only device 2 broken, index 0 gives true; with only device 4 broken it gives false,
    // though asking for 4 itself gives true.
    return broken.Contains(1) || broken.Contains(2) || broken.Contains(3);
}

void DepartmentDataMgr::RemoveErrorDepartment(DepartmentType departmentType, int32_t cureDeviceIndex) {
    engine::HashSet<int32_t>* broken = ErrorDepartment.Find(departmentType);
    if (!broken) return;
    broken->Remove(cureDeviceIndex);
    // An emptied set is dropped, so that the department list and count cover only departments with
    // something broken. From {1, 3}, removing 3 keeps the entry and removing 1 then deletes it.
    // The pointer must not be used after this.
    if (broken->Count() == 0) ErrorDepartment.Remove(departmentType);
}

void DepartmentDataMgr::DepartmentDeviceFix(DepartmentType departmentType, Cleaner* cleaner,
                                            int32_t cureDeviceIndex) {
    DepartmentData* record = FindDepartmentData(departmentType);
    // A second repair of the same device ends here, without another event.
    if (!record || !record->IsError || !record->IsError->Contains(cureDeviceIndex)) return;
    record->IsError->Remove(cureDeviceIndex);
    RemoveErrorDepartment(departmentType, cureDeviceIndex);
    RoleTitleMgr::GetInstance().RemoveFixDeviceClickList(departmentType, cureDeviceIndex);
    // A repair without a cleaner, or with one that has no role data, is reported with -1 as the
    // config id.
    const RoleData* role = cleaner ? cleaner->GetRoleData() : nullptr;
    QEventSystem::SendEvent(GameEvent::FinishFixDepartmentDevice,
                            {engine::Value(departmentType), engine::Value(role ? role->ConfigID() : -1),
                             engine::Value(cureDeviceIndex)});
    if (GameSceneEventTarget* points = GameSceneEventTarget::GetInstance())
        points->NoticeRoleQueueInfo(departmentType);
}
