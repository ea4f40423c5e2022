// Vibrations follow the player's vibration switch.

#include <gtest/gtest.h>

#include "core/PlayerMgr.h"
#include "services/ServicesFixture.h"
#include "services/ShakePhone.h"

namespace {

// Calls each ShakePhone function with the player's switch off and then on, and compares the
// platform's vibration records: no new record while off, exactly one of the expected kind while
// on.
class ShakePhoneTest : public ServicesTest {};

TEST_F(ShakePhoneTest, EachShakeVibratesOnlyWhileTheSwitchIsOn) {
    struct Case {
        void (*shake)();
        engine::VibrationKind kind;
        int32_t milliseconds;
    };
    const Case cases[] = {
        {&ShakePhone::ShakeLight, engine::VibrationKind::Duration, 30},
        {&ShakePhone::ShakeMedium, engine::VibrationKind::Pop, 0},
        {&ShakePhone::ShakeHeavy, engine::VibrationKind::Peek, 0},
    };
    // A reference to the live list, so its size changes as vibrations are recorded; the count is
    // taken anew for each case. Only the Duration kind carries a length, the others record 0.
    const auto& records = platform().vibration().Records();
    for (const Case& c : cases) {
        PlayerMgr::GetInstance().GetData().setting.isShake = false;
        const size_t before = records.size();
        c.shake();
        EXPECT_EQ(records.size(), before) << engine::ToString(c.kind) << " while off";
        PlayerMgr::GetInstance().GetData().setting.isShake = true;
        c.shake();
        ASSERT_EQ(records.size(), before + 1) << engine::ToString(c.kind) << " while on";
        EXPECT_EQ(records.back().kind, c.kind);
        EXPECT_EQ(records.back().milliseconds, c.milliseconds);
    }
}

}  // namespace
