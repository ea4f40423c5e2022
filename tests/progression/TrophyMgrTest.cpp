// The trophies: levels, targets and rarity from the table, what a count sends, the claims and what
// they pay, the game events each trophy counts, and the display order.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "characters/RoleMgr.h"
#include "characters/RoleType.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/player/PlayerFixture.h"
#include "data/MissionRewardConfig.h"
#include "data/MissionsConfig.h"
#include "data/PatientConfig.h"
#include "data/tables/StaffConfig.h"
#include "hospital/DepartmentType.h"
#include "progression/MissionType.h"
#include "progression/MissionsMgr.h"
#include "progression/RedDotType.h"
#include "progression/RewardType.h"
#include "progression/TrophyMgr.h"

namespace {

using engine::Value;

// Checks the trophy manager against the configuration tables: counts go in through
// AddTrophyCount() or game events, and levels, targets, payments and display order come out. A
// trophy's record in the player's data holds just a count and the highest paid level; the rest
// follows from these two and the table's level list. Tests can therefore write a record with Set()
// and question the manager at once. The player data is loaded and the manager created before
// events are sent. A trophy is named by a key of kind and department, with -1 for no single
// department, or by its place in the display order.
class TrophyMgrTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player().InitOrLoadData();
        // Called only to create the singleton, so that it is listening before a test sends
        // anything. The saturation test, for one, does not touch the manager before its event.
        trophies();
    }
    static TrophyMgr& trophies() { return TrophyMgr::GetInstance(); }
    // Makes a record when the key has none, so a test that asks whether a record exists must use
    // ContainsKey() instead.
    TrophyData& Saved(const std::string& key) { return player().GetTrophyData()[key]; }
    // The index is a place in the display order and holds only until the next sort, so look it up
    // by key again after one.
    static int32_t IndexOf(const std::string& key) { return trophies().GetTrophyIndex(key); }
    // Replaces the whole record and sends no event. With claimed left at 0, each completed level
    // is still to be paid.
    void Set(const std::string& key, int32_t count, int32_t claimed = 0) {
        Saved(key) = TrophyData{count, claimed};
    }
    int32_t Gold() { return player().GetData().gold; }
    int32_t Diamonds() { return player().GetData().diamond; }
};

TEST_F(TrophyMgrTest, TheTableMakesTwentySevenTrophiesOfTwentyLevels) {
    ASSERT_EQ(trophies().GetShowTrophyCount(), 27);
    const std::vector<std::string> keys = trophies().GetTrophyKeyList();
    EXPECT_EQ(keys.front(), "100_-1");
    EXPECT_EQ(keys[1], "100_1");
    EXPECT_EQ(keys.back(), "123_-1");
    for (const std::string& key : keys) {
        const TrophyItem* item = trophies().GetTrophyDictItem(key);
        ASSERT_NE(item, nullptr) << key;
        EXPECT_EQ(item->levelList.size(), 20u) << key;
    }
    const TrophyItem& cures = *trophies().GetTrophyDictItem("100_-1");
    EXPECT_EQ(cures.name, "h_trophy_name_01");
    EXPECT_EQ(cures.desc, "h_trophy_desc_01");
    EXPECT_EQ(cures.desc2, "h_trophy_bala_01");
    EXPECT_EQ(cures.levelList[19].condition, 68000);
    // Kinds the table leaves out, departments without a row of their own and the empty key are all
    // refused.
    for (const char* rowless : {"102_-1", "105_-1", "107_-1", "122_-1", "100_6", "114_3", ""})
        EXPECT_FALSE(trophies().IsValidTrophyItemKey(rowless)) << rowless;
    EXPECT_EQ(trophies().GetTrophyEventTypeString(cures), "CurePatient_All");
    EXPECT_EQ(trophies().GetTrophyEventTypeString(*trophies().GetTrophyDictItem("100_1")),
              "CurePatient_Poor");
    EXPECT_EQ(trophies().GetTrophyDictItem(27), nullptr);
    EXPECT_EQ(trophies().GetTrophyDictItem(-1), nullptr);
}

