// The patient's brain on the authored hospital: its first state, what a queue's call does in each
// state, taps, what the ghost, the spy and the reaper may do with it, and requests that repeat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Role_ChatState.h"
#include "characters/Role_ClickRoleState.h"
#include "characters/Role_StrollState.h"
#include "core/QEventSystem.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpMgr.h"
#include "patients/BrainFixture.h"
#include "patients/Patient_GuideWaitState.h"
#include "patients/Patient_InHospitalState.h"
#include "patients/Patient_MovingState.h"
#include "patients/Patient_PersuadeState.h"
#include "patients/Patient_PharmacyState.h"
#include "patients/Patient_RecoveryState.h"
#include "patients/Patient_TalkState.h"
#include "patients/Patient_ThinkState.h"

namespace {

// Puts single patients into chosen states and checks how their brain answers queue calls, taps,
// other characters and repeated requests. Most tests loop over a table of cases: make a patient,
// enter a state directly, make one call on the brain, then read the current state or its target.
// The desks' lines, the power-ups and the event system are shared by all patients of a test, so
// cases that could leave a patient in a line take it out before the next one.
class PatientBrainTest : public BrainTest {
  protected:
    // The route has the CosPlay desk as its only stop, and the AI is not started, so a test can
    // enter whichever state it needs first.
    Patient& Walker() {
        return NewPatient(ScenePoint(SceneEventType::birth), false, {&Desk(DepartmentType::CosPlay)});
    }
};

TEST_F(PatientBrainTest, TheFirstStateIsChosenOneFrameAfterTheStart) {
    struct Case {
        const char* name;
        DepartmentType firstDesk;
        bool guide;
        bool cured;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"a tutorial patient waits for the tutorial", DepartmentType::CosPlay, true, false,
         "Patient_GuideWaitState"},
        {"a route starting at the pharmacy desk", DepartmentType::Pharmacy, false, false,
         "Patient_PharmacyState"},
        {"a route starting at the ward desk", DepartmentType::Ward, false, false, "Patient_InHospitalState"},
        {"a route starting at the recovery desk", DepartmentType::Recovery, false, false,
         "Patient_RecoveryState"},
        // Nobody litters here (below), so the cured copy walks on as well.
        {"a cured copy without litter to drop", DepartmentType::CosPlay, false, true, "Patient_MovingState"},
        {"any other patient walks to its first point", DepartmentType::CosPlay, false, false,
         "Patient_MovingState"},
    };
    // This is set before any patient starts, because the cured case expects walking and a litter
    // stop would give a different first state.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Poor, PowerUpType::SubtractTrash, 1000);
    for (const Case& c : cases) {
        Patient& patient = NewPatient(ScenePoint(SceneEventType::birth), false, {&Desk(c.firstDesk)});
        if (c.guide) patient.SetGuidePatient();
        if (c.cured) patient.PatientData()->SetHealing();
        patient.StartAI();
        // StartAI leaves the brain without a state until the next frame, so this read must come
        // before StepFrames.
        EXPECT_EQ(Current(patient), "none") << c.name << ": nothing is chosen in the frame of the start";
        StepFrames(1);
        EXPECT_EQ(Current(patient), c.expected) << c.name;
        if (c.expected == "Patient_MovingState") {
            // Reaching the moving state is not enough: its target must be the very desk the route
            // starts with.
            EXPECT_EQ(State<Patient_MovingState>(patient).MovingEventBehaviour(), &Desk(c.firstDesk))
                << c.name;
        }
    }
}

TEST_F(PatientBrainTest, ADeskCallIsAnsweredByTheStateThePatientIsIn) {
    RoleEventBehaviour& clinic = Desk(DepartmentType::CosPlay);
    RoleEventBehaviour& pharmacy = Desk(DepartmentType::Pharmacy);
    RoleEventBehaviour& cure = ScenePoint(SceneEventType::Cure);
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer; a capturing one would not compile.
        void (*enter)(Patient&);
        RoleEventBehaviour* caller;
        std::string expectedState;
        // The moving state's target after the call (checked while moving).
        RoleEventBehaviour* expectedTarget;
    };
    const std::vector<Case> cases{
        {"walking to a clinic desk re-targets", [](Patient& p) { Change<Patient_MovingState>(p); }, &clinic,
         "Patient_MovingState", &clinic},
        {"walking to a stay's desk ignores the stay's line",
         [](Patient& p) { Change<Patient_MovingState>(p); }, &pharmacy, "Patient_MovingState", nullptr},
        {"a strolling patient goes to talk at its desk", [](Patient& p) { Change<Role_StrollState>(p); },
         &clinic, "Patient_TalkState", nullptr},
        {"a thinking patient is not called away", [](Patient& p) { Change<Patient_ThinkState>(p); }, &clinic,
         "Patient_ThinkState", nullptr},
        {"a call from any other point does nothing", [](Patient& p) { Change<Patient_MovingState>(p); },
         &cure, "Patient_MovingState", nullptr},
    };
    for (const Case& c : cases) {
        Patient& patient = Walker();
        c.enter(patient);
        // Called before the state's Enter has run: only the call acts.
        Brain(patient).CallQueueIndex(c.caller, 0);
        EXPECT_EQ(Current(patient), c.expectedState) << c.name;
        if (c.expectedState == "Patient_MovingState") {
            // Enter has not run, so the state has no target of its own yet. A null target
            // therefore shows that the call was ignored, while the clinic desk shows that the call
            // set it.
            EXPECT_EQ(State<Patient_MovingState>(patient).MovingEventBehaviour(), c.expectedTarget) << c.name;
        }
        if (c.expectedState == "Patient_TalkState") {
            EXPECT_EQ(State<Patient_TalkState>(patient).TalkEventBehaviour(), &clinic) << c.name;
        }
        // The desks serve every case of the loop, so a patient left in a line would shift the
        // places of the next one.
        Points().QueueRemoveRole(patient);
    }
}

