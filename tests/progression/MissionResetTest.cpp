// The mission lists are dealt anew when the day changes, and the weekly one when the
// Monday-to-Sunday week changes (weeks are compared by the Mondays that start them, so a week
// spanning New Year stays one week and week 10 of two years are two weeks); the countdowns to
// the next deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "progression/MissionsFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

class MissionResetTest : public MissionsTest {
  protected:
    // Both lists played: progress, experience and a claimed box each.
    void Play() {
        Item("103").count = 5;
        Item("203").count = 5;
        record().dailyExp = 300;
        record().weeklyExp = 300;
        record().dailyBoxes = {"101"};
        record().weeklyBoxes = {"201"};
    }
    bool DailyDealt() {
        return Item("103").count == 0 && record().dailyExp == 0 && record().dailyBoxes.empty();
    }
    bool WeeklyDealt() {
        return Item("203").count == 0 && record().weeklyExp == 0 && record().weeklyBoxes.empty();
    }
    int Deals(MissionType type) {
        const std::string line =
            "MissionExpChangedUpdateMissionExp [" + std::to_string(static_cast<int>(type)) + "]";
        return static_cast<int>(std::count(events.begin(), events.end(), line));
    }
};

TEST_F(MissionResetTest, TheListsAreDealtAnewOnANewDateAndInANewMondayWeek) {
    struct Case {
        const char* what;
        int64_t last;  // the last deal
        DateTime now;
        bool daily;
        bool weekly;
    };
    const auto at = [](int32_t y, int32_t m, int32_t d, int32_t h, int32_t min, int32_t s) {
        return DateTime(y, m, d, h, min, s, DateTimeKind::Local);
    };
    // 2026-03-02 is a Monday.
    const std::vector<Case> cases = {
        {"later the same day", Ticks(2026, 3, 2, 8), at(2026, 3, 2, 23, 59, 59), false, false},
        {"the next date", Ticks(2026, 3, 2, 8), at(2026, 3, 3, 0, 0, 0), true, false},
        {"the next date, any second", Ticks(2026, 3, 2, 8), at(2026, 3, 3, 0, 0, 3), true, false},
        {"Sunday of the same week", Ticks(2026, 3, 4, 8), at(2026, 3, 8, 23, 59, 59), true, false},
        {"the next Monday", Ticks(2026, 3, 4, 8), at(2026, 3, 9, 0, 0, 0), true, true},
        {"Sunday to Monday", Ticks(2026, 3, 8, 23, 59, 59), at(2026, 3, 9, 0, 0, 1), true, true},
        // Monday form: 30 December 2025 and 1 January 2026 share the week of Monday 29 December.
        {"across New Year in one week", Ticks(2025, 12, 30, 8), at(2026, 1, 1, 8, 0, 0), true, false},
        {"week 10 of two years", Ticks(2025, 3, 5, 8), at(2026, 3, 4, 8, 0, 0), true, true},
        {"a week away", Ticks(2026, 3, 2, 8), at(2026, 3, 9, 8, 0, 0), true, true},
    };
    for (const Case& c : cases) {
        At(c.now);
        record().lastResetTime = c.last;
        Play();
        missions().CheckToResetMissionData();
        EXPECT_EQ(DailyDealt(), c.daily) << c.what;
        EXPECT_EQ(WeeklyDealt(), c.weekly) << c.what;
        const int64_t stamped = c.daily || c.weekly ? c.now.Ticks() : c.last;
        EXPECT_EQ(record().lastResetTime, stamped) << c.what;
    }
}

