// The rival's spy: when it comes, what its tricks do to the hospital, what the player's taps do to
// it, and how it leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/PlayerDataJson.h"
#include "core/PlayerDataValidator.h"
#include "engine/base/DateTime.h"
#include "patients/CureResultType.h"

#include "incidents/SpyFixture.h"

namespace {

constexpr int64_t kTicksPerSecond = engine::TimeSpan::TicksPerSecond;

// ---- when a spy comes --------------------------------------------------------------------------

// Each successful cure rolls once the hospital is ready, while no spy is present and no cool-down
// runs: a draw of 0 to 100, both included, below 2 plus one per 10 points of happiness and of
// cleanliness above 50 %.
TEST_F(SpyTest, ASuccessfulCureInAReadyHospitalBringsASpyWhenTheDrawFallsBelowTheChance) {
    EnterHospital();
    enum class CoolDown { None, EndsNow, EndedATickAgo, EndsLater };
    struct Case {
        const char* name;
        CureResultType result = CureResultType::Success;
        bool tutorial = false;
        int32_t departments = 7;
        int32_t cured = 5;
        bool spyPresent = false;
        CoolDown coolDown = CoolDown::None;
        int32_t happy = 5000;
        int32_t clean = 5000;
        int32_t draw = 0;
        bool comes = true;
    };
    const Case cases[] = {
        {.name = "draw 0 under the base chance 2"},
        {.name = "draw 1 under 2", .draw = 1},
        {.name = "draw 2 is the chance itself", .draw = 2, .comes = false},
        {.name = "draw 100, the top of the range", .draw = 100, .comes = false},
        {.name = "a failed cure", .result = CureResultType::Failed, .comes = false},
        {.name = "a death", .result = CureResultType::Death, .comes = false},
        {.name = "during a tutorial", .tutorial = true, .comes = false},
        {.name = "six departments open", .departments = 6, .comes = false},
        {.name = "four patients cured ever", .cured = 4, .comes = false},
        {.name = "a spy already present", .spyPresent = true, .comes = false},
        {.name = "the cool-down ends this very tick", .coolDown = CoolDown::EndsNow, .comes = false},
        {.name = "the cool-down ended a tick ago", .coolDown = CoolDown::EndedATickAgo},
        {.name = "the cool-down ends later", .coolDown = CoolDown::EndsLater, .comes = false},
        {.name = "happiness 50.99 %, cleanliness 100 %: chance 7", .happy = 5099, .clean = 10000, .draw = 6},
        {.name = "draw 7 against chance 7", .happy = 5099, .clean = 10000, .draw = 7, .comes = false},
        {.name = "happiness 51 % adds nothing yet", .happy = 5100, .draw = 2, .comes = false},
        {.name = "happiness 79.99 %, cleanliness 50.99 %: chance 4", .happy = 7999, .clean = 5099, .draw = 3},
        {.name = "draw 4 against chance 4", .happy = 7999, .clean = 5099, .draw = 4, .comes = false},
        {.name = "both at 100 %: chance 12", .happy = 10000, .clean = 10000, .draw = 11},
        {.name = "draw 12 against chance 12", .happy = 10000, .clean = 10000, .draw = 12, .comes = false},
    };
    RoleMgr& roles = RoleMgr::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (RoleBase* left = roles.GetFirstRoleByType(RoleType::Spy)) {
            left->Recycle();
        }
        ASSERT_EQ(roles.GetSpyCount(), 0);
        GuideMgr::GetInstance().currentGuideType = c.tutorial ? GuideType::CleanTrash : GuideType::None;
        UnlockDepartments(c.departments);
        CuredEver(c.cured);
        PlayerRecord().happy = c.happy;
        PlayerRecord().clean = c.clean;
        if (c.spyPresent) {
            ASSERT_NE(roles.CreateSpy(), nullptr);
        }
        const int64_t now = PlayerMgr::GetInstance().WallClockNow().Ticks();
        switch (c.coolDown) {
            case CoolDown::None:
                Hospital().LastSpyTime = 0;
                break;
            case CoolDown::EndsNow:
                Hospital().LastSpyTime = now;
                break;
            case CoolDown::EndedATickAgo:
                Hospital().LastSpyTime = now - 1;
                break;
            case CoolDown::EndsLater:
                Hospital().LastSpyTime = now + 60 * kTicksPerSecond;
                break;
        }
        NextDraw(0, 100, c.draw);
        SpyMgr::GetInstance().OnCurePatient(static_cast<int32_t>(GameEvent::CurePatient),
                                            {engine::Value(), engine::Value(c.result)});
        EXPECT_EQ(roles.GetSpyCount(), c.comes || c.spyPresent ? 1 : 0);
        EXPECT_EQ(SpyMgr::GetInstance().ListedSpyCount(), c.comes ? 1 : 0)
            << "the manager lists the spy it made";
        SpyMgr::GetInstance().Clear();
    }
}

// The cool-down starts when a spy goes back to its pool, is kept in the record as local date-time
// ticks, and survives a save and a load; a running one is not extended by the next spy's end.
TEST_F(SpyTest, TheCoolDownStartsWhenTheSpyGoesAndIsSavedWithTheRecord) {
    EnterHospital();
    const int64_t now = PlayerMgr::GetInstance().WallClockNow().Ticks();
    Spy& spy = MakeSpy();
    Ai(spy).RootState()->ChangeState<Spy_RecycleState>();
    StepFrames(2);
    EXPECT_FALSE(Present(spy));
    const int64_t end = Hospital().LastSpyTime;
    EXPECT_EQ(end, now + 120 * kTicksPerSecond) << "two minutes from the spy's end";
    EXPECT_TRUE(SpyMgr::GetInstance().IsInLastSpyCdTime());

    clock().Advance(engine::TimeSpan::FromSeconds(60));
    Spy& next = MakeSpy();
    Ai(next).RootState()->ChangeState<Spy_RecycleState>();
    StepFrames(2);
    EXPECT_EQ(Hospital().LastSpyTime, end) << "a cool-down already running is not extended";

    PlayerMgr::GetInstance().SaveDataNow();
    auto read = PlayerDataJson::Read(store().GetString(PlayerMgr::kStoreKey));
    ASSERT_TRUE(read.data) << read.error;
    EXPECT_EQ(PlayerDataValidator::Validate(*read.data, PlayerDataValidator::Limits::FromTables()), 0);
    EXPECT_EQ(read.data->HospitalAllData->Find(read.data->CurrentHospitalID)->LastSpyTime, end);

    clock().Advance(engine::TimeSpan::FromSeconds(61));
    EXPECT_FALSE(SpyMgr::GetInstance().IsInLastSpyCdTime()) << "over once the clock passed its end";
}

// A stored cool-down end outside the calendar is damage: it is reset rather than kept.
TEST_F(SpyTest, AStoredCoolDownOutsideTheCalendarIsReset) {
    PlayerData data;
    data.HospitalAllData.emplace()[1].LastSpyTime = engine::DateTime::MaxTicks + 1;
    EXPECT_EQ(PlayerDataValidator::Validate(data, PlayerDataValidator::Limits::FromTables()), 1);
    EXPECT_EQ(data.HospitalAllData->Find(1)->LastSpyTime, 0);
    ClearLog();
}

}  // namespace
