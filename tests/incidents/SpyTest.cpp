// The rival's spy: when it comes, what its tricks do to the hospital, what the player's taps do to
// it, and how it leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "characters/RoleAnimator.h"
#include "characters/RoleAnimatorState.h"
#include "characters/RoleTitleMgr.h"
#include "core/PlayerDataJson.h"
#include "core/PlayerDataValidator.h"
#include "data/GlobalConfig.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Slider.h"
#include "incidents/TrashMgr.h"
#include "patients/CureResultType.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/PatientData.h"

#include "incidents/SpyFixture.h"
#include "support/GuideTestAccess.h"

namespace {

constexpr int64_t kTicksPerSecond = engine::TimeSpan::TicksPerSecond;

// ---- a whole visit -----------------------------------------------------------------------------

// Left alone in a running hospital, the spy wanders, observes and plays eight tricks of its own
// drawing, then runs out; the cool-down starts as it goes.
TEST_F(SpyTest, LeftAloneTheSpyPlaysEightTricksAndLeaves) {
    EnterHospital();
    Spy& spy = MakeSpy();
    ASSERT_TRUE(StepUntil([&] { return !Present(spy); }, 20 * 60)) << "the visit ends within 20 minutes";
    EXPECT_EQ(Ai(spy).TrickyCount(), 8);
    EXPECT_EQ(RoleMgr::GetInstance().GetSpyCount(), 0);
    EXPECT_TRUE(SpyMgr::GetInstance().IsInLastSpyCdTime());
}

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
        if (c.tutorial)
            GuideMgrTestAccess::Run(GuideType::CleanTrash);
        else
            GuideMgrTestAccess::Stop();
        UnlockDepartments(c.departments);
        CuredEver(c.cured);
        PlayerRecord().happy = c.happy;
        PlayerRecord().clean = c.clean;
        if (c.spyPresent) {
            ASSERT_NE(roles.CreateSpy(), nullptr);
        }
        const int64_t now = PlayerMgr::GetInstance().GameClockNow().Ticks();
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
    Spy& spy = MakeSpy();
    Ai(spy).RootState()->ChangeState<Spy_RecycleState>();
    StepFrames(2);
    EXPECT_FALSE(Present(spy));
    const int64_t now = PlayerMgr::GetInstance().GameClockNow().Ticks();
    const int64_t end = Hospital().LastSpyTime;
    // Stamped at the recycle, in one of the two frames just played.
    EXPECT_LE(end, now + 120 * kTicksPerSecond) << "two minutes from the spy's end";
    EXPECT_GE(end, now + 120 * kTicksPerSecond - engine::TimeSpan::TicksPerSecond / 30);
    EXPECT_TRUE(SpyMgr::GetInstance().IsInLastSpyCdTime());

    // The device clock, in step with the game (frames played move the game's time on while the
    // test's clock stands still), a minute on.
    clock().Set(PlayerMgr::GetInstance().GameClockNow() + engine::TimeSpan::FromSeconds(60));
    Spy& next = MakeSpy();
    Ai(next).RootState()->ChangeState<Spy_RecycleState>();
    StepFrames(2);
    EXPECT_EQ(Hospital().LastSpyTime, end) << "a cool-down already running is not extended";

    PlayerMgr::GetInstance().SaveDataNow();
    auto read = PlayerDataJson::Read(store().GetString(PlayerMgr::kStoreKey));
    ASSERT_TRUE(read.data) << read.error;
    EXPECT_EQ(PlayerDataValidator::Validate(*read.data, PlayerDataValidator::Limits::FromTables()), 0);
    EXPECT_EQ(read.data->HospitalAllData->Find(read.data->CurrentHospitalID)->LastSpyTime, end);

