// Whether the player signed in today: by the guarded calendar date of the last sign-in, so the same
// day of a later month is a new day and a clock set back does not offer a second sign-in; a record
// from before that date was kept compares the day of the month until its next sign-in.
#include <gtest/gtest.h>

#include "core/player/PlayerFixture.h"
#include "engine/base/DateTime.h"
#include "progression/UISignIn.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

class UISignInTest : public PlayerTest {
  protected:
    void At(DateTime now) {
        clock().Set(now);
        player().GetData().latestWallTime = 0;
    }
    static DateTime Local(int y, int mo, int d, int h = 12) {
        return DateTime(y, mo, d, h, 0, 0, DateTimeKind::Local);
    }
};

TEST_F(UISignInTest, SignedInTodayStaysTrueWhileTheClockIsSetBack) {
    player().InitOrLoadData();
    EXPECT_FALSE(UISignIn::IsSameDay()) << "never signed in";

    clock().Set(DateTime(2026, 3, 2, 9, 0, 0, DateTimeKind::Utc));
    player().GetData().signInTimeDay = 2;
    EXPECT_TRUE(UISignIn::IsSameDay());
    clock().Set(DateTime(2026, 3, 1, 22, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(UISignIn::IsSameDay()) << "the day before by the device clock is still the signed day";
    clock().Set(DateTime(2026, 3, 3, 8, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(UISignIn::IsSameDay()) << "the next day";
}

TEST_F(UISignInTest, TheSignedDateIsACalendarDateNotADayOfTheMonth) {
    player().InitOrLoadData();
    struct Case {
        DateTime signedAt;
        DateTime now;
        bool same;
        const char* what;
    };
    const Case cases[] = {
        {Local(2026, 3, 5, 9), Local(2026, 3, 5, 23), true, "later the same day"},
        {Local(2026, 3, 5, 23), Local(2026, 3, 6, 0), false, "past midnight"},
        {Local(2026, 3, 5), Local(2026, 4, 5), false, "the 5th of the next month"},
        {Local(2026, 3, 5), Local(2027, 3, 5), false, "the same date a year on"},
        {Local(2026, 1, 31), Local(2026, 2, 1), false, "the 31st, then the 1st"},
        {Local(2026, 12, 31, 23), Local(2027, 1, 1, 1), false, "across the new year"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData& data = player().GetData();
        data.lastSignInTime = c.signedAt.Ticks();
        data.signInTimeDay = c.signedAt.Day();
        At(c.now);
        EXPECT_EQ(UISignIn::IsSameDay(), c.same);
    }

    // The day after a sign-in, the device clock set back to the signed day: still signed.
    PlayerData& data = player().GetData();
    At(Local(2026, 6, 10, 20));
    data.lastSignInTime = player().WallClockNow().Ticks();
    clock().Set(Local(2026, 6, 9, 20));
    EXPECT_TRUE(UISignIn::IsSameDay());

    // A record without the date keeps the old rule until its next sign-in.
    data.lastSignInTime = 0;
    data.signInTimeDay = 5;
    At(Local(2026, 7, 5));
    EXPECT_TRUE(UISignIn::IsSameDay()) << "an old record on the same day of the month";
}

}  // namespace