// Series A: 20, 80, 180, 320, 500 ... 52000 (level 19), 68000 (level 20).
TEST_F(TrophyMgrTest, LevelsTargetsAndRarityFollowTheCount) {
    // C is the number of levels whose target is met. L is the level being worked on, which is C +
    // 1 held at 20, but it stays 0 until level 1 is complete.
    struct Case {
        int32_t count;
        int32_t level;      // L
        int32_t completed;  // C
        bool max;
        int32_t target;
        int32_t percent;
        int32_t rare;          // of L
        int32_t completeRare;  // of C
    };
    // The percentage is the count over the current target, rounded down and held at 100: 319 of
    // 320 gives 99, 500 of 800 gives 62. The largest int32 count must also give 100, although
    // multiplying it by 100 in 32 bits would overflow.
    const Case cases[] = {
        {0, 0, 0, false, 20, 0, 0, 0},
        {19, 0, 0, false, 20, 95, 0, 0},
        {20, 2, 1, false, 80, 25, 1, 1},
        {319, 4, 3, false, 320, 99, 2, 2},
        {500, 6, 5, false, 800, 62, 3, 2},
        {52000, 20, 19, false, 68000, 76, 5, 5},  // level 19 met: level 20 is still to earn
        {68000, 20, 20, true, 68000, 100, 5, 5},
        {std::numeric_limits<int32_t>::max(), 20, 20, true, 68000, 100, 5, 5},
    };
    const int32_t index = IndexOf("100_-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Set("100_-1", c.count);
        EXPECT_EQ(trophies().GetTrophyLevel(index, false), c.level);
        EXPECT_EQ(trophies().GetTropyLevel("100_-1"), c.level);
        EXPECT_EQ(trophies().GetTrophyLevel(index, true), c.completed);
        EXPECT_EQ(trophies().IsTrophyMaxLevel(index), c.max);
        EXPECT_EQ(trophies().GetTrophyCondition(index), c.target);
        EXPECT_EQ(trophies().GetUnifiedTrophyPercent(index), c.percent);
        EXPECT_EQ(trophies().GetTrophyRare(index, false), c.rare);
        EXPECT_EQ(trophies().GetTrophyRare(index, true), c.completeRare);
        EXPECT_EQ(trophies().IsTrophyRewardAvailable(index), c.completed > 0);
    }
    // An index outside the list answers nothing.
    EXPECT_EQ(trophies().GetTrophyLevel(99, false), 0);
    EXPECT_EQ(trophies().GetUnifiedTrophyPercent(99), 0);
    EXPECT_EQ(trophies().GetTrophyCondition(99), 0);
    EXPECT_FALSE(trophies().IsTrophyRewardAvailable(99));
    EXPECT_EQ(trophies().GetTrophyName(99), "");
}

