// The contract every member of staff shares: start at work, who answers a queue call, stamina and
// the lounge thresholds, the break roll and the working state's idle check.

#include "characters/Role_ChatState.h"
#include "characters/Role_ClickRoleState.h"
#include "characters/Role_CokeState.h"
#include "characters/Role_DrinkingState.h"
#include "characters/Role_EatState.h"
#include "characters/Role_ToiletState.h"
#include "characters/Role_WashState.h"
#include "staff/Nurse_MovingState.h"
#include "staff/Nurse_ThinkState.h"
#include "staff/Nurse_WorkingState.h"
#include "staff/StaffFixture.h"
#include "staff/StaffScoldedMgr.h"
#include "staff/Staff_RestState.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"

namespace {

// Hires one member per kind through the registry instead of MakeNurse, then samples them at two
// moments. All five must come back as a Nurse whose brain is a NurseAI, doctor and dean included,
// because the later checks rely on that shared contract.
TEST_F(StaffTest, EveryKindHiredByTheRegistryStartsAtWorkOnTheNextFrameAndLeavesAnIdlePostOnItsOwnCheck) {
    // The first call fills the scene points and steps a frame. MakeNurse would do this itself, but
    // CreatStaff is called directly here, so the points have to be in place before the first hire.
    Points();
    struct Case {
        DepartmentType department;
        RoleType kind;
        // Nurses check every 2.5 to 3.5 s, doctors every 4 to 5.5 s; the dean stays 20 s.
        bool leftBy3_6;
        // Measured from the same start as the field above, so a member who left by the first
        // sample must still be away from work at the second.
        bool leftBy5_6;
    };
    // The sample times sit between the check periods: a nurse's latest first check, 3.5 s, falls
    // before 3.6 s, while a doctor's earliest, 4 s, falls after it and his latest, 5.5 s, before
    // 5.6 s. The dean's 20 s outlasts both samples.
    const Case cases[] = {
        {DepartmentType::Poor, RoleType::Nurse, true, true},
        {DepartmentType::Reception, RoleType::Reception, true, true},
        {DepartmentType::Pharmacy, RoleType::PharmacyNurse, true, true},
        {DepartmentType::Poor, RoleType::Doctor, false, true},
        {DepartmentType::DeanOffice, RoleType::Dean, false, false},
    };
    std::vector<std::pair<Case, Nurse*>> hired;
    for (const Case& c : cases) {
        auto* staff = dynamic_cast<Nurse*>(
            RoleMgr::GetInstance().CreatStaff(c.department, Row(c.department, c.kind, 1)));
        ASSERT_NE(staff, nullptr) << engine::ToString(c.kind);
        ASSERT_NE(dynamic_cast<NurseAI*>(staff->GetRoleAI()), nullptr)
            << engine::ToString(c.kind) << " has the contract";
        EXPECT_FALSE(staff->IsWorking()) << engine::ToString(c.kind) << " starts a frame after its brain";
        hired.emplace_back(c, staff);
    }
    // Nobody may choose to be scolded: a scolding would take the dean from his desk early.
    StaffScoldedMgr::GetInstance().SetDean(nullptr);
    StepFrames(2);
    for (auto& [c, staff] : hired)
        EXPECT_TRUE(staff->IsWorking()) << engine::ToString(c.kind);
    StepSeconds(3.6);
    // An equality, so it also fails when a doctor or the dean leaves too early, not just when a
    // nurse stays too long.
    for (auto& [c, staff] : hired)
        EXPECT_EQ(!staff->IsWorking(), c.leftBy3_6) << engine::ToString(c.kind) << " with nobody waiting";
    // Adds to the 3.6 s already stepped, which makes 5.6 s in total.
    StepSeconds(2);
    for (auto& [c, staff] : hired)
        EXPECT_EQ(!staff->IsWorking(), c.leftBy5_6) << engine::ToString(c.kind) << " with nobody waiting";
}

// An index of -1 addresses both posts and a positive index only the post of that number: a call
// for 2 leaves post 1 drinking, and a call for 3 reaches neither nurse.
TEST_F(StaffTest, AQueueCallWakesTheAddressedPostsUnlessTheyWorkRestOrEat) {
    enum class From { Drinking, Working, Resting, Eating };
    struct Case {
        From from;
        int32_t index;
        bool post1Wakes;
        bool post2Wakes;
    };
    const Case cases[] = {
        {From::Drinking, -1, true, true},  {From::Drinking, 2, false, true},
        {From::Drinking, 1, true, false},  {From::Drinking, 3, false, false},
        {From::Working, -1, false, false}, {From::Resting, -1, false, false},
        {From::Eating, -1, false, false},
    };
    Nurse& first = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    Nurse& second = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 2);
    for (const Case& c : cases) {
        // Both nurses are put back into the starting state for each row, since the row before may
        // have left either of them thinking.
        for (Nurse* nurse : {&first, &second}) {
            switch (c.from) {
                case From::Drinking:
                    Change<Role_DrinkingState>(*nurse);
                    break;
                case From::Working:
                    Change<Nurse_WorkingState>(*nurse);
                    break;
                case From::Resting:
                    Change<Staff_RestState>(*nurse);
                    break;
                case From::Eating:
                    Change<Role_EatState>(*nurse);
                    break;
            }
        }
        // No frame is stepped between the call and the checks. Thinking picks its next state on
        // its own update, so a frame here could hide the wake-up.
        first.CallWork(c.index);
        second.CallWork(c.index);
        EXPECT_EQ(Is<Nurse_ThinkState>(first), c.post1Wakes)
            << "post 1, call " << c.index << ", " << Current(first);
        EXPECT_EQ(Is<Nurse_ThinkState>(second), c.post2Wakes)
            << "post 2, call " << c.index << ", " << Current(second);
    }
}

