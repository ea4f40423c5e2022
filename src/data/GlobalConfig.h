#pragma once
// The game-wide tuning constants. Every value is fixed at construction; readers read the fields of the one
// instance when they need them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Config {

class GlobalConfig {
  public:
    static const GlobalConfig& getInstace() {
        if (!_inst) _inst.reset(new GlobalConfig());
        return *_inst;
    }

    // Advertisements, shop, presents and build speed-ups
    int32_t GetOffLineConsumeDiamond = 5;
    int32_t SpinConsumeDiamond = 5;
    float FreeUpGradeGunTime = 120.0f;
    float WaitingUITime = 5.0f;
    int32_t Score_Level = 7;
    int32_t Score_SpacingLevel = 5;
    std::vector<int32_t> Score_Award = {100000, 0, 15, 2};
    int32_t StartInterstitialAdLevel = 10;
    int32_t StartInterstitialAdLevel_trad = 10;
    int32_t StartInterstitialAdLevel_jp = 20;
    int32_t StartInterstitialAdLevel_kr = 20;
    int32_t SpaceInterstitialAdLevel = 5;
    int32_t SpaceInterstitialAdLevel_trad = 5;
    int32_t SpaceInterstitialAdLevel_jp = 5;
    int32_t SpaceInterstitialAdLevel_kr = 5;
    std::vector<std::string> SpaceProtection = {"jp", "kr"};
    int32_t SpaceProtectionCloseLevel = 11;
    int32_t SpaceShopAdLevel = 10;
    int32_t SpaceShopAdLevel_trad = 10;
    int32_t SpaceShopAdLevel_jp = 10;
    int32_t SpaceShopAdLevel_kr = 10;
    int32_t Present_Startlevel = 10;
    int32_t Present_leaplevel = 7;
    int32_t Present_boughtlevel = 50;
    int32_t Present_first = 3;
    int32_t Present_value_missionfirst = 10;
    int32_t Present_value_combinefirst = 10;
    int32_t Present_value_missionleap = 20;
    int32_t Present_value_combineleap = 5;
    int32_t Battlepass_expprice = 10;
    int32_t Battlepass_timelimit = 672;
    int32_t battlepass_activelevel = 5;
    int32_t cat_diamond_level = 20;
    int32_t cat_diamond_max = 200;
    int32_t Video_CD = 60;
    int32_t Accelate_building_diamond = 5;
    int32_t Accelate_building_diamond_time = 20;
    int32_t Accelate_building_video_time = 20;

    // Trash and leaving patients
    int32_t Unlock_trash = 1;
    float Trash_rate = 0.25f;
    float Patient_leave_rate = 0.03f;
    int32_t Trash_limit = 8;
    int32_t Trash_offline_begin = 5;
    int32_t Trash_offline_hour = 1;

    // Bone and node paths of models
    std::string RoleLeftHandPath =
        "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 L Clavicle/Bip001 L "
        "UpperArm/Bip001 L Forearm/Bip001 L Hand";
    std::string RoleRightHandPath =
        "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 R Clavicle/Bip001 R "
        "UpperArm/Bip001 R Forearm/Bip001 R Hand";
    std::string RoleHeadPath = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head";
    std::string RoleSpinePath = "Bip001/Bip001 Pelvis/Bip001 Spine";
    std::string CarWheelPath = "Wheel_FR,Wheel_FL,Wheel_BR,Wheel_BL";
    std::vector<std::string> Gates_title_node = {"damen02_logo", "Emergency_damen"};

    // Rating (the `Comment_` constants) and offline effects
    int32_t Comment_basicmount = 5000;
    int32_t Comment_reduce_offlinetime = 20;
    int32_t Comment_reduce_offlinemount = -100;
    int32_t Comment_reduce_offlinelimit = 5000;
    int32_t Offline_bonus_patient_leap = 5;
    int32_t Offline_bonus_patient_limit = 30;
    int32_t Offline_bonus_patient_minium = 2;
    int32_t Comment_cure_failrate = 6;
    int32_t Comment_cure_deathrate = 60;
    int32_t Comment_cure_failreduce = -600;
    int32_t Comment_cure_deathreduce = -1000;
    int32_t Comment_cure_successplus = 100;
    int32_t Comment_action_talk_plusrate = 2;
    int32_t Comment_action_talk_plusmount = 100;
    int32_t Comment_action_drink_plusrate = 2;
    int32_t Comment_action_drink_plusmount = 100;
    int32_t Comment_action_sit_plusrate = 2;
    int32_t Comment_action_sit_plusmount = 100;
    int32_t Comment_action_toilet_plusrate = 2;
    int32_t Comment_action_toilet_plusmount = 100;
    int32_t Comment_action_reducerate = 3;
    int32_t Comment_action_reducemount = -100;
    int32_t Comment_broken_redecetime = 5;
    int32_t Comment_broken_redecemount = -100;