    clock().Set(PlayerMgr::GetInstance().GameClockNow() + engine::TimeSpan::FromSeconds(61));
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

// The guarded clock never runs back, so no cool-down ends more than 120 s from now: a stored end
// further off (a damaged record) holds no spy off.
TEST_F(SpyTest, AStoredCoolDownEndingBeyondOneCoolDownIsIgnored) {
    EnterHospital();
    const int64_t now = PlayerMgr::GetInstance().GameClockNow().Ticks();
    struct Case {
        int64_t end;
        bool holds;
    };
    for (const Case c :
         {Case{now + 120 * kTicksPerSecond, true}, Case{now + 120 * kTicksPerSecond + 1, false},
          Case{engine::DateTime::MaxTicks, false}}) {
        SCOPED_TRACE(c.end - now);
        Hospital().LastSpyTime = c.end;
        EXPECT_EQ(SpyMgr::GetInstance().IsInLastSpyCdTime(), c.holds);
    }
}

// ---- observing ---------------------------------------------------------------------------------

// An observation draws 0 to 100: above 50 the spy looks around, otherwise it telephones with the
// phone out. The phone is put away when a tap interrupts it.
TEST_F(SpyTest, AnObservationLooksAroundOrTelephonesAndThePhoneIsPutAway) {
    EnterHospital();
    Spy& spy = MakeSpy();
    Ai(spy).RootState()->ChangeState<Spy_ObserveState>();
    StepFrames(1);
    Spy_ObserveState& observe = State<Spy_ObserveState>(spy);
    struct Case {
        int32_t draw;
        RoleAnimatorState stage;
    };
    for (const Case c : {Case{51, RoleAnimatorState::Ani_Observe}, Case{50, RoleAnimatorState::Ani_Phone},
                         Case{0, RoleAnimatorState::Ani_Phone}, Case{100, RoleAnimatorState::Ani_Observe}}) {
        SCOPED_TRACE(c.draw);
        NextDraw(0, 100, c.draw);
        observe.Enter();
        EXPECT_EQ(spy.GetAnimator()->Stage(), c.stage);
        EXPECT_EQ(spy.GetRoleData()->IsHavePhone(), c.stage == RoleAnimatorState::Ani_Phone);
    }
    Ai(spy).ClickRole();
    EXPECT_FALSE(spy.GetRoleData()->IsHavePhone()) << "a tap puts the phone away";
}

// ---- tricks ------------------------------------------------------------------------------------

// A draw of 0 to the sum of the weights, both included, against the running totals.
TEST_F(SpyTest, TheTrickIsDrawnByWeightWithBothBoundsIncluded) {
    const Config::GlobalConfig& config = Config::GlobalConfig::getInstace();
    const std::vector<int32_t> all{config.Spy_destroy_trash_weight, config.Spy_destroy_talk_weight,
                                   config.Spy_destroy_hit_weight};
    const std::vector<SpyTrickType> allTypes{SpyTrickType::DropTrash, SpyTrickType::Persuade,
                                             SpyTrickType::Destroy};
    const std::vector<int32_t> noBreakIn(all.begin(), all.end() - 1);
    const std::vector<SpyTrickType> noBreakInTypes(allTypes.begin(), allTypes.end() - 1);
    struct Case {
        bool breakIn;
        int32_t draw;
        SpyTrickType trick;
    };
    const Case cases[] = {
        {true, 0, SpyTrickType::DropTrash},    {true, 500, SpyTrickType::DropTrash},
        {true, 501, SpyTrickType::Persuade},   {true, 800, SpyTrickType::Persuade},
        {true, 801, SpyTrickType::Destroy},    {true, 850, SpyTrickType::Destroy},
        {false, 500, SpyTrickType::DropTrash}, {false, 800, SpyTrickType::Persuade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.draw) + (c.breakIn ? " of 850" : " of 800"));
        NextDraw(0, c.breakIn ? 850 : 800, c.draw);
        EXPECT_EQ(Spy_TrickyState::CalcRandTrickyByWeight(c.breakIn ? all : noBreakIn,
                                                          c.breakIn ? allTypes : noBreakInTypes),
                  c.trick);
    }
}

// The litter trick reserves a free spot, runs there at three times the walking speed and throws
// litter on it, then the spy wanders again with one trick more.
TEST_F(SpyTest, TheLitterTrickRunsToAReservedSpotAndThrowsThere) {
    EnterHospital();
    Spy& spy = MakeSpy();
    const int32_t freeBefore = FreeLitterSpots();
    StartTrick(spy, SpyTrickType::DropTrash);
    const RoleEventBehaviour* spot = spy.GetRoleData()->TrashEventBehaviour();
    ASSERT_NE(spot, nullptr) << "a spot is reserved";
    EXPECT_EQ(FreeLitterSpots(), freeBefore - 1);
    EXPECT_FLOAT_EQ(Speed(spy), 3 * spy.SpyData()->Speed());
    Spy_TrashState& trash = Trick<Spy_TrashState>(spy);
    ASSERT_TRUE(StepUntil([&] { return trash.RootTrashState().IsCurrentState<Spy_DropTrashState>(); }, 90))
        << "the spy reaches the spot";
    EXPECT_LT(glm::distance(spy.transform().position(), spot->Pos()), 0.3f);
    EXPECT_FLOAT_EQ(Speed(spy), spy.SpyData()->Speed());
    ASSERT_TRUE(StepUntil([&] { return Is<Spy_WanderState>(spy); }, 7))
        << "back to wandering after the throw";
    EXPECT_EQ(Ai(spy).TrickyCount(), 1);
}