TEST_F(StaffTest, AWokenNurseWithSomeoneAtHerDeskHurriesBackToWork) {
    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    Change<Role_DrinkingState>(nurse);
    StepFrames(1);
    // The line must be occupied before the call: the thinking state looks for someone waiting when
    // it decides between the desk and a break.
    Waiting(*poorDesk);
    nurse.CallWork(-1);
    StepFrames(1);
    EXPECT_TRUE(Is<Nurse_MovingState>(nurse)) << Current(nurse);
    ASSERT_TRUE(StepUntil([&] { return nurse.IsWorking(); }, 15)) << Current(nurse);
    // Longer than the longest check period of 3.5 s, so at least one idle check has run with the
    // line still occupied.
    StepSeconds(4);
    EXPECT_TRUE(Is<Nurse_WorkingState>(nurse)) << "someone still waits: she stays";
}

TEST_F(StaffTest, ATaskCostsStaminaNeverBelowZeroAndRestsOnlyAtNineWhenTheLoungeHasRoom) {
    struct Case {
        int32_t physical;
        int32_t cost;
        bool loungeOpen;
        int32_t left;
        bool rests;
    };
    // The edge lies between 10 and 9 left: 15 less 5 stays at work, 14 less 5 rests. 3 less 5
    // stops at 0, a negative cost adds nothing, and a cost of 0 still tests the threshold.
    const Case cases[] = {
        {20, 5, true, 15, false},  {15, 5, true, 10, false}, {14, 5, true, 9, true},
        {14, 5, false, 9, false},  {3, 5, true, 0, true},    {3, 5, false, 0, false},
        {20, -4, true, 20, false}, {9, 0, true, 9, true},
    };
    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    for (const Case& c : cases) {
        // A row that ended in the lounge would otherwise carry its resting state into the next
        // row's check.
        Change<Nurse_WorkingState>(nurse);
        Brain(nurse).loungeOpen = c.loungeOpen;
        Data(nurse).Physical(c.physical);
        EXPECT_EQ(Brain(nurse).SubtractPhysical(c.cost), c.rests) << c.physical << " less " << c.cost;
        EXPECT_EQ(Data(nurse).Physical(), c.left) << c.physical << " less " << c.cost;
        EXPECT_EQ(Brain(nurse).IsRestState(), c.rests) << c.physical << " less " << c.cost;
    }
}

// The idle threshold is higher than the one applied after a task: with 10 left she rests here,
// whereas a task that leaves 10 does not send her to the lounge.
TEST_F(StaffTest, AnIdleMemberRestsAtTwentyNineWhateverTheRollWhenTheLoungeHasRoom) {
    struct Case {
        int32_t physical;
        bool loungeOpen;
        bool rests;
    };
    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    for (const Case c :
         {Case{29, true, true}, Case{30, true, false}, Case{0, false, false}, Case{10, true, true}}) {
        // The counter is not passed on; it repeats the case so that several random draws of the
        // thinking state are covered.
        for (int32_t roll = 0; roll < 5; ++roll) {
            Change<Nurse_WorkingState>(nurse);
            StepFrames(1);
            Brain(nurse).loungeOpen = c.loungeOpen;
            Data(nurse).Physical(c.physical);
            Change<Nurse_ThinkState>(nurse);
            StepFrames(1);
            EXPECT_EQ(Brain(nurse).IsRestState(), c.rests)
                << "stamina " << c.physical << ", " << Current(nurse);
        }
    }
}