TEST_F(PatientBrainTest, ADrinkMachineCallingAPatientNotBuyingTakesItOutOfTheLine) {
    RoleEventBehaviour& machine = ScenePoint(SceneEventType::buyCoke);
    Patient& patient = Walker();
    Change<Patient_ThinkState>(patient);
    Points().QueueAddRole(machine, patient);
    // The expectation comes before the call that logs the error. The text must match exactly:
    // state name, three spaces, object name.
    ExpectError("Patient_ThinkState   " + patient.gameObject().name());
    Brain(patient).CallQueueIndex(&machine, 0);
    // An index of -1 means the patient is not in that line.
    EXPECT_EQ(Points().GetRoleIndex(machine, patient), -1)
        << "the patient no longer holds up the machine's line";
    EXPECT_TRUE(Is<Patient_ThinkState>(patient));
}

TEST_F(PatientBrainTest, TapsReachOnlyAPatientOnFootInAnActivityThatCanBeInterrupted) {
    struct Case {
        const char* name;
        bool inCar;
        bool thinking;
        bool reacts;
    };
    const std::vector<Case> cases{
        {"walking on foot", false, false, true},
        {"driving in its car", true, false, false},
        {"thinking", false, true, false},
    };
    for (const Case& c : cases) {
        Patient& patient = Walker();
        // The car state is set before the activity, so the driving case differs from the walking
        // one in nothing but the car.
        patient.SetPatientCarState(c.inCar ? PatientCarState::GetOn : PatientCarState::Null);
        if (c.thinking)
            Change<Patient_ThinkState>(patient);
        else
            Change<Patient_MovingState>(patient);
        Brain(patient).ClickRole();
        // No frame is stepped after the tap, so the change to the clicked state has to happen
        // within ClickRole itself.
        EXPECT_EQ(Is<Role_ClickRoleState>(patient), c.reacts) << c.name;
        Points().QueueRemoveRole(patient);
    }
}

TEST_F(PatientBrainTest, WhatTheGhostTheSpyAndTheReaperMayDoDependsOnTheState) {
    struct Case {
        const char* name;
        void (*enter)(Patient&);
        DepartmentType clinic;
        bool scary, persuade, killed;
    };
    // Each row turns on one difference from plain walking: chatting loses only persuasion, the
    // frog's disease loses only the fright, and thinking loses all three.
    const std::vector<Case> cases{
        {"walking", [](Patient& p) { Change<Patient_MovingState>(p); }, DepartmentType::CosPlay, true, true,
         true},
        {"chatting", [](Patient& p) { Change<Role_ChatState>(p); }, DepartmentType::CosPlay, true, false,
         true},
        {"a walking frog", [](Patient& p) { Change<Patient_MovingState>(p); }, DepartmentType::Frog, false,
         true, true},
        {"thinking", [](Patient& p) { Change<Patient_ThinkState>(p); }, DepartmentType::CosPlay, false, false,
         false},
    };
    for (const Case& c : cases) {
        Patient& patient = Walker();
        // The clinic replaces the one the patient was made with, which is how the frog row differs
        // from the first row although both are walking.
        patient.PatientData()->BelongDepartmentType(c.clinic);
        c.enter(patient);
        PatientAI& brain = Brain(patient);
        EXPECT_EQ(brain.IsCanScary(), c.scary) << c.name << ": frightened by a ghost";
        EXPECT_EQ(brain.IsCanPersuade(), c.persuade) << c.name << ": persuaded by the spy";
        EXPECT_EQ(brain.IsCanKilled(), c.killed) << c.name << ": taken by the reaper";
        Points().QueueRemoveRole(patient);
    }
}

