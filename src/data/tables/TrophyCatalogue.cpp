/*
 * Holds the trophy data: which action each trophy counts, how many are needed at each level, and
 * what each level pays. Most count ladders are worked out at compile time from one base ladder or
 * from a formula in the level, and trophies with the same pace point at the same ladder. Rewards
 * depend on the level alone and so stand in a table of their own.
 */
#include "data/tables/TrophyCatalogue.h"

namespace Config::TrophyCatalogue {
namespace {

using D = DepartmentType;
using L = TrophyType;

// ---- count ladders (cond01 of levels 1 to 20) -------------------------------------------------------

// No closed form.
constexpr CountLadder kBase = {10,   40,   90,   160,  250,   400,   650,   1000,  1600,  2500,
                               3500, 4500, 6500, 9000, 11000, 13000, 17000, 22000, 26000, 34000};
// 20000 at level 1, then base x 1200.
constexpr CountLadder kMoney = {20000,    48000,    108000,   192000,   300000,   480000,  780000,
                                1200000,  1920000,  3000000,  4200000,  5400000,  7800000, 10800000,
                                13200000, 15600000, 20400000, 26400000, 31200000, 40800000};
// 4 and 10 at levels 1 and 2, then base / 5.
constexpr CountLadder kSignIn = {4,   10,  18,   32,   50,   80,   130,  200,  320,  500,
                                 700, 900, 1300, 1800, 2200, 2600, 3400, 4400, 5200, 6800};

// base x tenths / 10; every scaled count is whole.
constexpr CountLadder ScaledBase(int32_t tenths) {
    // Each base count is a multiple of 10, so the division leaves no remainder: 160 at level 4
    // with 4 tenths gives 160 x 4 / 10 = 64. A new base count should keep to that.
    CountLadder ladder{};
    for (int32_t i = 0; i < kLevels; ++i)
        ladder[i] = kBase[i] * tenths / 10;
    return ladder;
}

// Takes a rule that is given the level itself, counted from 1, and stores its result at index
// level - 1. The rule has to be usable at compile time, as the lambdas below are.
template <class Rule>
constexpr CountLadder ByLevel(Rule rule) {
    CountLadder ladder{};
    for (int32_t level = 1; level <= kLevels; ++level)
        ladder[level - 1] = rule(level);
    return ladder;
}

// Runs from 20 at level 1 to 68000 at level 20.
constexpr CountLadder kBaseX2 = ScaledBase(20);
// Runs from 30 to 102000. Every CurePatient trophy for a single department uses it, while the one
// for all departments uses the lower kBaseX2.
constexpr CountLadder kBaseX3 = ScaledBase(30);
// Runs from 6 to 20400.
constexpr CountLadder kBaseX06 = ScaledBase(6);
// Runs from 4 to 13600.
constexpr CountLadder kBaseX04 = ScaledBase(4);
// Runs from 2 to 21, one more per level.
constexpr CountLadder kLevelPlus1 = ByLevel([](int32_t level) { return level + 1; });
// Gives 2, 6, 10 and so on, up to 78 at level 20.
constexpr CountLadder k4LevelMinus2 = ByLevel([](int32_t level) { return 4 * level - 2; });
// Grows faster with each level: 1 x 6 = 6, 2 x 7 = 14, 3 x 8 = 24, up to 20 x 25 = 500.
constexpr CountLadder kLevelTimesLevelPlus5 = ByLevel([](int32_t level) { return level * (level + 5); });

// ---- trophies, in table order -----------------------------------------------------------------------

// n, logic, type, NN, icon, count ladder, designer note
constexpr Trophy kTrophies[] = {
    {1, L::CurePatient, D::All, "01", "trophy_001", &kBaseX2, "治疗病人"},
    {2, L::CurePatient, D::Poor, "16", "trophy_002", &kBaseX3, "治疗穷病病人"},
    {3, L::CurePatient, D::Phone, "17", "trophy_003", &kBaseX3, "治疗手机病病人"},
    {4, L::CurePatient, D::OCD, "18", "trophy_004", &kBaseX3, "治疗强迫症病人"},
    {5, L::CurePatient, D::CosPlay, "19", "trophy_005", &kBaseX3, "治疗二次元病人"},
    {6, L::CurePatient, D::BigHead, "20", "trophy_006", &kBaseX3, "治疗大头病病人"},
    {7, L::GoldMoney, D::All, "02", "trophy_007", &kMoney, "累计金币"},
    {8, L::FinishEvent, D::All, "04", "trophy_020", &kBase, "处理事件"},
    {9, L::SignIn, D::All, "05", "trophy_009", &kSignIn, "签到"},
    {10, L::EmployNurse, D::All, "07", "trophy_011", &kLevelPlus1, "雇佣护士"},
    {11, L::DailyMission, D::All, "09", "trophy_013", &kBaseX2, "每日任务"},
    {12, L::WeeklyMission, D::All, "10", "trophy_014", &kBase, "每周任务"},
    {13, L::DailyRewardBox, D::All, "11", "trophy_015", &kBaseX06, "每日任务宝箱"},
    {14, L::WeeklyRewardBox, D::All, "12", "trophy_016", &kBaseX04, "每周任务宝箱"},
    {15, L::SlotReward, D::All, "13", "trophy_017", &kBase, "老虎机"},
    {16, L::HidePatientTypeNum, D::All, "14", "trophy_018", &k4LevelMinus2, "变异病人种类"},
    {17, L::CureHidePatient, D::All, "15", "trophy_019", &kBaseX3, "治疗变异病人"},
    {18, L::CurePatient, D::Frog, "30", "trophy_026", &kBaseX3, "治疗青蛙病人"},
    {19, L::CurePatient, D::Zombie, "31", "trophy_027", &kBaseX3, "治疗僵尸病人"},
    {20, L::OnlineRewardBox, D::All, "28", "trophy_034", &kBase, "在线宝箱"},
    {21, L::WatchAd, D::All, "29", "trophy_031", &kBase, "观看广告"},
    {22, L::UnlockFurniture, D::All, "34", "c_lvup_32", &kLevelTimesLevelPlus5, "解锁装饰"},
    {23, L::UpgradeFurniture, D::All, "35", "c_lvup_33", &kBaseX06, "升级装饰"},
    {24, L::FixEquipment, D::All, "36", "kq_lvup_repair", &kLevelTimesLevelPlus5, "维修设备"},
    {25, L::CleanTrash, D::All, "37", "c_room_clean", &kBaseX06, "清理垃圾"},
    {26, L::CatchGhost, D::All, "38", "kq_lvup_ghost", &kLevelTimesLevelPlus5, "抓鬼"},
    {27, L::ClickCarAward, D::All, "39", "c_lvup_42", &kBase, "违停车辆"},
};

// ---- rarity and reward of each level ----------------------------------------------------------------

// level, rare, money, diamond
constexpr LevelReward kLevelRewards[] = {
    {1, 1, 600, -1},   {2, 1, 1000, -1},  {3, 2, 1700, -1},  {4, 2, 2200, -1},  {5, 2, 3000, -1},
    {6, 3, 4000, 1},   {7, 3, 5000, 1},   {8, 3, 6000, 1},   {9, 3, 7000, 1},   {10, 4, 8000, 1},
    {11, 4, 9000, 2},  {12, 4, 10000, 2}, {13, 4, 11000, 2}, {14, 4, 12000, 2}, {15, 5, 13000, 2},
    {16, 5, 14000, 2}, {17, 5, 15000, 2}, {18, 5, 16000, 2}, {19, 5, 17000, 2}, {20, 5, 18000, 2},
};

}  // namespace

// Rows stand in number order, trophy n at index n - 1. They point at ladders shared between
// trophies, so editing a ladder moves the goals of every trophy that uses it.
std::span<const Trophy> Trophies() {
    return kTrophies;
}
// Level n is at index n - 1. Diamonds are -1 for levels 1 to 5, 1 for levels 6 to 10 and 2 from
// level 11 on, while the money rises at every level, from 600 to 18000.
std::span<const LevelReward> LevelRewards() {
    return kLevelRewards;
}

}  // namespace Config::TrophyCatalogue