// A run to the litter spot cut short gives the spot back. Stopped by anything but a tap, the
// trick ends without litter and counts; a tap abandons it uncounted, also one that comes as the
// trick is drawn, before the spot is even reserved.
TEST_F(SpyTest, ALitterRunCutShortGivesTheSpotBack) {
    EnterHospital();
    Spy& spy = MakeSpy();
    struct Case {
        const char* name;
        bool tap;
        bool beforeRun = false;
    };
    for (const Case c :
         {Case{"stopped", false}, Case{"tapped", true}, Case{"tapped at the draw", true, true}}) {
        SCOPED_TRACE(c.name);
        const int32_t tricks = Ai(spy).TrickyCount();
        const int32_t freeBefore = FreeLitterSpots();
        if (c.beforeRun) {
            Ai(spy).RootState()->ChangeState<Spy_TrickyState>();
            StepFrames(1);
            Spy_TrickyState& tricky = State<Spy_TrickyState>(spy);
            if (tricky.GetTrickyType() != SpyTrickType::DropTrash)
                tricky.DoTrickAction(SpyTrickType::DropTrash);
            Ai(spy).ClickRole();
            StepFrames(3);
        } else {
            StartTrick(spy, SpyTrickType::DropTrash);
            ASSERT_EQ(FreeLitterSpots(), freeBefore - 1);
            StepFrames(10);
            if (c.tap)
                Ai(spy).ClickRole();
            else
                Ai(spy).StopMove();
            StepFrames(2);
        }
        EXPECT_EQ(FreeLitterSpots(), freeBefore) << "the spot is free again";
        EXPECT_EQ(spy.GetRoleData()->TrashEventBehaviour(), nullptr);
        EXPECT_EQ(Ai(spy).TrickyCount(), tricks + (c.tap ? 0 : 1));
        EXPECT_TRUE(c.tap ? Is<Spy_ClickRoleState>(spy) : Is<Spy_WanderState>(spy));
    }
}

// A spy that leaves the hospital for good (back to its pool) while its litter trick is under way
// gives the spot back: the trick ends with its life, before the run or the throw could.
TEST_F(SpyTest, ASpyRecycledDuringItsLitterTrickGivesTheSpotBack) {
    EnterHospital();
    struct Case {
        const char* name;
        bool atTheSpot;  // the throw is chosen, the frame it would start
    };
    for (const Case c : {Case{"running to the spot", false}, Case{"as the throw begins", true}}) {
        SCOPED_TRACE(c.name);
        Spy& spy = MakeSpy();
        const int32_t freeBefore = FreeLitterSpots();
        StartTrick(spy, SpyTrickType::DropTrash);
        ASSERT_EQ(FreeLitterSpots(), freeBefore - 1);
        StepFrames(10);
        if (c.atTheSpot) Trick<Spy_TrashState>(spy).RootTrashState().ChangeState<Spy_DropTrashState>();
        spy.Recycle();
        StepFrames(2);
        EXPECT_EQ(FreeLitterSpots(), freeBefore) << "the spot is free again";
        EXPECT_EQ(TrashMgr::GetInstance().GetTrashCount(), 0) << "nothing was thrown";
    }
}

// A tap that comes as a trick is drawn abandons it before its run: the spy takes the blow where
// it stands instead of running off to the trick under the hammer.
TEST_F(SpyTest, ATapAsATrickBeginsKeepsTheSpyWhereItStands) {
    EnterHospital();
    Spy& spy = MakeSpy();
    for (const SpyTrickType trick : {SpyTrickType::DropTrash, SpyTrickType::Destroy}) {
        SCOPED_TRACE(engine::ToString(trick));
        Ai(spy).RootState()->ChangeState<Spy_TrickyState>();
        StepFrames(1);
        Spy_TrickyState& tricky = State<Spy_TrickyState>(spy);
        if (tricky.GetTrickyType() != trick) tricky.DoTrickAction(trick);
        Ai(spy).ClickRole();
        StepFrames(3);
        const engine::Vector3 struckAt = spy.transform().position();
        StepSeconds(1);
        EXPECT_LT(glm::distance(spy.transform().position(), struckAt), 0.01f) << "it stays for the blow";
        EXPECT_EQ(Ai(spy).TrickyCount(), 0);
    }
}