    // Cleanliness (the `Hygienism_` constants)
    int32_t Hygienism_basicmount = 5000;
    int32_t Hygienism_reduce_offlinetime = 10;
    int32_t Hygienism_reduce_offlinemount = -100;
    int32_t Hygienism_reduce_offlinelimit = 5000;
    int32_t Hygienism_trash_reducemount = -1000;
    int32_t Hygienism_trash_reducetime = 20;
    int32_t Hygienism_trash_reducetimemount = -200;
    int32_t Hygienism_trash_reducetime_mountchange = -2;
    int32_t Hygienism_trash_clean = 1000;
    int32_t Hygienism_trash_actionmount = 200;
    int32_t Hygienism_comment_goodlimit = 8000;
    int32_t Hygienism_comment_goodmount = 5;
    int32_t Hygienism_comment_badlimit = 3000;
    int32_t Hygienism_comment_badmount = -400;
    int32_t Hygienism_comment_badrate = 15;

    // Departments and treatment times
    int32_t Department_Error = 2;
    float Department_Fix_Time = 30.0f;
    int32_t Department_comment_reduce = -100;
    int32_t Department_leaptime = 5;
    int32_t CD_poster = 7;
    int32_t CD_admit = 5;
    int32_t CD_diagnose = 4;
    int32_t CD_cure = 6;
    int32_t Guide_DepartmentError_PatientCount = 50;
    int32_t Machine_income = 50;

    // Cars, ghosts, emergency, dining and rest
    int32_t Car_Guide = 8;
    int32_t Car_cd = 10;
    float Car_money = 1.5f;
    int32_t Car_limit = 5;
    int32_t Ghost_cd = 3;
    int32_t Ghost_guidecd = 30;
    int32_t Ghost_dizzy_time = 2;
    int32_t Ghost_inv_time = 5;
    int32_t Emer_Guide = 3;
    int32_t Emer_CD = 10;
    int32_t Emer_cure_cd = 15;
    int32_t Emer_cure_earning = 1;
    int32_t Dining_earning = 200;
    int32_t Dining_cookingcd = 4;
    int32_t Dining_eatcd = 4;
    int32_t Rest_roomlimit = 4;
    float Rest_CD = 10.0f;
    int32_t Rest_enery_cure = 5;
    int32_t Rest_enery_ghost = 10;
    int32_t Rest_enery_trash = 10;
    int32_t Rest_enery_cook = 5;
    int32_t Rest_enery_serve = 5;
    int32_t Rest_enery_patrol = 10;
    int32_t Rest_reduce_ghost = 70;
    int32_t Rest_recovery_toilet = 70;
    int32_t RestAddComment = 30;
    int32_t RestAddMoney = 200;
    float RestAddMoneyProbability = 30.0f;

    // Fights, spies and the grim reaper
    int32_t Fight_rate = 3;
    int32_t Fight_argue_time = 5;
    int32_t Fight_punch_turn = 5;
    int32_t Fight_dead_rate = 50;
    int32_t Fight_secure_interupt_punchrate = 10;
    int32_t Unlock_spy_department = 7;
    int32_t Unlock_spy_cure = 5;
    int32_t Spy_rate = 2;
    int32_t Spy_clean_baserate = 50;
    int32_t Spy_comment_baserate = 50;
    int32_t Spy_standard_mount = 10;
    int32_t Spy_each_rate = 1;
    int32_t Spy_destroy_time = 12;
    int32_t Spy_destroy_trash_weight = 500;
    int32_t Spy_destroy_hit_weight = 50;
    int32_t Spy_destroy_talk_weight = 300;
    int32_t Spy_time = 120;
    int32_t Spy_limit = 1;
    int32_t Spy_destroy_limit = 8;
    int32_t Unlock_death_department = 8;
    int32_t Unlock_death_cure = 5;
    int32_t Death_rate = 3;
    int32_t Death_standard_mount = 10;
    int32_t Death_each_rate = 1;
    int32_t Death_kill_time = 10;
    int32_t Death_kill_limit = 3;
    int32_t Death_time = 120;
    int32_t Death_limit = 1;

    // Tutorial thresholds
    int32_t Guide_ward_cure = 35;
    int32_t Guide_restroom_cure = 5;
    int32_t Guide_unlockarea_cure = 30;

  private:
    GlobalConfig() = default;

    inline static std::unique_ptr<GlobalConfig> _inst;
};

}  // namespace Config
