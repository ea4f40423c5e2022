#pragma once
// The game's analytics event catalogue: one operation per event, each building its properties
// and handing them to Track, which adds the common properties. Made first by the statistics
// object; its Init initialises the analytics wrapper.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/base/Value.h"
#include "engine/platform/SdkProperties.h"
#include "hospital/DepartmentType.h"
#include "services/TAEventType.h"
#include "services/UserDataType.h"
#include "services/VideoEventType.h"

class ThirdPartTAEventTool final : public Strake::Common::Singleton<ThirdPartTAEventTool> {
  public:
    void Init() override;

    // Adds language, PlayerMoney and RunTime where the set has no such key yet, then sends.
    void Track(TAEventType key, engine::SdkProperties& properties);

    void RegisterEvent();
    void StartLoading();
    void LevelUpEvent(int32_t level);
    void UnlockDepartEvent(const std::string& depart);
    void UnlockFurnitureEvent(DepartmentType departType, int32_t furnitureType);
    void UpgradeFurnitureEvent(DepartmentType departType, int32_t furnitureType, int32_t level);
    void RecruitStaffEvent(DepartmentType departType, const std::string& staffId);
    void UpgradeStaffEvent(DepartmentType departType, const std::string& staffId, int32_t level);
    void StartVideoEvent(VideoEventType videoEventType);
    void EndVideoEvent(VideoEventType videoEventType);

    // User properties {type's name: value, "gameRunTime": the player's play seconds}.
    void SetUserData(UserDataType userDataType, const engine::Value& value);
};
