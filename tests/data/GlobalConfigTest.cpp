/*
 * Checks the single object of global tuning values against the numbers and texts the game is
 * balanced on. The fields are read directly through one shared instance, with no key lookup and no
 * order of calls to keep. Most checks are tables of name, actual and expected value, so a failure
 * names the field. The rest guard what a bare number does not show: type, scale, sign and the
 * separators inside paths.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "data/GlobalConfig.h"

namespace {

using Config::GlobalConfig;

TEST(GlobalConfigTest, OneInstance) {
    // Comparing addresses shows that two calls give the same object, not two equal ones.
    EXPECT_EQ(&GlobalConfig::getInstace(), &GlobalConfig::getInstace());
}

TEST(GlobalConfigTest, ArraysHoldTheirElementsInOrder) {
    const GlobalConfig& g = GlobalConfig::getInstace();
    // Elements have no names, so a reader can only tell them apart by position; swapping two would
    // change their meaning without changing the size.
    EXPECT_EQ(g.Score_Award, (std::vector<int32_t>{100000, 0, 15, 2}));
    EXPECT_EQ(g.SpaceProtection, (std::vector<std::string>{"jp", "kr"}));
    EXPECT_EQ(g.Gates_title_node, (std::vector<std::string>{"damen02_logo", "Emergency_damen"}));
}

TEST(GlobalConfigTest, RatesKeepTheirScale) {
    const GlobalConfig& g = GlobalConfig::getInstace();
    // The types are fixed at compile time because the comparisons below cannot tell: an integer 30
    // would pass as 30.0f, yet an integer field could not hold a later 30.5.
    static_assert(std::is_same_v<decltype(g.Trash_rate), float>);
    static_assert(std::is_same_v<decltype(g.RestAddMoneyProbability), float>);
    static_assert(std::is_same_v<decltype(g.Car_money), float>);
    // Two scales live side by side. A fraction of 0.25 times 100 gives 25 percent, while 30.0 is a
    // percent already and would become 3000 if scaled the same way.
    EXPECT_FLOAT_EQ(g.Trash_rate, 0.25f) << "a fraction the readers scale by 100";
    EXPECT_FLOAT_EQ(g.Patient_leave_rate, 0.03f);
    EXPECT_FLOAT_EQ(g.RestAddMoneyProbability, 30.0f) << "already a percent";
    EXPECT_FLOAT_EQ(g.Car_money, 1.5f);
    EXPECT_FLOAT_EQ(g.Department_Fix_Time, 30.0f);
    EXPECT_FLOAT_EQ(g.Rest_CD, 10.0f);
    EXPECT_FLOAT_EQ(g.WaitingUITime, 5.0f);
}

TEST(GlobalConfigTest, PenaltiesAreStoredNegative) {
    // The sign is part of the value: adding -600 to a total lowers it by 600, and subtracting it
    // would raise it.
    const GlobalConfig& g = GlobalConfig::getInstace();
    // The name is carried along only for the failure message, since the value alone would not say
    // which field is wrong.
    const struct {
        const char* name;
        int32_t value;
        int32_t expected;
    } cases[] = {
        {"Comment_reduce_offlinemount", g.Comment_reduce_offlinemount, -100},
        {"Comment_cure_failreduce", g.Comment_cure_failreduce, -600},
        {"Comment_cure_deathreduce", g.Comment_cure_deathreduce, -1000},
        {"Comment_action_reducemount", g.Comment_action_reducemount, -100},
        {"Comment_broken_redecemount", g.Comment_broken_redecemount, -100},
        {"Hygienism_reduce_offlinemount", g.Hygienism_reduce_offlinemount, -100},
        {"Hygienism_trash_reducemount", g.Hygienism_trash_reducemount, -1000},
        {"Hygienism_trash_reducetimemount", g.Hygienism_trash_reducetimemount, -200},
        {"Hygienism_trash_reducetime_mountchange", g.Hygienism_trash_reducetime_mountchange, -2},
        {"Hygienism_comment_badmount", g.Hygienism_comment_badmount, -400},
        {"Department_comment_reduce", g.Department_comment_reduce, -100},
    };
    // EXPECT goes on after a mismatch, so one run lists all wrong fields.
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST(GlobalConfigTest, TuningValuesTheRulesRead) {
    const GlobalConfig& g = GlobalConfig::getInstace();
    // Brace initialisation refuses narrowing, so a field changed from an integer to a float would
    // stop this table compiling instead of being cut to a whole number.
    const struct {
        const char* name;
        int32_t value;
        int32_t expected;
    } cases[] = {
        {"Video_CD", g.Video_CD, 60},
        {"Accelate_building_diamond", g.Accelate_building_diamond, 5},
        {"Accelate_building_diamond_time", g.Accelate_building_diamond_time, 20},
        {"Trash_limit", g.Trash_limit, 8},
        {"Comment_reduce_offlinelimit", g.Comment_reduce_offlinelimit, 5000},
        {"Offline_bonus_patient_minium", g.Offline_bonus_patient_minium, 2},
        {"Offline_bonus_patient_limit", g.Offline_bonus_patient_limit, 30},
        {"Comment_cure_failrate", g.Comment_cure_failrate, 6},
        {"Comment_cure_deathrate", g.Comment_cure_deathrate, 60},
        {"Hygienism_comment_goodlimit", g.Hygienism_comment_goodlimit, 8000},
        {"Hygienism_comment_badlimit", g.Hygienism_comment_badlimit, 3000},
        {"CD_poster", g.CD_poster, 7},
        {"CD_admit", g.CD_admit, 5},
        {"CD_cure", g.CD_cure, 6},
        {"Guide_DepartmentError_PatientCount", g.Guide_DepartmentError_PatientCount, 50},
        {"Machine_income", g.Machine_income, 50},
        {"Car_cd", g.Car_cd, 10},
        {"Ghost_guidecd", g.Ghost_guidecd, 30},
        {"Emer_CD", g.Emer_CD, 10},
        {"Rest_roomlimit", g.Rest_roomlimit, 4},
        {"RestAddComment", g.RestAddComment, 30},
        {"RestAddMoney", g.RestAddMoney, 200},
        {"Spy_destroy_trash_weight", g.Spy_destroy_trash_weight, 500},
        {"Spy_destroy_hit_weight", g.Spy_destroy_hit_weight, 50},
        {"Spy_destroy_talk_weight", g.Spy_destroy_talk_weight, 300},
        {"Spy_time", g.Spy_time, 120},
        {"Death_kill_limit", g.Death_kill_limit, 3},
        {"Guide_restroom_cure", g.Guide_restroom_cure, 5},
        {"Guide_unlockarea_cure", g.Guide_unlockarea_cure, 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST(GlobalConfigTest, ModelPaths) {
    const GlobalConfig& g = GlobalConfig::getInstace();
    // Levels are parted by slashes and some names contain spaces, so a path must be split at the
    // slash alone.
    EXPECT_EQ(g.RoleHeadPath, "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head");
    // Adjacent literals join with nothing between them; the slash that ends the first piece keeps
    // "L Clavicle" and "L UpperArm" apart.
    EXPECT_EQ(g.RoleLeftHandPath,
              "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 L Clavicle/"
              "Bip001 L UpperArm/Bip001 L Forearm/Bip001 L Hand");
    // This is a list, not a path: four names parted by commas without spaces, so splitting at the
    // comma needs no trimming.
    EXPECT_EQ(g.CarWheelPath, "Wheel_FR,Wheel_FL,Wheel_BR,Wheel_BL");
}

}  // namespace
