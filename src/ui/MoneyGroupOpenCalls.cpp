/*
 * Gives the resource bar its default answers. Patient numbers come from optional hooks on the game
 * manager, guide and bonus questions go to OpenCalls or the player record, and pages are opened
 * through UIManager by their names. No state is kept here.
 */
#include "ui/MoneyGroupOpenCalls.h"

#include <string>

#include "core/GameMgr.h"
#include "core/OpenCalls.h"
#include "core/PlayerMgr.h"
#include "engine/base/Log.h"
#include "ui/UIManager.h"

namespace MoneyGroupOpenCalls {

int32_t PatientCount() {
    const auto& calls = GameMgr::GetInstance().openCalls;
    // The hook may be unset, and calling an empty std::function throws, hence the test.
    return calls.PatientCount ? calls.PatientCount() : 0;
}

int32_t GetMaxPatientsCount() {
    const auto& calls = GameMgr::GetInstance().openCalls;
    return calls.GetMaxPatientsCount ? calls.GetMaxPatientsCount() : 0;
}

bool IsCanCreatePatient() {
    // The comparison is strict: 5 of 5 refuses, 4 of 5 allows. With neither hook set, 0 < 0
    // refuses as well.
    return PatientCount() < GetMaxPatientsCount();
}

GuideType GetCurrentGuideType() {
    return OpenCalls::GetCurrentGuideType();
}

void ResetGuideFlag() {
    PlayerMgr::GetInstance().GetData().guideDict.Clear();
}

void StartGuide(GuideType type) {
    engine::log::Info("GuideMgr::StartGuide {}: no guide runner yet", engine::ToString(type));
}

float GetDepartmentPowerUp(DepartmentType department, PowerUpType type) {
    return OpenCalls::GetDepartmentPowerUp(department, type);
}

void ShowOverview() {
    UIManager::GetInstance().ShowPage(std::string("UIOverview"));
}

void ShowGetDebuff() {
    UIManager::GetInstance().ShowPage(std::string("UIGetDebuff"));
}

void ShowGetBuff() {
    UIManager::GetInstance().ShowPage(std::string("UIGetBuff"));
}

bool IsGetDebuffActive() {
    return UIManager::GetInstance().IsActive("UIGetDebuff");
}

}  // namespace MoneyGroupOpenCalls