TEST_F(PatientBrainTest, ThinkingOrPersuadedAgainChangesNothing) {
    Patient& patient = Walker();
    PatientAI& brain = Brain(patient);
    Change<Patient_MovingState>(patient);
    StepFrames(1);
    brain.ChangeThink();
    StepFrames(1);
    brain.ChangeThink();
    EXPECT_TRUE(brain.IsThinkState());
    // GetLaseState gives the state before the current one. Had the second call entered the think
    // state again, the previous state would be Patient_ThinkState instead of the moving state.
    EXPECT_EQ(brain.RootState()->GetLaseState()->StateName(), "Patient_MovingState")
        << "a second ChangeThink must not re-enter the think state";
    brain.ChangePersuade(nullptr);
    StepFrames(1);
    brain.ChangePersuade(nullptr);
    EXPECT_TRUE(brain.IsPersuadeState());
    // The same trick as above: the previous state would be the persuade state itself if the second
    // call had re-entered it.
    EXPECT_EQ(brain.RootState()->GetLaseState()->StateName(), "Patient_ThinkState")
        << "a second ChangePersuade must not re-enter the persuade state";
}

TEST_F(PatientBrainTest, HisTurnOnTheDeviceTakesThePatientOutOfTheLineToItsDevice) {
    RoleEventBehaviour& desk = Desk(DepartmentType::CosPlay);
    Patient& patient = Walker();
    // The device index is set before GotoCure, which uses it to choose the preparation point and
    // sends it with the event.
    patient.PatientData()->UseCureDeviceIndex(1);
    Points().QueueAddRole(desk, patient);
    // A static can be used by the handler without a capture. Since it outlives the test body, it
    // is cleared before use so that a repeated run starts empty.
    static std::vector<std::vector<int32_t>> sent;
    sent.clear();
    const auto record = [](int32_t, const QEventSystem::Args& args) {
        // The first number is 1 for CosPlay and 0 for any other clinic, the second is the device.
        // Device 1 at CosPlay is stored as {1, 1}.
        sent.push_back(
            {args.at(0).AsEnum<DepartmentType>() == DepartmentType::CosPlay ? 1 : 0, args.at(1).AsInt()});
    };
    QEventSystem::RegisterEvent(GameEvent::PatientMoveCurePos, record);
    Brain(patient).GotoCure();
    // The handler comes off right after the call, so events sent later do not reach this test's
    // list.
    QEventSystem::UnRegisterEvent(GameEvent::PatientMoveCurePos, record);
    EXPECT_EQ(Points().GetRoleIndex(desk, patient), -1) << "out of the desk's line";
    ASSERT_TRUE(Is<Patient_MovingState>(patient));
    const Patient_MovingState& moving = State<Patient_MovingState>(patient);
    EXPECT_EQ(moving.MovingEventBehaviour(),
              Points().GetPrepareCureEventBehaviour(DepartmentType::CosPlay, 1));
    EXPECT_NE(moving.MovingEventBehaviour(), nullptr);
    EXPECT_FLOAT_EQ(moving.ArriveDistance(), 0.3f);
    EXPECT_TRUE(DepartmentMgr::GetInstance().IsHaveCurePatient(DepartmentType::CosPlay));
    EXPECT_EQ(sent, (std::vector<std::vector<int32_t>>{{1, 1}}))
        << "the clinic's nurse is told the device once";
}

TEST_F(PatientBrainTest, OnlyAnUncuredPatientSkipsAStayUnderItsCursor) {
    struct Case {
        DepartmentType stop;
        bool cured;
        bool skips;
    };
    // The rows cover both conditions: an uncured patient skips the pharmacy and the ward, a cured
    // one keeps the pharmacy, and a clinic desk is kept even when uncured.
    for (const Case& c : std::vector<Case>{{DepartmentType::Pharmacy, false, true},
                                           {DepartmentType::Ward, false, true},
                                           {DepartmentType::Pharmacy, true, false},
                                           {DepartmentType::CosPlay, false, false}}) {
        // The exit is the second point so that a skip has somewhere to land: the cursor moves from
        // the stay at 0 to the exit at 1.
        RoleEventBehaviour& exit = ScenePoint(SceneEventType::recycle);
        Patient& patient = NewPatient(ScenePoint(SceneEventType::birth), false, {&Desk(c.stop), &exit});
        if (c.cured) patient.PatientData()->SetHealing();
        Brain(patient).TryGoIdleDepartment();
        EXPECT_EQ(patient.PatientData()->GetCurrent(), c.skips ? &exit : &Desk(c.stop))
            << engine::ToString(c.stop) << (c.cured ? " cured" : " not cured");
    }
}

}  // namespace
