/*
 * Checks the parts of the record that move as the game goes on: level and experience, level
 * rewards, happiness, cleanliness, stars, timed boosts, settings, guide steps and the state of
 * hospitals. Cases often write a starting value straight into the record through GetData, then
 * call the manager's method and compare both the new value and the events sent. Delayed toasts are
 * reached by stepping game time, and boost ends by moving the test clock. The currency events are
 * not listened to here.
 */
#include <gtest/gtest.h>

#include "core/HospitalMgr.h"
#include "core/LevelMgr.h"
#include "core/player/PlayerFixture.h"
#include "data/LevelConfig.h"
#include "engine/base/Log.h"
#include "hospital/DepartmentDataMgr.h"
#include "localisation/LanguageMgr.h"

namespace {

// What a toast of this key shows in the current language.
std::string Text(const std::string& key) {
    return LanguageMgr::GetInstance().GetLanguageText(key);
}

using engine::log::Level;

class PlayerProgressTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player().InitOrLoadData();
    }
};

TEST_F(PlayerProgressTest, LevelUpIsAnnouncedBeforeTheExperience) {
    Listen({GameEvent::PlayerLevelUp, GameEvent::ExpChanged});
    // 25 - 10 leaves 15, which is already enough for level 3, but that level waits for the next
    // call: 15 + 1 - 15 = 1. ExpChanged carries the amount gained, not what is left after the
    // level.
    player().AddExp(25);  // level 2 needs 10
    EXPECT_EQ(player().GetLevel(), 2);
    EXPECT_EQ(player().GetData().playerExp, 15);
    player().AddExp(1);  // level 3 needs 15: at most one level per call
    EXPECT_EQ(player().GetLevel(), 3);
    EXPECT_EQ(player().GetData().playerExp, 1);
    // Gaining nothing sends no event: the list below ends with the gain of 1.
    player().AddExp(0);
    EXPECT_EQ(events, (std::vector<std::string>{"PlayerLevelUp [2]", "ExpChanged [25]", "PlayerLevelUp [3]",
                                                "ExpChanged [1]"}));

    events.clear();
    // Written directly, so reaching the top sends no events of its own and the list stays empty
    // unless AddExp adds to it.
    player().GetData().playerLv = LevelMgr::GetInstance().GetMaxLevel();
    player().AddExp(1000);
    EXPECT_TRUE(events.empty()) << "the highest level gains nothing";
}

TEST_F(PlayerProgressTest, LevelTableQueries) {
    const LevelMgr& levels = LevelMgr::GetInstance();
    const int32_t max = levels.GetMaxLevel();
    EXPECT_EQ(max, Config::LevelConfig::getInstace().GetRowNum());
    // The first level costs nothing to reach, and a level past the table also answers 0, so 0
    // alone does not tell the two apart.
    EXPECT_EQ(levels.GetLevelUpExp(1), 0);
    EXPECT_EQ(levels.GetLevelUpExp(max), Config::LevelConfig::getInstace().getCell(max)->exp());
    EXPECT_EQ(levels.GetLevelUpExp(max + 1), 0);
    EXPECT_EQ(levels.GetLevelConfigCell(0), nullptr);
    EXPECT_EQ(levels.GetLevelConfigCell(max + 1), nullptr);
    EXPECT_EQ(levels.GetRankLevelCondition(1), 1);
    EXPECT_EQ(levels.GetRankLevelCondition(2), 5);
    // An unknown rank answers -1, which cannot be mistaken for a real level condition.
    EXPECT_EQ(levels.GetRankLevelCondition(99), -1);
    EXPECT_EQ(levels.GetRankLevel(), 1);
    EXPECT_FALSE(levels.IsMaxRankLevel());
}

TEST_F(PlayerProgressTest, LevelUpRewardArrivesInSteps) {
    LevelMgr& levels = LevelMgr::GetInstance();
    levels.ClaimLevelUpReward(2);  // gold and one diamond
    EXPECT_TRUE(engine::log::Contains(Level::Info, "toast: " + Text("h_item_01") + " x "));
    // The diamond is credited at once; only its toast is held back. A caller must not take the
    // toast as the moment of the grant.
    EXPECT_EQ(player().Diamond(), 1);
    EXPECT_FALSE(engine::log::Contains(Level::Info, "toast: " + Text("h_item_02") + " x 1"));
    // Slightly more than the 1 s delay, so the check does not hang on the exact frame at which the
    // delay ends.
    StepSeconds(1.05);
    EXPECT_TRUE(engine::log::Contains(Level::Info, "toast: " + Text("h_item_02") + " x 1"))
        << "the diamond toast comes 1 s later";

    ClearLog();
    levels.ClaimLevelUpReward(3);  // gold and five patients
    EXPECT_FALSE(engine::log::Contains(Level::Info, "toast: " + Text("h_item_08")));
    StepSeconds(1.05);
    EXPECT_TRUE(engine::log::Contains(Level::Info, "toast: " + Text("h_item_08") + " x 5"))
        << "the item comes after the gold toast";

    ClearLog();
    levels.ClaimLevelUpReward(0);
    // Steps well past the 1 s delay, so a toast that was merely late would be caught as well.
    StepSeconds(3);
    EXPECT_FALSE(engine::log::Contains(Level::Info, "toast:"));
}

