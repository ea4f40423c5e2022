#pragma once
// The game-wide constants. The first group are switches and values the game may change while it
// runs (GameDefine::Current().EnableGuideStep); the rest are fixed. Distances are in scene units,
// times in seconds unless stated.

#include <cstdint>
#include <string_view>

#include "core/Singleton.h"
#include "engine/base/Math.h"

class GameDefine {
  public:
    // ---- switches and values the game may change while it runs ---------------------------------
    // One manager holds them, so that a reset brings every one back to its first value.
    struct Switches : Strake::Common::Singleton<Switches> {
        void Init() override {}

        // The tutorial is on; it also makes the very first patient the guided one.
        bool EnableGuideStep = true;
        bool EnableSubscribe = true;
        // There is no diamond shop: a purchase short of diamonds shows "Diamonds_insufficient"
        // only while this is false.
        bool EnableDiamondShop = false;
        bool Only_Support_TTAds = false;
        int32_t SlotCost = 5;
        int32_t SpeedUpCureCost = 5;  // diamonds
        int32_t SlotActItemNum = 30;
        int32_t SlotActionTime = 5;
        // A chat between two characters lasts a random time in this range.
        engine::Vector2 ChatTime{10, 25};
        engine::Color GrayColor{127.0f / 255.0f, 140.0f / 255.0f, 141.0f / 255.0f, 1.0f};
    };
    static Switches& Current() { return Switches::GetInstance(); }

    // ---- fixed ---------------------------------------------------------------------------------
    // The store application's package, the target of store links.
    static constexpr std::string_view GooglePlayPackName = "com.android.vending";
    static constexpr std::string_view PlayerDataES3Name = "PlayerData";  // the save-store key
    static constexpr std::string_view AnimatorParameterName = "Action";
    static constexpr bool EnableThinkingAnalytics = true;
    static constexpr bool Only_Support_MopubAds = true;
    static constexpr bool EnableAppsFlyer = true;

    static constexpr int32_t Minute = 60;
    static constexpr int32_t Hour = 3600;
    static constexpr int32_t Day = 86400;
    static constexpr int32_t Week = 604800;

    static constexpr int32_t CurePaientExp = 1;  // experience per cured patient
    static constexpr int32_t MaxLogEventNum = 20;
    static constexpr int32_t MinOfflineRewardTime = 10;   // minutes away before offline earnings
    static constexpr int32_t MaxOfflineRewardTime = 180;  // minutes counted at most
    static constexpr int32_t OfflineUnitTime = 4;         // minutes per offline pay unit
    static constexpr int32_t MaxShowEventCount = 3;
    static constexpr int32_t MaxStarCount = 3;
    static constexpr int32_t SpeedCureBuffTime = 1;
    static constexpr int32_t BtnSpeedCureBuffTime = 5;
    static constexpr int32_t MaxBtnSpeedCureBuffTime = 12;
    static constexpr int32_t ReduceRevenuesBuffTime = 1;
    static constexpr float ArriveDistance = 0.15f;
    static constexpr int32_t AddRolePromotCount = 3;
    static constexpr float CreateRoleInterval = 0.6f;  // the character registry's creation tick
    static constexpr int32_t CarResCount = 12;         // car templates car_low_01 .. car_low_12
    static constexpr int32_t MaxIdleQueueLenght = 3;
    // Patients created in a department before rare patients may come.
    static constexpr int32_t StartCreatSpecialPatientCount = 50;
    static constexpr float openDoorTime = 0.2f;
    static constexpr float GetDownCarDistance = 1.3f;
    static constexpr float BackCarDistance = 3.5f;
    static constexpr float BackCarSpeed = 1.5f;
    static constexpr float PassPathDistance = 6.0f;
    static constexpr float DOLocalRotateSpeed = 150.0f;
    static constexpr float CurePathDistance = 0.3f;
    static constexpr float ChatDistance = 2.0f;
    static constexpr float MaxQueueDistance = 1.0f;
    static constexpr float RoleTitleOffset = 1.5f;
    static constexpr float CleanerSweepTime = 5.1f;
    static constexpr int32_t CureDeviceCount = 3;
    static constexpr float GetPatientMoneyTime = 10.0f;  // before a dropped coin collects itself
    static constexpr float CureTime = 5.0f;
    static constexpr std::string_view RedText = "<color=#ff0000ff>{0}</color>";
    static constexpr int32_t DepartmentFixCleanerMaxCount = 3;
    static constexpr int32_t MaxClean = 10000;  // the rating cap
    static constexpr float InHospitalTime = 8.0f;
    static constexpr float RecoveryTime = 8.0f;
    static constexpr float CarWheelSpeed = 500.0f;
};