TEST_F(StaffTest, TheBreakRollSendsEachBandToItsFacilityAndRedrawsTheScoldingBand) {
    struct Case {
        int32_t number;
        std::string next;  // empty: nobody can be scolded, so the roll is drawn again
    };
    // Both edges of each band are listed. The first five bands are 16 numbers wide, and the last
    // runs from 80 to 100 inclusive.
    const Case cases[] = {
        {0, StateBase::ClassName<Role_CokeState>()},
        {15, StateBase::ClassName<Role_CokeState>()},
        {16, StateBase::ClassName<Role_ChatState>()},
        {31, StateBase::ClassName<Role_ChatState>()},
        {32, StateBase::ClassName<Role_ToiletState>()},
        {47, StateBase::ClassName<Role_ToiletState>()},
        {48, StateBase::ClassName<Role_WashState>()},
        {63, StateBase::ClassName<Role_WashState>()},
        {64, ""},
        {79, ""},
        {80, StateBase::ClassName<Role_DrinkingState>()},
        {100, StateBase::ClassName<Role_DrinkingState>()},
    };
    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    Nurse_ThinkState& think = *nurse.GetRoleAI()->RootState()->GetState<Nurse_ThinkState>();
    for (const Case& c : cases) {
        Change<Nurse_ThinkState>(nurse);
        // ChooseBreak returns false when the number led nowhere, and the state must then still be
        // the thinking one, ready for another draw.
        EXPECT_EQ(think.ChooseBreak(c.number), !c.next.empty()) << "roll " << c.number;
        EXPECT_EQ(Current(nurse), c.next.empty() ? StateBase::ClassName<Nurse_ThinkState>() : c.next)
            << "roll " << c.number;
    }
}

TEST_F(StaffTest, TheWorkingCheckLeavesForThinkWithinItsPeriodOnlyWhenNobodyWaitsAndNoTutorialRuns) {
    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    const double start = Now();
    ASSERT_TRUE(StepUntil([&] { return !Is<Nurse_WorkingState>(nurse); }, 3.6)) << "nobody waits";
    // MakeNurse has already stepped two frames, about 0.033 s, since starting her, so her period
    // began slightly before `start`; the 0.05 s allows for that.
    EXPECT_GE(Now() - start, 2.5 - 0.05) << "not before the first check";

    RoleBase& waiting = Waiting(*poorDesk);
    nurse.CallWork(-1);
    ASSERT_TRUE(StepUntil([&] { return nurse.IsWorking(); }, 15));
    // Two of the longest periods take 7 s, so 8 s spans at least two checks.
    StepSeconds(8);
    EXPECT_TRUE(Is<Nurse_WorkingState>(nurse)) << "someone waits at her desk at every check";
    Points().QueueRemoveRole(poorDesk, waiting);
    ASSERT_TRUE(StepUntil([&] { return !Is<Nurse_WorkingState>(nurse); }, 3.6)) << "the line emptied";

    // The line is empty again by now, which leaves the tutorial as the one thing that can hold her
    // at work.
    GuideMgrTestAccess::Run(GuideType::CleanTrash);
    Brain(nurse).ChangeWorking();
    StepSeconds(8);
    EXPECT_TRUE(Is<Nurse_WorkingState>(nurse)) << "an early tutorial step keeps her at work";
}

}  // namespace

namespace {

// Taps and scares follow different rules: a drinking member can be scared but does not react to a
// tap.
TEST_F(StaffTest, ATapOrAGhostReachesAMemberOnlyAwayFromWorkRestAndThought) {
    struct Case {
        std::string state;
        void (*change)(Nurse&);
        bool tapped;
        bool scared;
    };
    const Case cases[] = {
        {"coke", &Change<Role_CokeState>, true, true},
        {"wash", &Change<Role_WashState>, true, true},
        {"chat", &Change<Role_ChatState>, true, true},
        {"toilet", &Change<Role_ToiletState>, true, true},
        {"moving", &Change<Nurse_MovingState>, true, true},
        {"drinking", &Change<Role_DrinkingState>, false, true},
        {"working", &Change<Nurse_WorkingState>, false, false},
        {"thinking", &Change<Nurse_ThinkState>, false, false},
        {"resting", &Change<Staff_RestState>, false, false},
    };
    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    for (const Case& c : cases) {
        // Also takes her out of the clicked state a previous row may have left. No frame runs
        // within the loop, so each state is tested just as it was entered.
        c.change(nurse);
        // Read before the tap, because a tap that succeeds replaces the state being asked about.
        EXPECT_EQ(nurse.IsCanScary(), c.scared) << c.state;
        nurse.ClickRole();
        EXPECT_EQ(Is<Role_ClickRoleState>(nurse), c.tapped) << c.state << ", " << Current(nurse);
    }
}

}  // namespace