// The break-in picks a clinic with every device working, runs to the repair spot of its first
// device and breaks that device with the hammer out.
TEST_F(SpyTest, TheBreakInBreaksTheFirstDeviceOfAClinicWithEveryDeviceWorking) {
    EnterHospital();
    const std::vector<DepartmentType> clinics = DepartmentMgr::GetInstance().GetUnlockedCureDepartmentList();
    ASSERT_GE(clinics.size(), 2u);
    const DepartmentType target = clinics.back();
    DepartmentDataMgr& devices = DepartmentDataMgr::GetInstance();
    for (const DepartmentType clinic : clinics)
        if (clinic != target) devices.SetDepartmentDeviceError(clinic, 2);
    Watch({GameEvent::DepartmentDeviceError});
    Spy& spy = MakeSpy();
    StartTrick(spy, SpyTrickType::Destroy);
    Spy_DestroyState& breakIn = Trick<Spy_DestroyState>(spy);
    ASSERT_TRUE(breakIn.RootDestoryState().IsCurrentState<Spy_MovingDestoryState>());
    EXPECT_FLOAT_EQ(Speed(spy), 3 * spy.SpyData()->Speed());
    ASSERT_TRUE(
        StepUntil([&] { return breakIn.RootDestoryState().IsCurrentState<Spy_DestoryMachineState>(); }, 120))
        << "the spy reaches the device";
    StepFrames(2);
    const auto& spots = *GameSceneEventTarget::GetInstance()->GetDepartmentFixEventBehaviours(target, 1);
    EXPECT_LT(glm::distance(spy.transform().position(), spots.front()->Pos()), 0.3f);
    ASSERT_NE(spy.HammerObj(), nullptr);
    EXPECT_TRUE(spy.HammerObj()->activeSelf()) << "the hammer is out for the blow";
    EXPECT_FALSE(devices.GetDepartmentDeviceIsError(target, 1));
    ASSERT_TRUE(StepUntil([&] { return Is<Spy_WanderState>(spy); }, 7));
    EXPECT_TRUE(devices.GetDepartmentDeviceIsError(target, 1)) << "device 1 of " << engine::ToString(target);
    const auto broken = EventsOf(GameEvent::DepartmentDeviceError);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].args[0].AsEnum<DepartmentType>(), target);
    EXPECT_EQ(broken[0].args[1].AsInt(), 1);
    EXPECT_FALSE(spy.HammerObj()->activeSelf()) << "the hammer is put away";
    EXPECT_EQ(Ai(spy).TrickyCount(), 1);
}

// Without a clinic to break into, or with the run cut short, the break-in ends without a
// breakdown and counts; with every clinic broken it is not even drawn.
TEST_F(SpyTest, ABreakInWithoutATargetOrCutShortBreaksNothing) {
    EnterHospital();
    Watch({GameEvent::DepartmentDeviceError});
    Spy& spy = MakeSpy();
    StartTrick(spy, SpyTrickType::Destroy);
    StepFrames(10);
    Ai(spy).StopMove();
    ASSERT_TRUE(StepUntil([&] { return Is<Spy_WanderState>(spy); }, 1)) << "cut short";
    EXPECT_EQ(Ai(spy).TrickyCount(), 1);
    EXPECT_TRUE(EventsOf(GameEvent::DepartmentDeviceError).empty());

    for (const DepartmentType clinic : DepartmentMgr::GetInstance().GetUnlockedCureDepartmentList())
        DepartmentDataMgr::GetInstance().SetDepartmentDeviceError(clinic, 2);
    events().clear();
    ASSERT_TRUE(DepartmentMgr::GetInstance().IsAllDepartmentDeviceError());
    for (int32_t i = 0; i < 200; ++i)
        ASSERT_NE(Spy_TrickyState::GetRandTrickType(), SpyTrickType::Destroy);
    StartTrick(spy, SpyTrickType::Destroy);
    ASSERT_TRUE(StepUntil([&] { return Is<Spy_WanderState>(spy); }, 1)) << "no clinic to break into";
    EXPECT_EQ(Ai(spy).TrickyCount(), 2);
    EXPECT_TRUE(EventsOf(GameEvent::DepartmentDeviceError).empty());
}