// One AddHappy call: the value before, the amount asked for, the value after, the return value and
// the events. The return value is kept apart from the change, since the two differ at the limits.
struct HappyCase {
    int32_t start;
    int32_t amount;
    int32_t end;
    int32_t returned;
    std::vector<std::string> events;
};

TEST_F(PlayerProgressTest, HappinessStaysWithinItsLimits) {
    // In the first row 9900 + 300 stops at 10000: the event holds the applied change, 100, and the
    // old value, 9900, while the call returns the 300 asked for. At the top, or with 0, nothing
    // changes and no event is sent. The last row does the same at the bottom: 100 - 500 stops at
    // 0.
    const HappyCase cases[] = {
        {9900, 300, 10000, 300, {"HappyChanged [100, 9900]"}},
        {10000, 300, 10000, 300, {}},
        {5000, 0, 5000, 0, {}},
        {100, -500, 0, -500, {"HappyChanged [-100, 100]"}},
    };
    Listen({GameEvent::HappyChanged});
    for (const HappyCase& c : cases) {
        events.clear();
        player().GetData().happy = c.start;
        EXPECT_EQ(player().AddHappy(c.amount, DepartmentType::Poor), c.returned)
            << c.start << " + " << c.amount;
        EXPECT_EQ(player().GetData().happy, c.end) << c.start << " + " << c.amount;
        EXPECT_EQ(events, c.events) << c.start << " + " << c.amount;
    }

    events.clear();
    player().GetData().happy = 3200;
    // 3200 - 500 would be 2700, below the floor of 3000 passed in, so only 200 is taken. The
    // second call starts on the floor, so it changes nothing and sends nothing.
    player().MinusHappy(500, 3000);
    player().MinusHappy(500, 3000);
    EXPECT_EQ(player().GetData().happy, 3000);
    EXPECT_EQ(events, (std::vector<std::string>{"HappyChanged [-200, 3200]"}));
}

TEST_F(PlayerProgressTest, CleanlinessAndStars) {
    Listen({GameEvent::CleanChanged, GameEvent::StarChanged});
    player().GetData().clean = 4000;
    // With cleanliness a decrease of 0 still sends an event, unlike a happiness change of 0.
    player().MinusClean(0, 0);
    player().GetData().clean = 9950;
    // The first call goes from 9950 to the cap of 10000 and announces the 100 asked for. The
    // second finds the cap reached and sends nothing. MinusClean below announces what it really
    // took: 10000 down to the floor of 9800 is -200.
    player().AddClean(100);
    player().AddClean(100);
    EXPECT_EQ(player().GetData().clean, 10000);
    player().MinusClean(300, 9800);
    EXPECT_EQ(player().GetData().clean, 9800);

    player().HospitalAllData().Star = 3;
    // Three stars are the most, so one more leaves 3. The three star calls here send two events
    // between them.
    EXPECT_EQ(player().AddStar(1), 3);
    player().ResetStarAndDebufCount();
    EXPECT_EQ(player().AddStar(2), 2);
    EXPECT_EQ(events,
              (std::vector<std::string>{"CleanChanged [0]", "CleanChanged [100]", "CleanChanged [-200]",
                                        "StarChanged [0]", "StarChanged [2]"}));
    player().AddReduceRevenuesCount();
    EXPECT_EQ(player().GetReduceRevenuesCount(), 1);
}

