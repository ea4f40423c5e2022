// The grim reaper: when it comes after a cure, how it kills the patients it meets, how taps and
// kills end its visit, and the cool-down it leaves in the save record.
#include <gtest/gtest.h>

#include <optional>

#include "incidents/DeathFixture.h"
#include "patients/Patient_OnKillState.h"
#include "support/GuideTestAccess.h"

namespace {

constexpr int64_t kSecond = engine::TimeSpan::TicksPerSecond;

TEST_F(DeathTest, ASuccessfulCureRollsForAReaperOnlyInAReadyHospitalWithoutOneAndWithoutACoolDown) {
    struct Case {
        const char* name;
        CureResultType result = CureResultType::Success;
        int32_t departments = 8;
        int32_t cures = 5;
        GuideType guide = GuideType::None;
        bool reaperPresent = false;
        // The cool-down's end relative to now, in ticks; none: no cool-down.
        std::optional<int64_t> coolDown = std::nullopt;
        int32_t patients = 0;
        int32_t draw = 0;
        bool comes = false;
    };
    const Case cases[] = {
        {.name = "ready, the draw below the chance", .draw = 2, .comes = true},
        {.name = "a draw equal to the chance", .draw = 3},
        {.name = "a failed cure", .result = CureResultType::Failed},
        {.name = "a death in treatment", .result = CureResultType::Death},
        {.name = "during a tutorial", .guide = GuideType::CleanTrash},
        {.name = "seven departments open", .departments = 7},
        {.name = "four patients cured", .cures = 4},
        {.name = "a reaper present", .reaperPresent = true},
        {.name = "a cool-down ending now", .coolDown = 0},
        {.name = "a cool-down that ended a tick ago", .coolDown = -1, .comes = true},
        {.name = "25 patients present, draw 4", .patients = 25, .draw = 4, .comes = true},
        {.name = "25 patients present, draw 5", .patients = 25, .draw = 5},
    };
    Points();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ready(c.departments, c.cures);
        GuideMgrTestAccess::Run(c.guide);
        CoolDownEndRef() = c.coolDown ? Now() + *c.coolDown : 0;
        world.PatientsPresent(c.patients);
        RoleBase& standIn = engine::GameObject::Create("present reaper").AddComponent<RoleBase>();
        if (c.reaperPresent)
            RoleMgr::GetInstance().AllTypeDicAdd(DepartmentType::Unkown, RoleType::Death, 900000, &standIn);
        events().clear();
        NextDrawIs(c.draw);
        Cure(c.result);
        const auto risen = EventsOf(GameEvent::CreateDeath);
        EXPECT_EQ(risen.size(), c.comes ? 1u : 0u);
        for (const auto& e : risen)
            if (RoleBase* death = e.args[0].AsRef<RoleBase>().Get()) death->OnRecycle();
        if (c.reaperPresent) RoleMgr::GetInstance().AllTypeDicRemove(standIn);
        engine::DestroyImmediate(&standIn.gameObject());
    }
}

TEST_F(DeathTest, TheChanceGrowsByOneForEveryTenPatientsPresent) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 3}, {9, 3}, {10, 4}, {19, 4}, {25, 5}};
    for (const auto& [patients, rate] : cases) {
        world.PatientsPresent(patients);
        EXPECT_EQ(DeathMgr::GetInstance().GetCurrentDeathRate(), rate) << patients << " patients present";
    }
}