// The persuasion: the spy runs about until a patient it may talk to comes within its trigger,
// talks to it for 5 s, and the patient heads for the exit untreated. A patient inside a department
// is left alone, and so is a second one while the first listens.
TEST_F(SpyTest, APersuadedPatientLeavesTheHospitalUntreated) {
    EnterHospital();
    Patient* inside = RoleMgr::GetInstance().ClickCreatePatient();
    Patient* listener = RoleMgr::GetInstance().ClickCreatePatient();
    Patient* other = RoleMgr::GetInstance().ClickCreatePatient();
    ASSERT_TRUE(inside && listener && other);
    ASSERT_TRUE(StepUntil([&] { return listener->IsCanPersuade() && other->IsCanPersuade(); }, 5))
        << "patients walking in may be persuaded";
    Spy& spy = MakeSpy();
    StartTrick(spy, SpyTrickType::Persuade);
    Spy_PersuadeState& persuade = Trick<Spy_PersuadeState>(spy);
    EXPECT_FLOAT_EQ(Speed(spy), 3 * spy.SpyData()->Speed()) << "it runs about";
    const auto talking = [&] {
        return persuade.RootPersuadeState().IsCurrentState<Spy_PersuadeChatingState>();
    };

    inside->EnterDepartment(DepartmentType::Reception);
    spy.transform().SetPosition(inside->transform().position());
    StepFrames(3);
    EXPECT_FALSE(talking()) << "a patient inside a department is left alone";

    spy.transform().SetPosition(listener->transform().position());
    ASSERT_TRUE(StepUntil(talking, 0.5)) << "the patient within the trigger is talked to";
    StepFrames(2);
    EXPECT_TRUE(listener->GetPatientAI()->IsPersuadeState());
    EXPECT_EQ(spy.GetRoleData()->ChatRole(), listener);
    other->transform().SetPosition(spy.transform().position());
    StepFrames(3);
    EXPECT_FALSE(other->GetPatientAI()->IsPersuadeState()) << "one patient at a time";

    StepSeconds(4.5);
    EXPECT_TRUE(listener->GetPatientAI()->IsPersuadeState()) << "the talk lasts 5 s";
    EXPECT_EQ(Ai(spy).TrickyCount(), 0);
    ASSERT_TRUE(StepUntil([&] { return Is<Spy_WanderState>(spy); }, 1));
    EXPECT_EQ(Ai(spy).TrickyCount(), 1);
    EXPECT_EQ(spy.GetRoleData()->ChatRole(), nullptr);
    const RoleEventBehaviour* next = listener->PatientData()->GetCurrent();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->GetSceneEventType() == SceneEventType::recycle ||
                next->GetSceneEventType() == SceneEventType::carParking)
        << "the patient heads for the exit";
}

// ---- taps and departure ------------------------------------------------------------------------

// Each tap brings the hammer down: the spy drops a coin worth an average cure and loses a point of
// health. The first two make it flee at six times its walking speed; the third kills it on the
// spot, where a ghost rises, and it goes back to its pool. Taps while one is handled are ignored.
TEST_F(SpyTest, TapsBeatTheSpyAndTheThirdKillsItWhereAGhostRises) {
    EnterHospital();
    Watch({GameEvent::CreateGhost});
    Spy& spy = MakeSpy();
    SpyAI& ai = Ai(spy);
    const int32_t pay = DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney();
    for (int32_t tap = 1; tap <= 3; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        ai.ObserveCount(1);
        ai.ClickRole();
        StepFrames(1);
        ASSERT_TRUE(Is<Spy_ClickRoleState>(spy));
        EXPECT_TRUE(ai.IsClickState());
        EXPECT_EQ(ai.ObserveCount(), 0) << "two observations again before the next trick";
        ai.ClickRole();
        StepFrames(1);
        EXPECT_EQ(Hammers(), 1) << "a tap while one is handled brings no second hammer";
        const int32_t coinsBefore = Coins(pay);
        const engine::Vector3 struckAt = spy.transform().position();
        ASSERT_TRUE(Strike());
        EXPECT_EQ(ai.ClickCount(), tap);
        EXPECT_EQ(Coins(pay), coinsBefore + 1) << "a coin worth " << pay;
        if (tap < 3) {
            EXPECT_FLOAT_EQ(RoleTitleMgr::GetInstance().GetSpyHpBar(&spy)->value(), 3.0f - tap);
            Spy_ClickRoleState& click = State<Spy_ClickRoleState>(spy);
            ASSERT_TRUE(StepUntil(
                [&] { return click.RootClickRoleState().IsCurrentState<Spy_ClickRoleRunState>(); }, 6));
            StepFrames(2);
            EXPECT_FLOAT_EQ(Speed(spy), 6 * spy.SpyData()->Speed()) << "it flees";
            ai.ClickRole();
            StepFrames(1);
            EXPECT_EQ(Hammers(), 0) << "a tap during the flee is ignored";
            ASSERT_TRUE(StepUntil([&] { return Is<Spy_WanderState>(spy); }, 30)) << "the flee ends";
            EXPECT_FALSE(ai.IsClickState());
            continue;
        }
        ASSERT_TRUE(StepUntil([&] { return !Present(spy); }, 7)) << "the third tap kills";
        const auto ghosts = EventsOf(GameEvent::CreateGhost);
        ASSERT_EQ(ghosts.size(), 1u) << "a ghost rises";
        EXPECT_LT(glm::distance(ghosts[0].args[0].AsRef<RoleBase>()->transform().position(), struckAt),
                  0.01f);
        EXPECT_EQ(RoleTitleMgr::GetInstance().GetSpyHpBar(&spy), nullptr) << "its health bar goes";
        EXPECT_TRUE(SpyMgr::GetInstance().IsInLastSpyCdTime()) << "the cool-down starts";
    }
}

