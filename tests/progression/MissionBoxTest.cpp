// The experience boxes: five per list, claimable from their experience, opened once (marked before
// they pay), paying gold, diamonds and owed patients; the mission marker's question.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "characters/RoleMgr.h"
#include "engine/platform/Platform.h"
#include "progression/MissionsFixture.h"

namespace {

// Exercises the reward boxes through the mission manager alone, with no page open. The tests write
// experience and claimed boxes straight into the record, claim by box id, and read the outcome
// from the player's data, the record, the sent events and the analytics. Amounts are read before a
// claim and compared as differences, so the tests do not depend on what the player starts with.
class MissionBoxTest : public MissionsTest {
  protected:
    // Turns each box into "order:experience", so the first box reads "1:300". The list is
    // dereferenced unchecked, so pass only a type that has one: Achieve gives null.
    static std::vector<std::string> Keys(MissionType type) {
        std::vector<std::string> keys;
        for (const auto& row : *missions().GetExpRewardBoxList(type))
            keys.push_back(std::to_string(row->reward_order()) + ":" + std::to_string(row->active_exp()));
        return keys;
    }
};

TEST_F(MissionBoxTest, EachListHasItsFiveBoxesAndTheirRewards) {
    const std::vector<std::string> boxes = {"1:300", "2:600", "3:900", "4:1200", "5:1500"};
    EXPECT_EQ(Keys(MissionType::Daily), boxes);
    EXPECT_EQ(Keys(MissionType::Weekly), boxes);
    EXPECT_EQ(missions().GetExpRewardBoxList(MissionType::Achieve), nullptr);
    EXPECT_EQ(missions().GetUserAcceptedRewardBoxes(MissionType::Unkonwn), nullptr);
    EXPECT_EQ(missions().GetTotalRewardExpNum(MissionType::Achieve), 0);

    std::vector<int32_t> items;
    // Packs item and count into one number: 1001 is item 100 once, 1071 is item 107 once. This
    // stays readable only while counts are below ten.
    for (const auto& reward : missions().GetExpBoxRewardsList("104"))
        items.push_back(reward.itemId * 10 + reward.count);
    EXPECT_EQ(items, (std::vector<int32_t>{1001, 1001, 1071}));
    EXPECT_TRUE(missions().GetExpBoxRewardsList("999").empty());
    // The index starts at zero, so 2 is the last of box 104's three rewards and 3 is past the end
    // and gives nothing.
    EXPECT_EQ(missions().GetExpBoxRewardWithIndex("104", 2)->itemId, 107);
    EXPECT_FALSE(missions().GetExpBoxRewardWithIndex("104", 3));
    EXPECT_FALSE(missions().IsExpRewardBoxAcceptable("999"));
    EXPECT_FALSE(missions().IsExpRewardBoxAccepted("999"));
}

TEST_F(MissionBoxTest, ABoxOpensAtItsExperienceAndPaysOnce) {
    auto& analytics = engine::Platform::Get().analytics();
    const int32_t pay = AveragePay();
    // If the average pay were zero, the gold checks below would pass without anything being paid.
    ASSERT_GT(pay, 0);
    const int32_t gold = data().gold;

    // One point short of box 101's 300. A refused claim must leave the gold alone and send no
    // event.
    record().dailyExp = 299;
    EXPECT_FALSE(missions().IsExpRewardBoxAcceptable("101"));
    EXPECT_FALSE(missions().AcceptExpBoxRewards("101")) << "below its experience";
    EXPECT_EQ(data().gold, gold);
    EXPECT_TRUE(events.empty());

    // Exactly 300 is enough, and it reaches this box only, since 102 needs 600.
    record().dailyExp = 300;
    EXPECT_TRUE(missions().IsExpRewardBoxAcceptable("101"));
    EXPECT_TRUE(missions().IsExpRewardBoxAcceptable(missions().GetExpRewardBoxConfigData("101")));
    EXPECT_FALSE(missions().IsExpRewardBoxAcceptable("102"));
    EXPECT_EQ(missions().GetUserAcceptableRewardBoxNum(MissionType::Daily), 1);
    EXPECT_TRUE(missions().AcceptExpBoxRewards("101"));
    // Box 101 pays five times the average pay: at an average of 20 that is 100 gold.
    EXPECT_EQ(data().gold, gold + 5 * pay);
    EXPECT_EQ(record().dailyBoxes, (std::vector<std::string>{"101"}));
    EXPECT_TRUE(missions().IsExpRewardBoxAccepted("101"));
    EXPECT_FALSE(missions().IsExpRewardBoxAcceptable("101"));
    EXPECT_EQ(events.back(), "UpdateRedDotState [Mission]");
    const engine::AnalyticsRecord* opened = analytics.LastEvent("mission_tresure_today");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->properties.Find("boxID")->ToString(), "101");

