#pragma once
// The game's analytics event catalogue: one operation per event, each building its properties
// and handing them to Track, which adds the common properties. Made first by the statistics
// object; its Init initialises the analytics wrapper.

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "engine/platform/SdkProperties.h"
#include "hospital/DepartmentType.h"
#include "progression/RandMissionType.h"
#include "services/TAEventType.h"
#include "services/UserDataType.h"
#include "services/VideoEventType.h"

class ThirdPartTAEventTool final : public Strake::Common::Singleton<ThirdPartTAEventTool> {
  public:
    void Init() override;

    // Adds language, PlayerMoney and RunTime where the set has no such key yet (the caller's set
    // is changed), then sends the event for the default app.
    void Track(TAEventType key, engine::SdkProperties& properties);

    void RegisterEvent();
    void StartLoading();
    // get_SignInReward or get_SlotGetReward; the amount is also added to the user's diamonds.
    void GetDiamondEvent(DiamondEventType get_diamond_name, int32_t get_diamond_mount);
    // buy_Wheel; the amount is also taken from the user's diamonds.
    void DiamondEvent(DiamondEventType diamondEventType, int32_t diamond_mount);
    void SignInEvent();
    void OfflineRewardEvent();
    void OnlineRewardEvent();
    void UnlockDepartEvent(const std::string& depart);
    void UpgradeDepartEvent(const std::string& depart, const std::string& furniture);
    void UnlockFurnitureEvent(DepartmentType departType, int32_t furnitureType);
    void UpgradeFurnitureEvent(DepartmentType departType, int32_t furnitureType, int32_t level);
    void RecruitStaffEvent(DepartmentType departType, const std::string& staffId);
    void UpgradeStaffEvent(DepartmentType departType, const std::string& staffId, int32_t level);
    void PayInitEvent(const std::string& order_id, float pay_amount, bool is_first_pay,
                      const std::string& item_id);
    // Also adds the amount to the user's paid sum.
    void PayFinishEvent(const std::string& order_id, float pay_amount, bool is_first_pay,
                        const std::string& item_id);
    // Records game time now as the start of that guide id (replacing an earlier one).
    void GuideStartEvent(const std::string& guideID);
    // guide_duration: game seconds since the id's recorded start to 2 decimals, 0 without one.
    void GuideFinishEvent(const std::string& guideID);
    void StartVideoEvent(VideoEventType videoEventType);
    void EndVideoEvent(VideoEventType videoEventType);
    void BounceVideo(VideoEventType videoEventType);
    // mission_today / mission_week with taskID, mission_tresure_today / mission_tresure_week with
    // boxID.
    void MissionEvent(TAEventType taEventType, MissionEventType missionEvent, const std::string& id);
    void RandMissionRewardEvent(RandMissionType missionType, int32_t money, int32_t Diamond);
    // trophy_unlock or trophy_reward.
    void TrophyEvent(TAEventType taEventType, const std::string& trophy, int32_t level);
    void LevelUpEvent(int32_t level);

    // User properties {type's name: value, "gameRunTime": the player's play seconds}.
    void SetUserData(UserDataType userDataType, const engine::Value& value);
    // Adds to a numeric user property.
    void UserDataAdd(UserDataType userDataType, float data);
    // The analytics SDK's device id.
    std::string GetDeviceId() const;

    // Game seconds at which each guide id's start was reported; never cleared.
    engine::Dictionary<std::string, float> GuideStartTime;
};