// The eighth trick sends the spy out (the seventh back to wandering); running out it takes no
// taps, and at the exit it goes back to its pool and the cool-down starts.
TEST_F(SpyTest, AfterItsEighthTrickTheSpyRunsOutUntouchable) {
    EnterHospital();
    Spy& spy = MakeSpy();
    SpyAI& ai = Ai(spy);
    TakeEveryLitterSpot();
    ai.TrickyCount(6);
    StartTrick(spy, SpyTrickType::DropTrash);
    ASSERT_TRUE(StepUntil([&] { return Is<Spy_WanderState>(spy); }, 1)) << "no spot: the trick ends at once";
    EXPECT_EQ(ai.TrickyCount(), 7);
    StartTrick(spy, SpyTrickType::DropTrash);
    ASSERT_TRUE(StepUntil([&] { return Is<Spy_LeavingState>(spy); }, 1));
    EXPECT_EQ(ai.TrickyCount(), 8);
    StepFrames(2);
    EXPECT_FLOAT_EQ(Speed(spy), 3 * spy.SpyData()->Speed());
    EXPECT_FALSE(RoleTitleMgr::GetInstance().GetSpyHpBar(&spy)->gameObject().activeSelf())
        << "health bar hidden";
    ai.ClickRole();
    StepFrames(1);
    EXPECT_TRUE(Is<Spy_LeavingState>(spy)) << "a tap while leaving is ignored";
    EXPECT_EQ(Hammers(), 0);
    ASSERT_TRUE(StepUntil([&] { return !Present(spy); }, 90)) << "it reaches the exit";
    EXPECT_EQ(RoleMgr::GetInstance().GetSpyCount(), 0);
    EXPECT_TRUE(SpyMgr::GetInstance().IsInLastSpyCdTime());
}

// A tap does not stop a break-in already under way: the device breaks and the trick counts, but
// the spy stays in the tap's hands until its flee is over; having played its eighth trick, it then
// leaves.
TEST_F(SpyTest, ABreakInUnderWayCompletesDuringATapWhichKeepsTheSpy) {
    EnterHospital();
    Spy& spy = MakeSpy();
    SpyAI& ai = Ai(spy);
    ai.TrickyCount(7);
    StartTrick(spy, SpyTrickType::Destroy);
    Spy_DestroyState& breakIn = Trick<Spy_DestroyState>(spy);
    ASSERT_TRUE(
        StepUntil([&] { return breakIn.RootDestoryState().IsCurrentState<Spy_DestoryMachineState>(); }, 120));
    StepFrames(2);
    ai.ClickRole();
    StepFrames(1);
    ASSERT_TRUE(Is<Spy_ClickRoleState>(spy));
    // Its flee, wherever it runs to, is held to a crawl: it is still on when the blow lands.
    ASSERT_TRUE(StepUntil(
        [&] {
            spy.GetNavMeshAgent()->NavMeshAgent()->speed(0.01f);
            return ai.TrickyCount() == 8;
        },
        7))
        << "the blow still lands";
    EXPECT_TRUE(Is<Spy_ClickRoleState>(spy)) << "the tap keeps the spy";
    // The hammer has come down by itself meanwhile.
    if (Hammers() > 0) {
        ASSERT_TRUE(Strike());
    }
    ASSERT_TRUE(StepUntil([&] { return !Is<Spy_ClickRoleState>(spy); }, 40));
    ASSERT_TRUE(StepUntil([&] { return Is<Spy_LeavingState>(spy); }, 0.1))
        << "done with its tricks, it leaves";
    EXPECT_EQ(ai.ClickCount(), 1);
}