    // Emptied so that the check below sees only what the second claim sends.
    events.clear();
    EXPECT_FALSE(missions().AcceptExpBoxRewards("101")) << "a claimed box is refused";
    EXPECT_EQ(data().gold, gold + 5 * pay);
    EXPECT_EQ(record().dailyBoxes.size(), 1u);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(analytics.EventCount("mission_tresure_today"), 1u);
}

// The box lists five patients: they are owed to the arrivals, as an item of patients is granted
// elsewhere.
TEST_F(MissionBoxTest, PatientsOfABoxAreOwedToTheArrivals) {
    const int32_t pay = AveragePay();
    const int32_t gold = data().gold;
    const int32_t owed = RoleMgr::GetInstance().QueuePatientNum;
    record().dailyExp = 1200;
    EXPECT_TRUE(missions().AcceptExpBoxRewards("104"));
    // Box 104 lists item 100 twice, each worth five average pays, so ten in all. Its third reward,
    // item 107, is the five patients.
    EXPECT_EQ(data().gold, gold + 2 * 5 * pay);
    EXPECT_EQ(RoleMgr::GetInstance().QueuePatientNum, owed + 5);
}

// The diamonds of a box save the record at once: the save carries the box as claimed, so a
// restart cannot open it twice.
TEST_F(MissionBoxTest, TheSaveOfABoxsDiamondsCarriesTheBoxAsClaimed) {
    StepSeconds(6.0);  // past the spacing of saves
    record().weeklyExp = 1500;
    const int32_t diamonds = data().diamond;
    const int writes = Writes();
    EXPECT_TRUE(missions().AcceptExpBoxRewards("205"));
    EXPECT_EQ(data().diamond, diamonds + 5);
    // No step runs between the claim and this check, so the one new write came from the claim
    // itself, and the stored text parsed below is that write.
    ASSERT_EQ(Writes(), writes + 1);
    const auto saved = nlohmann::json::parse(Stored());
    EXPECT_EQ(saved["mission"]["weeklyBoxes"], nlohmann::json::array({"205"}));
    EXPECT_EQ(engine::Platform::Get().analytics().EventCount("mission_tresure_week"), 1u);
}

TEST_F(MissionBoxTest, TheMarkerShowsAClaimableBoxOrAClaimableMissionBelowTheLastBox) {
    struct Case {
        const char* what;
        int32_t exp;
        std::vector<std::string> claimed;
        bool missionClaimable;
        bool shown;
    };
    // The last row is the least obvious: at 1500 with all five boxes claimed, more experience
    // opens nothing, so even a claimable mission shows no marker.
    const std::vector<Case> cases = {
        {"nothing to claim", 0, {}, false, false},
        {"a claimable mission", 0, {}, true, true},
        {"a claimable box", 300, {}, false, true},
        {"a claimed box", 300, {"101"}, false, false},
        {"every box claimed, a mission left", 1500, {"101", "102", "103", "104", "105"}, true, false},
    };
    for (const Case& c : cases) {
        // The rows share one record. Without this, mission 100 would still be claimable from the
        // second row when the later ones run.
        record().dailyMission.clear();
        record().dailyExp = c.exp;
        record().dailyBoxes = c.claimed;
        if (c.missionClaimable) Item("100").state = MissionState::Acceptable;
        EXPECT_EQ(missions().IsNeedShowRedDotTips(MissionType::Daily), c.shown) << c.what;
    }
}

}  // namespace