TEST_F(TrophyMgrTest, ACountSendsAnAccomplishmentWheneverALevelCompletesTheLastOneIncluded) {
    Listen({GameEvent::TrophyAddCount, GameEvent::TrophyAccomplish});
    // The two events name the trophy differently: the count event carries its index, the
    // accomplishment its kind and department.
    const std::string index = std::to_string(IndexOf("100_-1"));
    struct Step {
        int32_t add;
        int32_t count;
        const char* sent;
    };
    const std::string accomplished = "TrophyAccomplish [100, -1]";
    const std::string added = "TrophyAddCount [" + index + "]";
    // A step is "done" when the count reaches at least one new target: 19 + 1 meets 20, and 20 +
    // 49980 passes many targets at once. Going from 52000 to 67999 meets none, and after 68000 no
    // level is left, though the count goes on.
    const Step steps[] = {
        {19, 19, "add"},       {1, 20, "done"},       {49980, 50000, "done"},  // many levels: one event
        {2000, 52000, "done"}, {15999, 67999, "add"}, {1, 68000, "done"},      // level 20 completes
        {1, 68001, "add"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.count);
        events.clear();
        trophies().AddTrophyCount(100, -1, s.add);
        EXPECT_EQ(trophies().GetTrophyCount("100_-1"), s.count);
        // Each addition here sends one event, the count or the accomplishment, so a listener that
        // follows counts needs both.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0], std::string(s.sent) == "done" ? accomplished : added);
    }

    events.clear();
    trophies().AddTrophyCount(100, -1, 0);
    trophies().AddTrophyCount(100, -1, -5);
    for (const char* rowless : {"102_-1", "107_-1", "122_-1", "100_6", "114_3", "999_-1"})
        trophies().AddTrophyCount(rowless, 5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(trophies().GetTrophyCount("100_-1"), 68001);
    for (const char* rowless : {"102_-1", "107_-1", "122_-1", "100_6", "114_3", "999_-1"})
        EXPECT_FALSE(player().GetTrophyData().ContainsKey(rowless)) << rowless << " keeps no record";
}

TEST_F(TrophyMgrTest, TheGoldTrophySaturates) {
    // Ten below the limit, so adding 100 would overflow a 32-bit count; it has to stop at the
    // limit.
    Set("101_-1", std::numeric_limits<int32_t>::max() - 10);
    QEventSystem::SendEvent(GameEvent::GoldChanged, {Value(100)});
    EXPECT_EQ(trophies().GetTrophyCount("101_-1"), std::numeric_limits<int32_t>::max());
}

TEST_F(TrophyMgrTest, AClaimPaysTheUnpaidCompletedLevelsOnce) {
    struct Case {
        const char* name;
        const char* key;
        int32_t count;
        int32_t claimed;
        bool paid;
        int32_t gold;
        int32_t diamonds;
        int32_t storedAfter;
    };
    // A claim pays each level above the stored one up to C. A count of 320 completes level 4, so
    // 600 + 1000 + 1700 + 2200 = 5500 gold; at 500 with 4 already paid, only level 5 is left.
    // Levels 8 to 20 are 13 payments averaging (6000 + 18000) / 2 = 12000, together 156000. A
    // stored level above what the count supports pays nothing and is not lowered to it, but reads
    // as 20 at most.
    const Case cases[] = {
        {"levels 1 to 4", "100_-1", 320, 0, true, 600 + 1000 + 1700 + 2200, 0, 4},
        {"one level", "100_-1", 500, 4, true, 3000, 0, 5},
        {"8 to 20 at the maximum", "100_-1", 68000, 7, true, 13 * (6000 + 18000) / 2, 3 * 1 + 10 * 2, 20},
        {"the nurses pay no diamonds", "106_-1", 21, 0, true, 8500 + 15 * 11000, 0, 20},
        {"nothing completed", "100_-1", 19, 0, false, 0, 0, 0},
        {"everything paid", "100_-1", 320, 4, false, 0, 0, 4},
        {"level 20 paid at level 19 stays paid", "100_-1", 52000, 20, false, 0, 0, 20},
        {"a paid level above the maximum", "100_-1", 68000, 25, false, 0, 0, 20},
    };
    Listen({GameEvent::GetTrophyReward});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Set(c.key, c.count, c.claimed);
        // Emptied so that the balance after the claim is the payment itself.
        player().GetData().gold = 0;
        player().GetData().diamond = 0;
        const int32_t index = IndexOf(c.key);
        EXPECT_EQ(trophies().ClaimTrophyReward(index), c.paid);
        EXPECT_EQ(Gold(), c.gold);
        EXPECT_EQ(Diamonds(), c.diamonds);
        EXPECT_EQ(trophies().GetTrophyClaimedLevel(index), c.storedAfter);
        EXPECT_FALSE(trophies().IsTrophyRewardAvailable(index));
        EXPECT_EQ(events.size(), c.paid ? 1u : 0u);
        // A second claim pays nothing.
        EXPECT_FALSE(trophies().ClaimTrophyReward(index));
        EXPECT_EQ(Gold(), c.gold);
    }
    EXPECT_FALSE(trophies().ClaimTrophyReward(99));
}

// The paid level is stored before anything is granted: a listener of the gold already sees it.
int32_t s_claimedWhenPaid = -1;
void OnGoldPaid(int32_t, const QEventSystem::Args&) {
    s_claimedWhenPaid = TrophyMgr::GetInstance().GetTrophyClaimedLevel("100_-1");
}

TEST_F(TrophyMgrTest, TheLevelIsStoredBeforeTheGoldIsGranted) {
    Set("100_-1", 320);
    s_claimedWhenPaid = -1;
    QEventSystem::RegisterEvent(GameEvent::GoldChanged, &OnGoldPaid);
    EXPECT_TRUE(trophies().ClaimTrophyReward(IndexOf("100_-1")));
    // Unregistered before the test ends, or gold changes in later tests could still call it.
    QEventSystem::UnRegisterEvent(GameEvent::GoldChanged, &OnGoldPaid);
    // A count of 320 completes four levels. If the old level were still stored here, a listener
    // that claimed again could be paid twice.
    EXPECT_EQ(s_claimedWhenPaid, 4);
}