// A persuasion under way goes on through a tap. Completing once the flee is over, with the spy
// about again, it counts and, as the eighth trick, still sends the spy out.
TEST_F(SpyTest, AnEighthTrickCompletingAfterATapStillSendsTheSpyOut) {
    EnterHospital();
    Patient* listener = RoleMgr::GetInstance().ClickCreatePatient();
    ASSERT_NE(listener, nullptr);
    ASSERT_TRUE(StepUntil([&] { return listener->IsCanPersuade(); }, 5));
    Spy& spy = MakeSpy();
    SpyAI& ai = Ai(spy);
    ai.TrickyCount(7);
    StartTrick(spy, SpyTrickType::Persuade);
    Spy_PersuadeState& persuade = Trick<Spy_PersuadeState>(spy);
    spy.transform().SetPosition(listener->transform().position());
    ASSERT_TRUE(StepUntil(
        [&] { return persuade.RootPersuadeState().IsCurrentState<Spy_PersuadeChatingState>(); }, 0.5));
    StepFrames(2);
    ai.ClickRole();
    StepFrames(1);
    ASSERT_TRUE(Strike());
    Spy_ClickRoleState& click = State<Spy_ClickRoleState>(spy);
    ASSERT_TRUE(
        StepUntil([&] { return click.RootClickRoleState().IsCurrentState<Spy_ClickRoleRunState>(); }, 6));
    StepFrames(2);
    ai.StopMove();
    ASSERT_TRUE(StepUntil([&] { return !Is<Spy_ClickRoleState>(spy); }, 0.5)) << "the flee is over";
    ASSERT_EQ(ai.TrickyCount(), 7) << "the talk is still under way";
    ASSERT_TRUE(StepUntil([&] { return ai.TrickyCount() == 8; }, 4)) << "the talk completes";
    EXPECT_TRUE(StepUntil([&] { return Is<Spy_LeavingState>(spy); }, 0.1)) << "the eighth trick sends it out";
}

// A spy killed mid-talk takes the talk's timer with it: the patient it was talking round is sent
// home at its death, not left listening to nobody for good.
TEST_F(SpyTest, APatientTalkedToByASpyThatDiesIsStillSentHome) {
    EnterHospital();
    Patient* listener = RoleMgr::GetInstance().ClickCreatePatient();
    ASSERT_NE(listener, nullptr);
    ASSERT_TRUE(StepUntil([&] { return listener->IsCanPersuade(); }, 5));
    Spy& spy = MakeSpy();
    SpyAI& ai = Ai(spy);
    ai.ClickCount(2);
    StartTrick(spy, SpyTrickType::Persuade);
    Spy_PersuadeState& persuade = Trick<Spy_PersuadeState>(spy);
    spy.transform().SetPosition(listener->transform().position());
    ASSERT_TRUE(StepUntil(
        [&] { return persuade.RootPersuadeState().IsCurrentState<Spy_PersuadeChatingState>(); }, 0.5));
    StepFrames(2);
    ASSERT_TRUE(listener->GetPatientAI()->IsPersuadeState());
    ai.ClickRole();
    StepFrames(1);
    ASSERT_TRUE(Strike());
    ASSERT_TRUE(StepUntil([&] { return !Present(spy); }, 4.9)) << "the third tap kills before the talk ends";
    StepSeconds(2);
    EXPECT_FALSE(listener->GetPatientAI()->IsPersuadeState()) << "the patient is let go";
    const RoleEventBehaviour* next = listener->PatientData()->GetCurrent();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->GetSceneEventType() == SceneEventType::recycle ||
                next->GetSceneEventType() == SceneEventType::carParking)
        << "the patient heads for the exit";
}