// The reaper strikes a patient it meets in the corridor; the patient dies and a ghost rises
// where it fell. Then it kills nobody for ten seconds.
TEST_F(DeathTest, AReaperKillsAPatientItMeetsThenNobodyForTenSeconds) {
    RoleBase& first = Prey(1, {0, 0, 0.2f});
    Death& death = Reaper();
    ASSERT_TRUE(StepUntil([&] { return !EventsOf(GameEvent::CreateGhost).empty(); }, 20))
        << "the reaper walked past the patient";
    EXPECT_TRUE(std::find(Brain(first).changes.begin(), Brain(first).changes.end(),
                          StateBase::ClassName<Patient_OnKillState>()) != Brain(first).changes.end());
    EXPECT_EQ(Data(death).killNum, 1);
    EXPECT_EQ(Data(death).canKillNum, 2);
    // Ten seconds of play from the strike, which lies a little before the ghost rises.
    ExpectEndsWithin(Data(death).lastKillTime, 10);
    EXPECT_EQ(Sounds("swordswing"), 1) << "the swing was silent";

    const int64_t coolDownEnd = Data(death).lastKillTime;
    RoleBase& second = Prey(2, {0, 0, 0.2f});
    StepSeconds(static_cast<double>(coolDownEnd - Now()) / kSecond - 0.1);
    EXPECT_EQ(EventsOf(GameEvent::CreateGhost).size(), 1u) << "killed again within its ten seconds";
    EXPECT_TRUE(Is<Death_WanderState>(death)) << "it wanders on";
    // Wherever its wander has taken it, the reaper meets the second patient as the cool-down
    // ends: a step aside, then into its way.
    StepSeconds(0.2);
    const engine::Vector3 reaperAt = death.transform().position();
    second.transform().SetPosition(reaperAt + engine::Vector3(2, 0, 0));
    StepFrames(1);
    second.transform().SetPosition(reaperAt);
    ASSERT_TRUE(StepUntil([&] { return EventsOf(GameEvent::CreateGhost).size() == 2; }, 20))
        << "the second patient was spared after the cool-down";
    EXPECT_TRUE(Brain(second).WentThrough<Patient_OnKillState>());
}

TEST_F(DeathTest, APatientInsideADepartmentOrBusyIsSafe) {
    RoleBase& inside = Prey(1, {0, 0, 0.2f});
    inside.EnterDepartment(DepartmentType::Poor);
    RoleBase& busy = Prey(2, {0.3f, 0, -0.2f});
    Brain(busy).prey = false;
    Death& death = Reaper();
    StepSeconds(30);
    EXPECT_TRUE(EventsOf(GameEvent::CreateGhost).empty());
    EXPECT_EQ(Data(death).killNum, 0);
    EXPECT_FALSE(Brain(inside).WentThrough<Patient_OnKillState>());
    EXPECT_FALSE(Brain(busy).WentThrough<Patient_OnKillState>());
}

// After its third kill the reaper vanishes for good; the next may come 120 s later at the earliest.
TEST_F(DeathTest, TheThirdKillEndsTheVisitAndStartsTheCoolDown) {
    Death& death = Reaper();
    const engine::Ref<Death> reaper(&death);
    for (int32_t kill = 1; kill <= 3; ++kill) {
        // Each patient stands in the reaper's way, wherever its wander has taken it.
        Prey(kill, death.transform().position());
        ASSERT_TRUE(StepUntil([&] { return EventsOf(GameEvent::CreateGhost).size() == size_t(kill); }, 30))
            << "kill " << kill;
        if (kill < 3) {
            EXPECT_EQ(Reapers(), 1) << "it left after kill " << kill;
            EXPECT_EQ(CoolDownEnd(), 0);
            PastKillCoolDown();
        }
    }
    ASSERT_TRUE(StepUntil([&] { return Reapers() == 0; }, 5)) << "it stayed after its third kill";
    EXPECT_TRUE(reaper == nullptr || !reaper->gameObject().activeSelf());
    ExpectEndsWithin(CoolDownEnd(), 120);
    EXPECT_EQ(DeathMgr::GetInstance().DeathCount(), 0);
    EXPECT_FALSE(DeathMgr::GetInstance().IsCanCreateDeath() &&
                 !DeathMgr::GetInstance().IsInLastDeathCdTime());
}

