/*
 * Answers from the current hospital's record, the scene info rows and the language texts where a
 * function has such a source, and with a constant 0 or false elsewhere.
 */
#include "ui/SpeakerOpenCalls.h"

#include <algorithm>

#include "core/OpenCalls.h"
#include "core/PlayerMgr.h"
#include "hospital/DepartmentMgr.h"
#include "localisation/LanguageMgr.h"
#include "tutorial/GuideType.h"

namespace SpeakerOpenCalls {

int32_t WaitQueueLength(DepartmentType) {
    return 0;
}

bool IsAllDepartmentsUnlocked() {
    const std::vector<DepartmentType> types = GetAllDepartmentTypes();
    // An empty list gives true, as all_of finds no locked department in it.
    return std::all_of(types.begin(), types.end(), [](DepartmentType t) { return IsDepartmentUnlock(t); });
}

bool IsDepartmentUnlock(DepartmentType type) {
    const auto& departments = PlayerMgr::GetInstance().CurrentHospitalData().DepartmentDataDic;
    // A hospital without a department dictionary, or a department without an entry, counts as
    // locked.
    const DepartmentData* department = departments ? departments->Find(type) : nullptr;
    return department && department->UnLock;
}

bool DepartmentCanUnlock(DepartmentType) {
    return false;
}

std::vector<DepartmentType> GetAllDepartmentTypes() {
    return OpenCalls::GetAllDepartmentTypes();
}

std::string GetDepartmentName(DepartmentType type) {
    const auto row = DepartmentMgr::GetInstance().GetDepartmentSceneInfoCell(type);
    // A department without a row gets an empty name.
    return row ? LanguageMgr::GetInstance().GetLanguageText(row->name()) : std::string();
}

bool IsMissionRedDot() {
    return false;
}

int32_t GetAvailableItemCount() {
    return 0;
}

int32_t GetTrashCount() {
    return 0;
}

int32_t GetAwardCarCount() {
    return 0;
}

}  // namespace SpeakerOpenCalls