// The flee's backstop belongs to the flee: once the flee is over it no longer stops the spy, here
// on a departure that cannot get anywhere and so has only its own backstop to end it.
TEST_F(SpyTest, AnEndedFleesBackstopLeavesTheNextRunAlone) {
    EnterHospital();
    Spy& spy = MakeSpy();
    SpyAI& ai = Ai(spy);
    ai.ClickRole();
    StepFrames(1);
    ASSERT_TRUE(Strike());
    Spy_ClickRoleState& click = State<Spy_ClickRoleState>(spy);
    ASSERT_TRUE(
        StepUntil([&] { return click.RootClickRoleState().IsCurrentState<Spy_ClickRoleRunState>(); }, 6));
    StepFrames(2);
    ai.StopMove();
    ASSERT_TRUE(StepUntil([&] { return Is<Spy_WanderState>(spy); }, 0.5)) << "the flee is over";
    ai.RootState()->ChangeState<Spy_LeavingState>();
    StepFrames(2);
    spy.GetNavMeshAgent()->SetNavMeshAgentEnabled(false);
    StepSeconds(Spy_ClickRoleRunState::kFleeBackstopSeconds + 1);
    EXPECT_TRUE(Present(spy) && Is<Spy_LeavingState>(spy)) << "still on its way out";
}

// A flee or a departure stopped before it arrives no longer leaves the spy stuck: a stuck flee
// ignored every later tap, and a stuck departure kept the spy counted as present, so that no spy
// ever came again. The flee now ends where the spy stands; the departure ends at the exit.
TEST_F(SpyTest, AFleeOrDepartureCutShortStillEnds) {
    EnterHospital();
    Spy& spy = MakeSpy();
    SpyAI& ai = Ai(spy);
    ai.ClickRole();
    StepFrames(1);
    ASSERT_TRUE(Strike());
    Spy_ClickRoleState& click = State<Spy_ClickRoleState>(spy);
    ASSERT_TRUE(
        StepUntil([&] { return click.RootClickRoleState().IsCurrentState<Spy_ClickRoleRunState>(); }, 6));
    StepFrames(5);
    ai.StopMove();
    ASSERT_TRUE(StepUntil([&] { return Is<Spy_WanderState>(spy); }, 0.5)) << "the flee is over";
    EXPECT_FALSE(ai.IsClickState());
    ai.ClickRole();
    StepFrames(1);
    EXPECT_TRUE(Is<Spy_ClickRoleState>(spy)) << "the next tap is taken";
    ASSERT_TRUE(Strike());

    ai.RootState()->ChangeState<Spy_LeavingState>();
    StepFrames(5);
    ai.StopMove();
    ASSERT_TRUE(StepUntil([&] { return !Present(spy); }, 0.5)) << "the departure is over";
    EXPECT_EQ(RoleMgr::GetInstance().GetSpyCount(), 0);
    EXPECT_TRUE(SpyMgr::GetInstance().IsInLastSpyCdTime());
    clock().Set(PlayerMgr::GetInstance().GameClockNow() + engine::TimeSpan::FromSeconds(121));
    NextDraw(0, 100, 0);
    SpyMgr::GetInstance().TryToCreateSpy();
    EXPECT_EQ(RoleMgr::GetInstance().GetSpyCount(), 1) << "a later spy may come";
}

// A flee or a departure that never arrives (here: its agent can no longer walk) ends all the same
// once it has taken longer than any run across the hospital.
TEST_F(SpyTest, AFleeOrDepartureThatNeverArrivesEndsInTime) {
    EnterHospital();
    Spy& spy = MakeSpy();
    SpyAI& ai = Ai(spy);
    ai.ClickRole();
    StepFrames(1);
    ASSERT_TRUE(Strike());
    Spy_ClickRoleState& click = State<Spy_ClickRoleState>(spy);
    ASSERT_TRUE(
        StepUntil([&] { return click.RootClickRoleState().IsCurrentState<Spy_ClickRoleRunState>(); }, 6));
    spy.GetNavMeshAgent()->SetNavMeshAgentEnabled(false);
    StepSeconds(Spy_ClickRoleRunState::kFleeBackstopSeconds - 1);
    EXPECT_TRUE(Is<Spy_ClickRoleState>(spy));
    ASSERT_TRUE(StepUntil([&] { return Is<Spy_WanderState>(spy); }, 2)) << "the flee is given up";
    EXPECT_FALSE(ai.IsClickState());

    ai.RootState()->ChangeState<Spy_LeavingState>();
    StepFrames(2);
    StepSeconds(Spy_LeavingState::kLeaveBackstopSeconds - 1);
    EXPECT_TRUE(Present(spy));
    ASSERT_TRUE(StepUntil([&] { return !Present(spy); }, 2)) << "the departure is given up";
}

}  // namespace
