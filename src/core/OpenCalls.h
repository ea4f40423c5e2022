#pragma once
// Calls of the player, level, item and hospital managers into subsystems that are not built yet.
// Each function stands for the operation it names. Those whose answer lives in the save record
// work on it; the others answer neutrally (no bonus, no guide, no pay) and a toast goes to the
// log. When a subsystem arrives, its functions here become plain forwards to it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"
#include "hospital/DepartmentType.h"
#include "hospital/PowerUpType.h"
#include "progression/HistoryType.h"
#include "progression/TrophyType.h"
#include "tutorial/GuideType.h"

namespace OpenCalls {

// A toast of a language key, or of a text that is not a key.
void CreatePromptText(const std::string& langeKey);
// LanguageMgr::GetLanguageText(key) in the current language.
std::string GetLanguageText(const std::string& key);

// GuideMgr::GetCurrentGuideType: no guide runs for now.
GuideType GetCurrentGuideType();
// GuideMgr::IsGuide: a tutorial runs while the current guide is neither none nor finished.
bool IsGuide();
// GuideMgr::IsGuideFinished: tutorials are off or the record's finished guides hold the type.
bool IsGuideFinished(GuideType type);

// PowerUpMgr::GetDepartmentPowerUp: no bonus for now.
float GetDepartmentPowerUp(DepartmentType department, PowerUpType type);
// DepartmentMgr::GetAllUnlockDepartsAverageCurePayMoney: no pay for now.
int32_t GetAllUnlockDepartsAverageCurePayMoney();
// DepartmentMgr::GetAllTpyesUnlockedDepartmentCount: the unlocked departments of the current
// hospital's record.
int32_t GetAllTpyesUnlockedDepartmentCount();
// DepartmentDataMgr::GetAllDepartmentTypes: the departments of the current hospital's record.
std::vector<DepartmentType> GetAllDepartmentTypes();

// HistoryMgr::GetHistoryCount / AddHistoryCount / GetCurePatientsCount, on the record's
// lifetime counters (a missing counter is added with 0, as the history manager does).
int32_t GetHistoryCount(HistoryType type);
int32_t AddHistoryCount(HistoryType type, int32_t addCount);
int32_t GetCurePatientsCount(DepartmentType type);

// TrophyMgr::AddTrophyCount: adds to the record's entry "<type>_<department>"; the trophy
// manager will also announce the count and its accomplishments.
void AddTrophyCount(TrophyType type, int32_t department, int32_t count);
// IllustrateMgr::NewIllustrateIdList: nothing collected in this run for now.
std::vector<int32_t> NewIllustrateIdList();
// RoleMgr::IsHidePatient: the patient table's hide column.
bool IsHidePatient(int32_t configId);
// RoleMgr::AddPatientQueueNum and RoleMgr::CreateVIPPatient: no character registry yet.
void AddPatientQueueNum();
void CreateVIPPatient();

// Analytics: the level-up event, and a user property by its type name.
void LevelUpEvent(int32_t level);
void SetUserData(std::string_view userDataType, const engine::Value& value);

}  // namespace OpenCalls