TEST_F(TrophyMgrTest, GameEventsCountIntoTheirTrophies) {
    // A row of each kind the events name, found in the tables.
    int32_t nurseCard = 0;
    // The recruit event carries a card id and a department but no role, so the case needs the id
    // of a real nurse from the staff table.
    for (const std::string& key : Config::StaffConfig::getInstace().GetKeys())
        if (Config::StaffConfig::getInstace().getCell(key)->roletype() ==
            static_cast<int32_t>(RoleType::Nurse)) {
            nurseCard = std::stoi(key);
            break;
        }
    ASSERT_NE(nurseCard, 0);
    std::string dailyMission, weeklyMission, dailyBox, weeklyBox;
    // Type 1 rows are daily and type 2 weekly, here and in the reward table below; the empty()
    // checks keep the first key of each.
    for (const std::string& key : Config::MissionsConfig::getInstace().GetKeys()) {
        const int32_t type = Config::MissionsConfig::getInstace().getCell(key)->task_type();
        if (type == 1 && dailyMission.empty()) dailyMission = key;
        if (type == 2 && weeklyMission.empty()) weeklyMission = key;
    }
    for (const std::string& key : Config::MissionRewardConfig::getInstace().GetKeys()) {
        const int32_t type = Config::MissionRewardConfig::getInstace().getCell(key)->reward_type();
        if (type == 1 && dailyBox.empty()) dailyBox = key;
        if (type == 2 && weeklyBox.empty()) weeklyBox = key;
    }
    MissionsMgr::GetInstance();

    struct Case {
        const char* name;
        GameEvent event;
        QEventSystem::Args args;
        std::vector<std::pair<std::string, int32_t>> counts;
    };
    // Bought and upgraded furniture arrive as the same event and differ in the third argument: 1
    // counts on 117, 3 on 118. Both cases also expect 0 on the other trophy, so counting on both
    // would fail. Spent gold arrives as a negative amount and must leave the gold trophy at 0.
    const Case cases[] = {
        {"gold gained", GameEvent::GoldChanged, {Value(500)}, {{"101_-1", 500}}},
        {"gold spent", GameEvent::GoldChanged, {Value(-500)}, {{"101_-1", 0}}},
        {"an offer taken", GameEvent::ProcessGameEvent, {}, {{"103_-1", 1}}},
        {"a sign-in", GameEvent::DailySignIn, {}, {{"104_-1", 1}}},
        {"a nurse hired",
         GameEvent::RecruitRole,
         {Value(nurseCard), Value(DepartmentType::CosPlay)},
         {{"106_-1", 1}}},
        {"a spin", GameEvent::SlotOnce, {}, {{"112_-1", 1}}},
        {"a video", GameEvent::PlayVideoComplete, {}, {{"115_-1", 1}}},
        {"a treasure", GameEvent::GetRewardFinish, {Value(RewardType::TimeTuresure)}, {{"116_-1", 1}}},
        {"furniture bought",
         GameEvent::DepartmentUpdate,
         {Value(DepartmentType::CosPlay), Value(1), Value(1)},
         {{"117_-1", 1}, {"118_-1", 0}}},
        {"furniture upgraded",
         GameEvent::DepartmentUpdate,
         {Value(DepartmentType::CosPlay), Value(1), Value(3)},
         {{"117_-1", 0}, {"118_-1", 1}}},
        {"a repair", GameEvent::FinishFixDepartmentDevice, {}, {{"119_-1", 1}}},
        {"litter", GameEvent::CleanTrash, {}, {{"120_-1", 1}}},
        {"a ghost", GameEvent::RemoveGhost, {}, {{"121_-1", 1}}},
        {"an award car", GameEvent::GetClickCarAward, {}, {{"123_-1", 1}}},
        {"a daily mission", GameEvent::MissionGetRewardFinish, {Value(dailyMission)}, {{"108_-1", 1}}},
        {"a weekly mission", GameEvent::MissionGetRewardFinish, {Value(weeklyMission)}, {{"109_-1", 1}}},
        {"a mission without a row", GameEvent::MissionGetRewardFinish, {Value("nope")}, {{"108_-1", 0}}},
        {"a daily chest", GameEvent::MissionExpRewardBoxAccepted, {Value(dailyBox)}, {{"110_-1", 1}}},
        {"a weekly chest", GameEvent::MissionExpRewardBoxAccepted, {Value(weeklyBox)}, {{"111_-1", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty records, so a count left by an earlier event cannot stand in
        // for a missing one. A trophy without a record reads as 0.
        player().GetData().trophy.emplace();
        QEventSystem::SendEvent(c.event, c.args);
        for (const auto& [key, count] : c.counts)
            EXPECT_EQ(trophies().GetTrophyCount(key), count) << key;
    }
}

TEST_F(TrophyMgrTest, AHiddenKindCountsOnceWhicheverSexIsFoundFirst) {
    // The table has one hidden configuration per clinic; the other sex of the first one is added.
    const auto hidden = Config::PatientConfig::getInstace().getCell("100034");
    ASSERT_TRUE(hidden && hidden->hide() == 1);
    // The new row shares the type of 100034 and takes the other sex: 3 - sexType turns 1 into 2
    // and 2 into 1.
    Config::PatientConfig::getInstace().AllData.Set(
        "100900", std::make_shared<const Config::PatientCell>(
                      hidden->type(), 0, "Npc_27", "", "", 3 - hidden->sexType(), "", 1.8f, 1, 0.03f, 0.2f));
    const int32_t first = 100900, second = 100034;
    ASSERT_EQ(RoleMgr::GetInstance().GetOppositeSexTypeHidePatient(first), second);
    auto& book = player().GetData().IllustrateData;
    book.emplace();
    for (const int32_t id : {first, second}) {
        // The book is filled before the event goes out. 100900 counts 1; when 100034 follows, its
        // counterpart is already in the book and the count stays 1.
        book->IllustrateHashSet.Add(id);
        QEventSystem::SendEvent(GameEvent::UpdateRedDotState, {Value(RedDotType::Illustrate), Value(id)});
    }
    EXPECT_EQ(trophies().GetTrophyCount("113_-1"), 1);
    book->IllustrateHashSet.Add(100035);  // a kind without a counterpart
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState, {Value(RedDotType::Illustrate), Value(100035)});
    EXPECT_EQ(trophies().GetTrophyCount("113_-1"), 2);
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState, {Value(RedDotType::Illustrate), Value(100018)});
    // An event without a patient id is passed over as well.
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState, {Value(RedDotType::Illustrate)});
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState, {Value(RedDotType::Trophy), Value(first)});
    EXPECT_EQ(trophies().GetTrophyCount("113_-1"), 2) << "plain patients and other markers count nothing";
}

