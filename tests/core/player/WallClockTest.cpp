// The game's clock: what runs counts the time the game observed passing, a device clock set back
// pays nothing and resets nothing, a jump forward is one absence, counted once, and the latest time
// seen leads the device clock by a day at most (moved back by whole days with every time of the
// record counted by it).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/CSUtils.h"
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

constexpr int64_t kBuildSeconds = 3600;  // within the clinic's build time in the tables

class WallClockTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player().InitOrLoadData();
    }
    // Leaves, sets the clock and comes back: the game time this absence counts.
    WallClockGuard::Span AwayUntil(DateTime clockAtReturn) {
        player().NoteLeave();
        clock().Set(clockAtReturn);
        const WallClockGuard::Span away = player().CountAbsence(*player().LeaveTime());
        player().NoteReturn();
        return away;
    }
    // The game quits (saving) and starts again with the device clock at `clock`: the absence of
    // the start, as the main screen counts it.
    WallClockGuard::Span Restart(DateTime clockAtStart) {
        player().SaveDataNow();
        PlayerMgr::DestroyInstance();
        clock().Set(clockAtStart);
        player().InitOrLoadData();
        return player().CountAbsence(player().GetData().lastOffLineTime);
    }

    // Timers as their owners start them: a boost, the spy's cool-down and a department's build.
    void StartTimers() {
        player().AddSpeedCureTime(20);
        HospitalData& hospital = player().HospitalAllData();
        hospital.LastSpyTime = (player().GameClockNow() + TimeSpan(0, 2, 0)).Ticks();
        DepartmentData& clinic = hospital.DepartmentDataDic.emplace()[DepartmentType::Poor];
        clinic.StartUnLockTime = player().GameClockSeconds();
        clinic.UnLockTime = clinic.StartUnLockTime + kBuildSeconds;
    }
    // Their remaining seconds, read as their owners read them.
    struct Left {
        int64_t boost, spy, build;
    };
    Left TimeLeft() {
        const int64_t now = player().GameClockNow().Ticks();
        HospitalData& hospital = player().HospitalAllData();
        const DepartmentData& clinic = *hospital.DepartmentDataDic->Find(DepartmentType::Poor);
        return {(player().EventRevenuesInfo().SpeedCureTime - now) / TimeSpan::TicksPerSecond,
                (hospital.LastSpyTime - now) / TimeSpan::TicksPerSecond,
                clinic.UnLockTime - player().GameClockSeconds() - clinic.SpeedUpTime};
    }
    int64_t Lead() { return player().WallClockNow().Ticks() - DateTime::Now().Ticks(); }
};

