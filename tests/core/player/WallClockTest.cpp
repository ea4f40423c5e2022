// The wall clock of the day and absence rules: a device clock set back pays nothing and resets
// nothing, a jump forward is one absence, counted once, and the latest time seen is kept with the
// record, from year 1 to the last tick of year 9999.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/PlayerDataJson.h"
#include "core/WallClockGuard.h"
#include "core/player/PlayerFixture.h"
#include "engine/base/DateTime.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

DateTime At(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute = 0, int32_t second = 0) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

class WallClockTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player().InitOrLoadData();
    }
    // Leaves, sets the clock and comes back: the wall time this absence counts.
    WallClockGuard::Span AwayUntil(DateTime clockAtReturn) {
        player().NoteLeave();
        clock().Set(clockAtReturn);
        const WallClockGuard::Span away = player().CountAbsence(*player().LeaveTime());
        player().NoteReturn();
        return away;
    }
};

TEST_F(WallClockTest, OnlyTimePastTheLatestSeenCounts) {
    struct Step {
        const char* what;
        DateTime clock;
        TimeSpan counted;
        bool midnight;
        DateTime rulesNow;  // what the day rules read afterwards
    };
    const DateTime last = DateTime(DateTime::MaxTicks, DateTimeKind::Utc);
    const Step steps[] = {
        {"3 hours away", At(2026, 3, 2, 12), TimeSpan(3, 0, 0), false, At(2026, 3, 2, 12)},
        {"set back 3 hours", At(2026, 3, 2, 9), TimeSpan(), false, At(2026, 3, 2, 12)},
        {"forward to where it was", At(2026, 3, 2, 12), TimeSpan(), false, At(2026, 3, 2, 12)},
        {"an hour past it", At(2026, 3, 2, 13), TimeSpan(1, 0, 0), false, At(2026, 3, 2, 13)},
        {"set back across midnight", At(2026, 3, 1, 23), TimeSpan(), false, At(2026, 3, 2, 13)},
        {"late that evening", At(2026, 3, 2, 23, 50), TimeSpan(10, 50, 0), false, At(2026, 3, 2, 23, 50)},
        {"across midnight", At(2026, 3, 3, 0, 10), TimeSpan(0, 20, 0), true, At(2026, 3, 3, 0, 10)},
        {"new year's eve", At(2026, 12, 31, 23), At(2026, 12, 31, 23) - At(2026, 3, 3, 0, 10), true,
         At(2026, 12, 31, 23)},
        {"new year", At(2027, 1, 1, 1), TimeSpan(2, 0, 0), true, At(2027, 1, 1, 1)},
        {"a year forward", At(2028, 1, 1, 1), TimeSpan(365, 0, 0, 0), true, At(2028, 1, 1, 1)},
        {"a year back", At(2027, 1, 1, 1), TimeSpan(), false, At(2028, 1, 1, 1)},
        {"year 1", DateTime::MinValue(), TimeSpan(), false, At(2028, 1, 1, 1)},
        {"the last tick of year 9999", last, last - At(2028, 1, 1, 1), true, last},
        {"back from the end of the calendar", At(2026, 3, 2, 9), TimeSpan(), false, last},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const WallClockGuard::Span away = AwayUntil(step.clock);
        EXPECT_EQ(away.to - away.from, step.counted.Ticks());
        EXPECT_EQ(away.CrossesMidnight(), step.midnight);
        EXPECT_EQ(player().WallClockNow().Ticks(), step.rulesNow.Ticks());
    }
}

TEST_F(WallClockTest, TheLatestTimeSeenOutlivesTheSession) {
    clock().Set(At(2026, 3, 2, 12));
    player().SaveDataNow();
    clock().Set(At(2026, 3, 2, 9));  // set back 3 hours, then the game saves and quits
    player().SaveDataNow();
    ASSERT_EQ(player().GetData().lastOffLineTime, At(2026, 3, 2, 9).Ticks());

    auto reread = PlayerDataJson::Read(Stored());
    ASSERT_TRUE(reread.data);
    EXPECT_EQ(reread.data->latestWallTime, At(2026, 3, 2, 12).Ticks());
    player().GetData() = *reread.data;
    clock().Set(At(2026, 3, 2, 12, 30));
    const WallClockGuard::Span away = player().CountAbsence(player().GetData().lastOffLineTime);
    EXPECT_EQ(away.to - away.from, TimeSpan(0, 30, 0).Ticks())
        << "the 3 hours set back and forward again are not paid";
}

// The game started and saved while the clock was 3 days behind: the record is not damaged by it,
// and with the clock put right the absence is what really passed, with no second day reset.
TEST_F(WallClockTest, ASessionWithTheClockFarBackPaysNothingOnceItIsPutRight) {
    const DateTime played = At(2026, 3, 2, 12);
    clock().Set(played);
    player().SaveDataNow();

    PlayerMgr::DestroyInstance();
    clock().Set(played - TimeSpan(3, 0, 0, 0));
    player().InitOrLoadData();
    EXPECT_EQ(player().HowRecordStarted().keptUnder, "") << "a clock set back is no damaged record";
    EXPECT_EQ(player().WallClockNow().Ticks(), played.Ticks());
    player().SaveDataNow();

    PlayerMgr::DestroyInstance();
    clock().Set(played + TimeSpan(1, 0, 0));
    player().InitOrLoadData();
    const WallClockGuard::Span away = player().CountAbsence(player().GetData().lastOffLineTime);
    EXPECT_EQ(away.to - away.from, TimeSpan(1, 0, 0).Ticks());
    EXPECT_FALSE(away.CrossesMidnight());
}

// A record from before the latest time was kept (or whose kept time was put right) starts from
// its last save, unless that save lies ahead of the clock.
TEST_F(WallClockTest, WithoutAKeptTimeTheLastSaveStandsInForIt) {
    struct Case {
        TimeSpan savedBeforeNow;  // negative: ahead of the clock
        TimeSpan counted;
    };
    const Case cases[] = {{TimeSpan(2, 0, 0), TimeSpan(2, 0, 0)}, {TimeSpan(-5, 0, 0), TimeSpan()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedBeforeNow.ToString());
        PlayerData& data = player().GetData();
        data.latestWallTime = 0;
        data.lastOffLineTime = (DateTime::Now() - c.savedBeforeNow).Ticks();
        const WallClockGuard::Span away = player().CountAbsence(data.lastOffLineTime);
        EXPECT_EQ(away.to - away.from, c.counted.Ticks());
        EXPECT_EQ(player().WallClockNow().Ticks(), DateTime::Now().Ticks())
            << "the day rules follow the clock";
    }
}

}  // namespace