// Each tap makes it vanish and rise elsewhere a second later at the cost of one kill; the tap
// that uses up its kills ends the visit.
TEST_F(DeathTest, TapsMakeItVanishAndEachCostsAKill) {
    struct Case {
        const char* name;
        int32_t killsLeft;
        int32_t taps;
    };
    const Case cases[] = {{"three taps before any kill", 3, 3}, {"one tap after two kills", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoolDownEndRef() = 0;
        Death& death = Reaper();
        Data(death).canKillNum = c.killsLeft;
        for (int32_t tap = 1; tap <= c.taps; ++tap) {
            death.ClickRole();
            StepFrames(1);
            ASSERT_TRUE(Is<Death_ClickRoleState>(death)) << "tap " << tap;
            // Taps while it vanishes, while it is away and while it rises count for nothing.
            ASSERT_TRUE(StepUntil([&] { return !death.gameObject().activeSelf(); }, 6)) << "tap " << tap;
            death.ClickRole();
            EXPECT_EQ(Data(death).canKillNum, c.killsLeft - tap) << "tap " << tap;
            if (tap == c.taps) break;
            EXPECT_EQ(Reapers(), 1);
            StepSeconds(0.9);
            EXPECT_FALSE(death.gameObject().activeSelf()) << "back before its second was up";
            ASSERT_TRUE(StepUntil([&] { return death.gameObject().activeSelf(); }, 0.3));
            death.ClickRole();
            ASSERT_TRUE(
                StepUntil([&] { return Is<Death_ThinkState>(death) || Is<Death_WanderState>(death); }, 6));
            EXPECT_EQ(Data(death).canKillNum, c.killsLeft - tap) << "a tap while it rose counted";
        }
        ASSERT_TRUE(StepUntil([&] { return Reapers() == 0; }, 1));
        EXPECT_EQ(Data(death).killNum, 0) << "a tap is no kill";
        ExpectEndsWithin(CoolDownEnd(), 120);
        EXPECT_TRUE(EventsOf(GameEvent::CreateGhost).empty());
    }
}

// The cool-down is a date in the save record: it holds across a restart and runs on while the
// game is closed. A date beyond the calendar (a damaged record) is no cool-down.
TEST_F(DeathTest, TheCoolDownIsKeptInTheSaveRecord) {
    Ready();
    DeathMgr::GetInstance().SetLastDeathTime();
    const int64_t until = CoolDownEnd();
    EXPECT_EQ(until, Now() + 120 * kSecond);
    clock().Advance(engine::TimeSpan(0, 0, 30));
    DeathMgr::GetInstance().SetLastDeathTime();
    EXPECT_EQ(CoolDownEnd(), until) << "a running cool-down was started again";
    PlayerMgr::GetInstance().SaveDataNow();

    PlayerMgr::DestroyInstance();
    PlayerMgr::GetInstance().InitOrLoadData();
    EXPECT_EQ(CoolDownEnd(), until);
    EXPECT_TRUE(DeathMgr::GetInstance().IsInLastDeathCdTime());
    clock().Advance(engine::TimeSpan(0, 0, 91));
    EXPECT_FALSE(DeathMgr::GetInstance().IsInLastDeathCdTime()) << "the time away did not count";

    CoolDownEndRef() = engine::DateTime::MaxTicks + 1;
    PlayerMgr::GetInstance().SaveDataNow();
    PlayerMgr::DestroyInstance();
    PlayerMgr::GetInstance().InitOrLoadData();
    EXPECT_EQ(CoolDownEnd(), 0);
    EXPECT_FALSE(DeathMgr::GetInstance().IsInLastDeathCdTime());
}

}  // namespace