TEST_F(WallClockTest, OnlyTimePastTheLatestSeenCounts) {
    struct Step {
        const char* what;
        DateTime clock;
        TimeSpan counted;
        bool midnight;
        DateTime rulesNow;  // what the rules read afterwards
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
        // Further back than a day: the latest time seen is cut to a day ahead.
        {"a year back", At(2027, 1, 1, 1), TimeSpan(), false, At(2027, 1, 2, 1)},
        {"an hour past the day's lead", At(2027, 1, 2, 2), TimeSpan(1, 0, 0), false, At(2027, 1, 2, 2)},
        {"year 1", DateTime::MinValue(), TimeSpan(), false, DateTime::MinValue() + TimeSpan(1, 0, 0, 0)},
        {"the last tick of year 9999", last, last - (DateTime::MinValue() + TimeSpan(1, 0, 0, 0)), true,
         last},
        {"back from the end of the calendar", At(2026, 3, 2, 9), TimeSpan(), false, At(2026, 3, 3, 9)},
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

    const WallClockGuard::Span away = Restart(At(2026, 3, 2, 12, 30));
    EXPECT_EQ(away.to - away.from, TimeSpan(0, 30, 0).Ticks())
        << "the 3 hours set back and forward again are not paid";
}

// The start's absence is the one the main screen counts, though the builds and boosts of the
// start read the clocks before it.
TEST_F(WallClockTest, TheStartsAbsenceCountsWhoeverReadsTheClocksFirst) {
    player().SaveDataNow();
    PlayerMgr::DestroyInstance();
    clock().Advance(TimeSpan(2, 0, 0));
    player().InitOrLoadData();
    player().GameClockNow();
    player().WallClockNow();
    const WallClockGuard::Span away = player().CountAbsence(player().GetData().lastOffLineTime);
    EXPECT_EQ(away.to - away.from, TimeSpan(2, 0, 0).Ticks());
}

// Back one day while playing: boosts, cool-downs and builds run on with the play; the days and
// absences wait until the device clock is past the latest time seen again.
TEST_F(WallClockTest, WithTheClockADayBehindWhatRunsCountsThePlay) {
    const DateTime right = DateTime::Now();
    StartTimers();
    const Left start = TimeLeft();
    EXPECT_EQ(start.boost, 20 * 60);
    clock().Set(right - TimeSpan(1, 0, 0, 0));
    StepSeconds(120);
    const Left left = TimeLeft();
    EXPECT_EQ(left.boost, start.boost - 120);
    EXPECT_EQ(left.spy, start.spy - 120);
    EXPECT_EQ(left.build, start.build - 120);
    EXPECT_EQ(player().WallClockNow().Ticks(), right.Ticks()) << "no day goes back";

    player().NoteLeave();
    engine().AdvanceRealTime(15 * 60);
    player().CountAbsence(*player().LeaveTime());
    player().NoteReturn();
    EXPECT_EQ(TimeLeft().boost, start.boost - 120 - 15 * 60) << "the boost runs through an absence";

    const WallClockGuard::Span closed = Restart(right - TimeSpan(23, 0, 0));
    EXPECT_EQ(closed.to - closed.from, 0) << "a closed spell with the clock still behind may be it put right";
    EXPECT_EQ(TimeLeft().boost, start.boost - 120 - 15 * 60);
    const WallClockGuard::Span past = Restart(right + TimeSpan(1, 0, 0));
    EXPECT_EQ(past.to - past.from, TimeSpan(1, 0, 0).Ticks());
    EXPECT_EQ(TimeLeft().build, start.build - 120 - 15 * 60 - 3600);
}

// A start with the clock a year ahead counts a year; the clock put right then takes nothing from
// what was started meanwhile, and leaves absences unpaid for a day at most.
TEST_F(WallClockTest, AYearAheadAndBack) {
    const DateTime right = DateTime::Now();
    StartTimers();
    const WallClockGuard::Span year = Restart(right + TimeSpan(365, 0, 0, 0));
    EXPECT_EQ(year.to - year.from, TimeSpan(365, 0, 0, 0).Ticks());
    EXPECT_LT(TimeLeft().build, 0) << "a year away builds the clinic";
    StartTimers();
    const Left started = TimeLeft();

    const WallClockGuard::Span back = Restart(right + TimeSpan(1, 0, 0));
    EXPECT_EQ(back.to - back.from, 0);
    EXPECT_NE(player().HowRecordStarted().keptUnder, "") << "the record as stored is kept";
    EXPECT_EQ(player().WallClockNow().Ticks(), (DateTime::Now() + TimeSpan(1, 0, 0, 0)).Ticks());
    const Left left = TimeLeft();
    EXPECT_EQ(left.boost, started.boost);
    EXPECT_EQ(left.spy, started.spy);
    EXPECT_EQ(left.build, started.build);

    StepSeconds(20 * 60 + 1);
    EXPECT_LT(TimeLeft().boost, 0);
    EXPECT_EQ(TimeLeft().build, kBuildSeconds - 20 * 60 - 1);

    const WallClockGuard::Span away = Restart(right + TimeSpan(2, 1, 0, 0));
    EXPECT_EQ(away.to - away.from, TimeSpan(1, 0, 0, 0).Ticks()) << "absences are paid again a day later";
}

// The year turns by the game's time with the device clock behind it, and by the device clock
// for the day rules and absences.
TEST_F(WallClockTest, AcrossANewYear) {
    clock().Set(At(2026, 12, 31, 23, 59));
    StartTimers();
    clock().Set(At(2026, 12, 30, 23, 59));
    StepSeconds(120);
    EXPECT_EQ(player().GameClockNow().Ticks(), At(2027, 1, 1, 0, 1).Ticks());
    EXPECT_EQ(TimeLeft().boost, 18 * 60);
    EXPECT_EQ(player().WallClockNow().Ticks(), At(2026, 12, 31, 23, 59).Ticks())
        << "the old year's day goes on";

    const WallClockGuard::Span away = Restart(At(2027, 1, 1, 0, 30));
    EXPECT_EQ(away.to - away.from, TimeSpan(0, 31, 0).Ticks());
    EXPECT_TRUE(away.CrossesMidnight()) << "the new year resets the day";
    EXPECT_EQ(player().GameClockNow().Ticks(), At(2027, 1, 1, 0, 32).Ticks());
    EXPECT_EQ(TimeLeft().boost, 18 * 60 - 31 * 60);
}

// A record from before the latest time was kept starts from its last write, unless that write
// lies ahead of the clock.
TEST_F(WallClockTest, WithoutAKeptTimeTheLastSaveStandsInForIt) {
    struct Case {
        TimeSpan savedBeforeNow;  // negative: ahead of the clock
        TimeSpan counted;
    };
    const Case cases[] = {{TimeSpan(2, 0, 0), TimeSpan(2, 0, 0)}, {TimeSpan(-5, 0, 0), TimeSpan()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedBeforeNow.ToString());
        PlayerData old;
        old.latestWallTime = 0;
        old.lastOffLineTime = (DateTime::Now() - c.savedBeforeNow).Ticks();
        store().SetString(PlayerMgr::kStoreKey, PlayerDataJson::Write(old));
        PlayerMgr::DestroyInstance();
        player().InitOrLoadData();
        const WallClockGuard::Span away = player().CountAbsence(player().GetData().lastOffLineTime);
        EXPECT_EQ(away.to - away.from, c.counted.Ticks());
        EXPECT_EQ(player().WallClockNow().Ticks(), DateTime::Now().Ticks()) << "the rules follow the clock";
    }
}

}  // namespace