// 114 has no department rows: a hidden patient cured in clinic 3 counts on 114_-1 only.
TEST_F(TrophyMgrTest, AHiddenPatientCuredCountsOnTheHiddenCureTrophy) {
    ASSERT_TRUE(RoleMgr::GetInstance().IsHidePatient(100036));
    ASSERT_FALSE(RoleMgr::GetInstance().IsHidePatient(100022));
    // Two cures in the same clinic, one hidden and one plain, so the total of 1 shows that the
    // plain one is left out.
    trophies().CheckCureHidePatientTrophyEvent(100036, static_cast<int32_t>(DepartmentType::OCD));
    trophies().CheckCureHidePatientTrophyEvent(100022, static_cast<int32_t>(DepartmentType::OCD));
    EXPECT_EQ(trophies().GetTrophyCount("114_-1"), 1);
    EXPECT_FALSE(player().GetTrophyData().ContainsKey("114_3"));
}

TEST_F(TrophyMgrTest, ClaimableTrophiesComeFirstThenTheNearestToTheirTarget) {
    Set("104_-1", 4);         // level 1 done: claimable, L 2
    Set("100_-1", 500);       // claimable, L 6
    Set("120_-1", 5);         // 5 of 6: 83%
    Set("123_-1", 5);         // 5 of 10: 50%
    Set("101_-1", 30000, 1);  // paid; 30000 of 48000: 62%, L 2
    // Set() writes the records without telling the manager, so the new order has to be asked for.
    trophies().ResortTrophys();
    const std::vector<std::string>& keys = trophies().GetTrophyKeyList();
    ASSERT_EQ(keys.size(), 27u);
    // Trophies with an unpaid level lead, then the others by falling percentage: 83 for 120_-1, 62
    // for 101_-1 and 50 for 123_-1. 101_-1 has completed level 1 but was paid for it, so it ranks
    // by progress alone.
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 5),
              (std::vector<std::string>{"100_-1", "104_-1", "120_-1", "101_-1", "123_-1"}));
    EXPECT_EQ(trophies().GetAvailableItemCount(), 2);
    EXPECT_EQ(IndexOf("100_-1"), 0) << "an index follows the sort";
}

}  // namespace
