#pragma once
// Calls of the resource bar into subsystems that are not built yet. Each free function stands for
// the operation it names and answers neutrally; `Calls` bundles them so that the bar can be
// pointed at other answers (the subsystems, once built, or tests).

#include <cstdint>
#include <functional>

#include "core/OpenCalls.h"
#include "hospital/DepartmentType.h"
#include "hospital/PowerUpType.h"
#include "tutorial/GuideType.h"

namespace MoneyGroupOpenCalls {

// RoleMgr::PatientCount: what the game manager's character registry reports (0 without one).
int32_t PatientCount();
// RoleMgr::GetMaxPatientsCount: what the game manager's character registry reports (0 without one).
int32_t GetMaxPatientsCount();
// RoleMgr::IsCanCreatePatient: the patients present are below the capacity (no queue of owed
// patients yet).
bool IsCanCreatePatient();
// GuideMgr::GetCurrentGuideType: no guide runs yet.
GuideType GetCurrentGuideType();
// GuideMgr::ResetGuideFlag: clears the record's finished guides.
void ResetGuideFlag();
// GuideMgr::StartGuide: no guide runner yet; the request goes to the log.
void StartGuide(GuideType type);
// PowerUpMgr::GetDepartmentPowerUp: no bonus yet.
float GetDepartmentPowerUp(DepartmentType department, PowerUpType type);

// ShowPage<UIOverview>, ShowPage<UIGetDebuff>, ShowPage<UIGetBuff>: the pages are opened by name
// until their classes exist.
void ShowOverview();
void ShowGetDebuff();
void ShowGetBuff();
// UIManager::IsActive<UIGetDebuff>.
bool IsGetDebuffActive();

struct Calls {
    std::function<int32_t()> PatientCount = MoneyGroupOpenCalls::PatientCount;
    std::function<int32_t()> GetMaxPatientsCount = MoneyGroupOpenCalls::GetMaxPatientsCount;
    std::function<bool()> IsCanCreatePatient = MoneyGroupOpenCalls::IsCanCreatePatient;
    std::function<GuideType()> GetCurrentGuideType = MoneyGroupOpenCalls::GetCurrentGuideType;
    std::function<bool(GuideType)> IsGuideFinished = OpenCalls::IsGuideFinished;
    std::function<void()> ResetGuideFlag = MoneyGroupOpenCalls::ResetGuideFlag;
    std::function<void(GuideType)> StartGuide = MoneyGroupOpenCalls::StartGuide;
    std::function<float(DepartmentType, PowerUpType)> GetDepartmentPowerUp =
        MoneyGroupOpenCalls::GetDepartmentPowerUp;

    // GuideMgr::IsGuide: the current guide is neither None nor Finish.
    bool IsGuide() const {
        const GuideType guide = GetCurrentGuideType();
        return guide != GuideType::None && guide != GuideType::Finish;
    }
};

}  // namespace MoneyGroupOpenCalls