TEST_F(PlayerProgressTest, BoostsExtendTheirAbsoluteEnd) {
    // With local time and UTC 8 h apart, an end computed from the wrong one would miss the
    // expected ticks by 8 h instead of matching by chance.
    clock().SetOffset(engine::TimeSpan(8, 0, 0));  // local time is 8 h ahead
    Listen({GameEvent::StartAutoClick, GameEvent::StopAutoClick, GameEvent::StartReduceRevenues});
    // Reads the clock at each call, so the expected values follow the clock when it is advanced
    // below.
    const auto now = [] { return engine::DateTime::Now(); };
    const int64_t minute = engine::TimeSpan::TicksPerMinute;

    // An end 10 minutes ahead plus the 30 bought gives 40 minutes from now.
    player().EventRevenuesInfo().AutoClickTime = now().Ticks() + 10 * minute;
    player().AddAutoClick(30);
    EXPECT_EQ(player().GetAutoClickLeftTime(), now().Ticks() + 40 * minute)
        << "bought time adds to a running end";

    // One hour on, the end that lay 40 minutes ahead is 20 minutes in the past. Adding 30 to it
    // would leave only 10 minutes, so the boost has to count from now.
    clock().Advance(engine::TimeSpan(1, 0, 0));
    player().AddAutoClick(30);
    EXPECT_EQ(player().GetAutoClickLeftTime(), now().Ticks() + 30 * minute)
        << "an ended boost starts from now";
    EXPECT_EQ(player().GetAutoClickLeftTime(),
              engine::DateTime::UtcNow().Ticks() + 8 * 60 * minute + 30 * minute)
        << "local ticks";

    player().StopAutoClick();
    EXPECT_EQ(player().GetAutoClickLeftTime(), 0);
    // The length is in minutes and may be a fraction: 1.5 is 90 seconds.
    player().AddReduceRevenues(1.5f);
    EXPECT_EQ(player().GetData().EventRevenuesInfo->ReduceRevenuesTime,
              now().Ticks() + 90 * engine::TimeSpan::TicksPerSecond);
    EXPECT_EQ(player().GetData().achieve.allAchieve->At(HistoryType::ReduceRevenueBuff), 1);
    player().AddEventRevenuesInfo(5, GameEventType::AddMoney);  // not a boost: nothing stored
    EXPECT_EQ(events, (std::vector<std::string>{"StartAutoClick []", "StartAutoClick []", "StopAutoClick []",
                                                "StartReduceRevenues []"}));
}

TEST_F(PlayerProgressTest, SettingsAndGuides) {
    // The volume is capped at 1, and one call sets sound and music alike, which is why the two
    // checks read different fields.
    player().SetVolume(1.7f);
    EXPECT_EQ(player().GetData().setting.soundVol, 1.0f);
    player().SetVolume(0.25f);
    EXPECT_EQ(player().GetData().setting.musicVol, 0.25f);
    EXPECT_TRUE(player().IsSoundEnabled());
    EXPECT_TRUE(player().IsNewPlayer());
    EXPECT_FALSE(player().IsInGuide());
    player().GetData().guide = GuideType::CleanTrash;
    EXPECT_TRUE(player().IsInGuide());
    EXPECT_TRUE(player().IsInGuideSetp(GuideType::CleanTrash));
}

TEST_F(PlayerProgressTest, HospitalStates) {
    const HospitalMgr& hospitals = HospitalMgr::GetInstance();
    // Ownership is read from whether the department map exists: without it the hospital can be
    // unlocked, and an empty map is enough to make it owned.
    EXPECT_EQ(hospitals.GetHospitalState(1), HospitalMgr::kCanUnlock) << "hospital 1 needs no department";
    auto& departments = player().HospitalAllData().DepartmentDataDic.emplace();
    EXPECT_EQ(hospitals.GetHospitalState(1), HospitalMgr::kOwned);
    EXPECT_EQ(hospitals.GetHospitalState(2), HospitalMgr::kLocked);
    // Hospital 2 is offered once 12 departments of hospital 1 are open.
    auto& areas = player().HospitalAllData().RegionDataDic.emplace();
    for (int32_t area = 1; area <= 4; ++area)
        areas[area].IsUnLock = true;
    DepartmentDataMgr::GetInstance().DepartmentTypeCellInit();
    const std::vector<DepartmentType> types = DepartmentDataMgr::GetInstance().GetAllDepartmentTypes();
    // An ASSERT, because index 11 is used below and would run past a shorter list.
    ASSERT_GE(types.size(), 12u);
    // Indexes 0 to 10 are open, which is 11 departments, one short of the 12 needed. Opening index
    // 11 afterwards tests the limit from both sides.
    for (size_t i = 0; i < types.size(); ++i)
        departments.Find(types[i])->UnLock = i < 11;
    EXPECT_EQ(hospitals.GetHospitalState(2), HospitalMgr::kLocked) << "11 open";
    departments.Find(types[11])->UnLock = true;
    EXPECT_EQ(hospitals.GetHospitalState(2), HospitalMgr::kCanUnlock);
    EXPECT_EQ(hospitals.GetHospitalState(3), HospitalMgr::kLocked) << "no such hospital";
}

}  // namespace
