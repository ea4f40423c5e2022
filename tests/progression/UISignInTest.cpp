// What the main screen asks of the sign-in page: whether the player signed in today, by the
// guarded date, so a clock set back a day does not offer a second sign-in.
#include <gtest/gtest.h>

#include "core/player/PlayerFixture.h"
#include "engine/base/DateTime.h"
#include "progression/UISignIn.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

class UISignInTest : public PlayerTest {};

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

}  // namespace
