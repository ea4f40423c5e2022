#pragma once
// Calls of the announcement banner into subsystems that are not built yet. Each free function
// stands for the operation it names and answers neutrally; `Calls` bundles them so that the
// banner's manager can be pointed at other answers (the subsystems, once built, or tests).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/OpenCalls.h"
#include "hospital/DepartmentType.h"

namespace SpeakerOpenCalls {

// GameSceneEventTarget::WaitQueueLength: no scene queues yet.
int32_t WaitQueueLength(DepartmentType type);
// DepartmentMgr::IsAllDepartmentsUnlocked: every department of the current hospital's record is open.
bool IsAllDepartmentsUnlocked();
// DepartmentMgr::IsDepartmentUnlock: the department's record says it is open.
bool IsDepartmentUnlock(DepartmentType type);
// DepartmentMgr::DepartmentCanUnlock == LockStateType::CanUnLock: no lock boards yet, so never.
bool DepartmentCanUnlock(DepartmentType type);
// DepartmentDataMgr::GetAllDepartmentTypes: the departments of the current hospital's record.
std::vector<DepartmentType> GetAllDepartmentTypes();
// DepartmentDataMgr::GetDepartmentName: the language text of the department row's name.
std::string GetDepartmentName(DepartmentType type);
// RedDotMgr::GetRedDotResult(RedDotType::Mission): no red dots yet.
bool IsMissionRedDot();
// TrophyMgr::GetAvailableItemCount: no trophy to collect yet.
int32_t GetAvailableItemCount();
// TrashMgr::GetTrashCount: no litter yet.
int32_t GetTrashCount();
// RoleMgr::GetAwardCarCount: no award cars yet.
int32_t GetAwardCarCount();

struct Calls {
    std::function<bool()> IsGuide = OpenCalls::IsGuide;
    std::function<int32_t(DepartmentType)> WaitQueueLength = SpeakerOpenCalls::WaitQueueLength;
    std::function<bool()> IsAllDepartmentsUnlocked = SpeakerOpenCalls::IsAllDepartmentsUnlocked;
    std::function<bool(DepartmentType)> IsDepartmentUnlock = SpeakerOpenCalls::IsDepartmentUnlock;
    std::function<bool(DepartmentType)> DepartmentCanUnlock = SpeakerOpenCalls::DepartmentCanUnlock;
    std::function<std::vector<DepartmentType>()> GetAllDepartmentTypes =
        SpeakerOpenCalls::GetAllDepartmentTypes;
    std::function<std::string(DepartmentType)> GetDepartmentName = SpeakerOpenCalls::GetDepartmentName;
    std::function<bool()> IsMissionRedDot = SpeakerOpenCalls::IsMissionRedDot;
    std::function<int32_t()> GetAvailableItemCount = SpeakerOpenCalls::GetAvailableItemCount;
    std::function<int32_t()> GetTrashCount = SpeakerOpenCalls::GetTrashCount;
    std::function<int32_t()> GetAwardCarCount = SpeakerOpenCalls::GetAwardCarCount;
};

}  // namespace SpeakerOpenCalls