namespace {

// A stored end further ahead than one cool-down is a damaged record: it holds nobody off.
TEST_F(DeathTest, AStoredCoolDownEndingBeyondOneCoolDownIsIgnored) {
    const int64_t now = Now();
    struct Case {
        int64_t end;
        bool holds;
    };
    for (const Case c : {Case{now + 120 * kSecond, true}, Case{now + 120 * kSecond + 1, false},
                         Case{engine::DateTime::MaxTicks, false}}) {
        SCOPED_TRACE(c.end - now);
        PlayerMgr::GetInstance().CurrentHospitalData().LastDeathTime = c.end;
        EXPECT_EQ(DeathMgr::GetInstance().IsInLastDeathCdTime(), c.holds);
    }
}

// The cool-down is read on the guarded wall clock: once counted out, setting the clock back does
// not bring it back.
TEST_F(DeathTest, AClockSetBackDoesNotReopenACoolDownThatIsOver) {
    Ready();
    DeathMgr::GetInstance().SetLastDeathTime();
    clock().Advance(engine::TimeSpan(0, 0, 121));
    ASSERT_FALSE(DeathMgr::GetInstance().IsInLastDeathCdTime());
    clock().Advance(-engine::TimeSpan(0, 0, 121));
    EXPECT_FALSE(DeathMgr::GetInstance().IsInLastDeathCdTime());
}

// A tap during the blow wins: the patient is spared and goes on, and the tap costs a kill.
TEST_F(DeathTest, ATapDuringTheBlowSparesThePatient) {
    RoleBase& patient = Prey(1, {0, 0, 0.2f});
    Death& death = Reaper();
    ASSERT_TRUE(StepUntil([&] { return Is<Death_KillPatientState>(death); }, 20));
    StepFrames(2);
    const int32_t thinks = Brain(patient).thinks;
    death.ClickRole();
    StepSeconds(3);
    EXPECT_TRUE(EventsOf(GameEvent::CreateGhost).empty());
    EXPECT_FALSE(Brain(patient).WentThrough<Patient_OnKillState>());
    EXPECT_GT(Brain(patient).thinks, thinks) << "the spared patient stood holding its head";
    EXPECT_EQ(Data(death).killNum, 0);
    EXPECT_EQ(Data(death).canKillNum, 2);
}

}  // namespace

namespace {

// The patient the reaper went for is gone back to its pool during the blow, and its object has
// begun a new patient's life: that newcomer is neither struck nor sent to think by a tap.
TEST_F(DeathTest, ThePatientItWentForIsNotFoundAgainInItsNextLife) {
    for (const bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "a tap during the blow" : "the blow lands");
        RoleBase& first = Prey(1, {0, 0, 0.2f});
        Death& death = Reaper();
        ASSERT_TRUE(StepUntil([&] { return Is<Death_KillPatientState>(death); }, 20));
        StepFrames(2);
        ResourceMgr::GetInstance().Recycle(&first.gameObject(), false);
        RoleBase& next = Prey(2, {6, 0, 6});
        ASSERT_EQ(&next, &first) << "the pool gave out another object";
        if (tap) death.ClickRole();
        StepSeconds(3);
        EXPECT_TRUE(EventsOf(GameEvent::CreateGhost).empty()) << "a ghost rose for the newcomer";
        EXPECT_FALSE(Brain(next).WentThrough<Patient_OnKillState>()) << "the newcomer was struck";
        EXPECT_EQ(Brain(next).thinks, 0) << "the newcomer was told to think";
        death.OnRecycle();
        ResourceMgr::GetInstance().Recycle(&next.gameObject(), false);
        events().clear();
        StepFrames(1);
    }
}

}  // namespace

namespace {

// A tap on the frame after the reaper met a patient, before it stepped up to it: the patient was
// never held, so nothing is undone and it keeps to what it was doing.
TEST_F(DeathTest, ATapBeforeTheReaperStepsUpLeavesThePatientAlone) {
    RoleBase& patient = Prey(1, {6, 0, 6});
    Death& death = Reaper();
    FSMState& machine = *death.GetRoleAI()->RootState();
    machine.GetState<Death_KillPatientState>()->SetColliderPatient(&patient);
    machine.ChangeState<Death_KillPatientState>();
    death.ClickRole();
    StepSeconds(3);
    EXPECT_EQ(Brain(patient).thinks, 0) << "a patient the reaper never held was sent to think";
    EXPECT_TRUE(EventsOf(GameEvent::CreateGhost).empty());
}

}  // namespace