TEST_F(MissionResetTest, AResetDealsEveryMissionAgainAndAnnouncesItDailyFirst) {
    At(DateTime(2026, 3, 9, 0, 0, 1, DateTimeKind::Local));
    record().lastResetTime = Ticks(2026, 3, 8, 20);
    Item("100").state = MissionState::Accepted;
    Play();
    events.clear();
    missions().CheckToResetMissionData();
    const std::vector<std::string> sent = {"MissionStateChanged []",
                                           "MissionExpChanged [1]",
                                           "MissionExpChangedUpdateMissionExp [1]",
                                           "UpdateRedDotState [Mission]",
                                           "MissionStateChanged []",
                                           "MissionExpChanged [2]",
                                           "MissionExpChangedUpdateMissionExp [2]",
                                           "UpdateRedDotState [Mission]"};
    EXPECT_EQ(events, sent);
    for (const MissionType type : {MissionType::Daily, MissionType::Weekly}) {
        ASSERT_EQ(missions().GetUserMissionList(type)->size(), 13u);
        for (const MissionItem& item : *missions().GetUserMissionList(type)) {
            EXPECT_EQ(item.count, 0) << item.id;
            EXPECT_EQ(item.state, MissionState::UnFinished) << item.id;
        }
    }
    EXPECT_EQ(Ids(MissionType::Daily).front(), "100");
    EXPECT_EQ(missions().GetUserAcceptedRewardBoxes(MissionType::Daily)->size(), 0u);
}

// The page checks the date every second of its countdown and the main screen at its next tick:
// the checks of the last second before midnight deal nothing, the first one of the new date deals
// once, and the ones after it nothing more.
TEST_F(MissionResetTest, TheLastSecondBeforeMidnightDealsOnce) {
    clock().Set(DateTime(2026, 3, 3, 23, 59, 59, DateTimeKind::Local));
    record().lastResetTime = Ticks(2026, 3, 3, 8);
    Play();
    events.clear();
    for (int frame = 0; frame < 60; ++frame) {
        clock().Set(DateTime(2026, 3, 3, 23, 59, 59, frame * 16, DateTimeKind::Local));
        missions().CheckToResetMissionData();
    }
    EXPECT_EQ(Deals(MissionType::Daily), 0);
    EXPECT_FALSE(DailyDealt());
    for (int frame = 0; frame < 120; ++frame) {
        clock().Set(DateTime(2026, 3, 4, 0, 0, frame / 60, frame % 60 * 16, DateTimeKind::Local));
        missions().CheckToResetMissionData();
    }
    EXPECT_EQ(Deals(MissionType::Daily), 1);
    EXPECT_EQ(Deals(MissionType::Weekly), 0);
    EXPECT_TRUE(DailyDealt());
}

TEST_F(MissionResetTest, TheCountdownsRunToMidnightAndToNextMonday) {
    struct Case {
        DateTime now;
        int32_t daily;
        int32_t weekly;
        DateTime monday;
    };
    const DateTime nextMonday(2026, 3, 9);
    const std::vector<Case> cases = {
        {DateTime(2026, 3, 4, 10, 0, 0, DateTimeKind::Local), 14 * 3600, (4 * 24 + 14) * 3600, nextMonday},
        {DateTime(2026, 3, 8, 23, 59, 59, DateTimeKind::Local), 1, 1, nextMonday},
        {DateTime(2026, 3, 2, 0, 0, 0, DateTimeKind::Local), 24 * 3600, 7 * 24 * 3600, nextMonday},
        {DateTime(2026, 3, 9, 0, 0, 0, 500, DateTimeKind::Local), 24 * 3600 - 1, 7 * 24 * 3600 - 1,
         DateTime(2026, 3, 16)},
        // Across New Year the countdown still runs to the Monday.
        {DateTime(2025, 12, 31, 12, 0, 0, DateTimeKind::Local), 12 * 3600, (4 * 24 + 12) * 3600,
         DateTime(2026, 1, 5)},
    };
    for (const Case& c : cases) {
        At(c.now);
        EXPECT_EQ(missions().GetResetMissionCdSeconds(MissionType::Daily), c.daily) << c.now.ToString();
        EXPECT_EQ(missions().GetResetMissionCdSeconds(MissionType::Weekly), c.weekly) << c.now.ToString();
        EXPECT_EQ(missions().GetNextMondayDate().Date(), c.monday) << c.now.ToString();
    }
    EXPECT_EQ(missions().GetResetMissionCdSeconds(MissionType::Achieve), -1);
}

}  // namespace
