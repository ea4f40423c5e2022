// Patients at the desks: the admission talk, the wait in line, the hold while the desk may not
// serve, the consultation, and giving up at a littered reception.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/CSUtils.h"
#include "hospital/PowerUpMgr.h"
#include "incidents/FightMgr.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "patients/DeskFixture.h"
#include "progression/HistoryMgr.h"
#include "staff/NurseAI.h"
#include "support/GuideTestAccess.h"
#include "support/LyingLitter.h"
#include "tutorial/GuideMgr.h"

namespace {

// Game time of one step: StepUntilSent also counts 60 steps to the second. Tolerances are given in
// frames because events can only be stamped on a step.
constexpr double kFrame = 1.0 / 60;

// ---- talk times ---------------------------------------------------------------------------------

struct TalkTimeCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    // Patients cured before the talks; 0 leaves the history untouched, which is what gives the
    // shorter talks.
    int32_t cures;
    bool speedCure;
    // Seconds added to the admission talk, negative to shorten it. It is set for the reception
    // only, so the consultation must not react to it.
    float triageBonus;
    // Expected length in seconds of game time; 0 means the patient is admitted without a talk and
    // no start is sent.
    double admission;
    double consultation;
};

// googletest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would be shown as raw bytes.
void PrintTo(const TalkTimeCase& c, std::ostream* os) {
    *os << c.name;
}

// Plays the desk hospital once for each row of talk times, with the cures, the boost and the bonus
// in place before the first patient arrives.
class DeskTalkTimeTest : public DeskTest, public testing::WithParamInterface<TalkTimeCase> {
  protected:
    // Runs after the DeskTest constructor, so the player data is already loaded when the cures and
    // the boost are added to it.
    void SetUp() override {
        const TalkTimeCase& c = GetParam();
        if (c.cures) HistoryMgr::GetInstance().AddCurePatientCount(DepartmentType::Poor, c.cures);
        if (c.speedCure) PlayerMgr::GetInstance().AddSpeedCureTime(5);
        Hospital();
        PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Reception, PowerUpType::AddTriageSpeed,
                                                       c.triageBonus);
    }
};

// Measures both talks on game time. The admission is timed from the frame that enters the talk
// state, since a talk of no length sends no start event; the consultation is timed between its own
// start and finish events, which leaves out whatever passes before the doctor begins.
TEST_P(DeskTalkTimeTest, AdmissionAndConsultationLast) {
    const TalkTimeCase& c = GetParam();
    Patient& admitted = NewPatient(reception->Pos(), reception);
    Talk(admitted, *reception);
    StepFrames(1);
    // Talk only asks for the change and the frame just stepped enters the state, so this is the
    // talk's first moment. The start event is later compared with it for exact equality.
    const double talkStart = engine::Time::GameTime();
    ASSERT_TRUE(StepUntilSent(GameEvent::PatientStartReceptionFinish, 6)) << c.name;
    // A copy, not a reference: Of returns a temporary vector, and an element of it would be gone
    // at the end of this statement.
    const Sent finish = Of(GameEvent::PatientStartReceptionFinish)[0];
    EXPECT_NEAR(finish.at - talkStart, c.admission, 2 * kFrame) << c.name << ": admission";
    EXPECT_EQ(finish.args[0].ToString(), "Reception") << c.name;
    // With a bonus of -6 the 5 second talk comes out below zero and counts as 0: the finish is
    // still sent, but a start must not be.
    if (c.admission > 0) {
        ASSERT_EQ(Of(GameEvent::PatientStartReception).size(), 1u) << c.name;
        EXPECT_EQ(Of(GameEvent::PatientStartReception)[0].at, talkStart) << c.name;
    } else {
        EXPECT_TRUE(Of(GameEvent::PatientStartReception).empty()) << c.name << ": no talk to announce";
    }
    EXPECT_EQ(Of(GameEvent::StartCreatePatient).size(), 1u) << c.name << ": no big head is cured yet";
    StepFrames(1);
    EXPECT_EQ(admitted.GetRoleData()->GetCurrent(), clinic) << c.name << ": admitted, on to the clinic";

    // A second patient, placed straight at the clinic desk, so the consultation does not depend on
    // how the first one walks over from the reception.
    Patient& seen = NewPatient(clinic->Pos(), clinic);
    SeatDoctor();
    Talk(seen, *clinic);
    ASSERT_TRUE(StepUntilSent(GameEvent::PatientStartTalk, 1)) << c.name;
    RoleBase* doctor = RoleMgr::GetInstance().GetDepartmentTypeDoctor(DepartmentType::Poor);
    // Read while the consultation is running, between its start and finish events; the same lookup
    // after the finish must give null.
    EXPECT_NE(Ring(*doctor), nullptr) << c.name << ": a ring over the doctor";
    ASSERT_TRUE(StepUntilSent(GameEvent::PatientStartTalkFinish, 6)) << c.name;
    ASSERT_EQ(Of(GameEvent::PatientStartTalk).size(), 1u) << c.name;
    const double consultation =
        Of(GameEvent::PatientStartTalkFinish)[0].at - Of(GameEvent::PatientStartTalk)[0].at;
    EXPECT_NEAR(consultation, c.consultation, 2 * kFrame) << c.name << ": consultation";
    EXPECT_EQ(Of(GameEvent::PatientStartTalk)[0].args[0].ToString(), "Poor") << c.name;
    // This test never calls PoorDeviceFree, so the clinic owns no device. The recorded changes are
    // searched instead of the current state, which may have moved on by now.
    EXPECT_TRUE(WentThrough<Patient_WaitDeviceErrorState>(seen)) << c.name << ": no device in this clinic";
    EXPECT_EQ(Ring(*doctor), nullptr) << c.name << ": the doctor's ring goes with the consultation";
}

// The full talks are 5 s of admission and 4 s of consultation. Before the first cure both are
// halved, to 2.5 and 2. The boost halves the consultation again, 2 to 1, but leaves the admission
// at 2.5: its two halvings do not add up. The triage bonus shifts only the admission: 5 - 1 = 4,
// and 5 - 6 stops at 0.
INSTANTIATE_TEST_SUITE_P(Desk, DeskTalkTimeTest,
                         testing::Values(TalkTimeCase{"BeforeTheFirstCure", 0, false, 0, 2.5, 2},
                                         TalkTimeCase{"BeforeTheFirstCureWithTheBoost", 0, true, 0, 2.5, 1},
                                         TalkTimeCase{"AfterACure", 1, false, 0, 5, 4},
                                         TalkTimeCase{"AfterACureWithTheBoost", 1, true, 0, 2.5, 2},
                                         TalkTimeCase{"TriageBonusBeyondTheTalk", 1, false, -6, 0, 4},
                                         TalkTimeCase{"TriageBonusOfASecond", 1, false, -1, 4, 4}),
                         [](const testing::TestParamInfo<TalkTimeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DeskTest, TheAdmissionRingShowsOnlyForATalkThatLasts) {
    Hospital();
    // Nobody is cured in this test, so the talk without a bonus lasts 2.5 s and the 3 s stepped
    // below outlast it; with -6 there is no talk left to show a ring for.
    for (const float bonus : {0.0f, -6.0f}) {
        PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Reception, PowerUpType::AddTriageSpeed,
                                                       bonus);
        Patient& patient = NewPatient(reception->Pos(), reception);
        Talk(patient, *reception);
        StepFrames(1);
        EXPECT_EQ(Ring(patient) != nullptr, bonus == 0) << "triage bonus " << bonus;
        StepSeconds(3);
        EXPECT_EQ(Ring(patient), nullptr) << "gone when the talk ends; triage bonus " << bonus;
    }
}

// ---- talk start rules ---------------------------------------------------------------------------

TEST_F(DeskTest, APatientAnEndedTalkNamesLeavesTheReceptionAtOnce) {
    Hospital();
    Patient& patient = NewPatient(reception->Pos(), reception);
    Talk(patient, *reception);
    StepFrames(1);
    // Two events that must be ignored: the first has both arguments but another patient's id, the
    // second has the right id but lacks the second argument. Only the third, with the right id and
    // both arguments, may move the cursor.
    QEventSystem::SendEvent(GameEvent::EndRoleTalk, {engine::Value(patient.GetID() + 1), engine::Value(0)});
    QEventSystem::SendEvent(GameEvent::EndRoleTalk, {engine::Value(patient.GetID())});
    EXPECT_EQ(patient.GetRoleData()->GetCurrent(), reception) << "another patient, or too few arguments";
    QEventSystem::SendEvent(GameEvent::EndRoleTalk, {engine::Value(patient.GetID()), engine::Value(0)});
    EXPECT_EQ(patient.GetRoleData()->GetCurrent(), clinic);
    EXPECT_FALSE(points().IsHaveQueue(*reception, patient)) << "out of the reception's line";
    // Longer than the whole admission talk, so a timer still running after the early end would
    // send its finish within this time.
    StepSeconds(6);
    EXPECT_TRUE(Of(GameEvent::PatientStartReceptionFinish).empty()) << "the talk timer was cancelled";
}

TEST_F(DeskTest, APatientExactlyAtItsQueuePlaceWaitsThere) {
    Hospital();
    // Someone has to stand at the head, because the patients tested here must have a place behind
    // it to wait at.
    Patient& head = NewPatient(reception->Pos(), reception);
    points().QueueAddRole(*reception, head);
    // The limit itself and a value just past it: a patient up to and including 0.15 from its place
    // counts as standing there, one at 0.2 does not.
    for (const float off : {0.15f, 0.2f}) {
        Patient& patient = NewPatient({0, 0, 0}, reception);
        // The place is asked for only after joining, as it depends on the position in line. The
        // first patient stays in the line, so the second one gets a place of its own further back.
        points().QueueAddRole(*reception, patient);
        const engine::Vector3 place = points().GetQueuePos(*reception, patient);
        // The line runs along x = 0, so the ground distance is the offset itself, unrounded.
        const engine::Vector3 at = place + engine::Vector3{off, 0, 0};
        // The boundary case rests on this exact comparison: a distance rounded up by the smallest
        // step would fall past 0.15 and test the wrong side.
        ASSERT_EQ(CSUtils::NavMeshDistance(at, place), off);
        patient.transform().SetPosition(at);
        // Drops what earlier patients sent, so the single StartDepartQueue expected below belongs
        // to this one.
        events.clear();
        Talk(patient, *reception);
        // One frame enters the talk state, the other leaves room for the state it hands over to.
        StepFrames(2);
        const bool waits = off <= 0.15f;
        EXPECT_EQ(Is<Patient_WaitState>(patient), waits) << off << " from its place";
        if (!waits) continue;
        EXPECT_EQ(patient.GetRoleAI()->RootState()->GetState<Patient_WaitState>()->WaitEventBehaviour(),
                  points().GetWaitEvent(*reception, patient));
        ASSERT_EQ(Of(GameEvent::StartDepartQueue).size(), 1u);
        // The event names the clinic the patient belongs to, although the line it stands in is the
        // reception's; the second argument is its index in that line.
        EXPECT_EQ(Of(GameEvent::StartDepartQueue)[0].args[0].ToString(), "Poor") << "its own clinic";
        EXPECT_EQ(Of(GameEvent::StartDepartQueue)[0].args[1].AsInt(),
                  points().GetRoleIndex(*reception, patient));
    }
}

// At the reception a patient behind another has to wait, while at a clinic desk neither the line
// nor a missing device keeps it from being seen. The clinic rows each take away one of the two
// conditions.
TEST_F(DeskTest, OnAClinicsDeskAPatientIsSeenWhateverTheLine) {
    struct Case {
        const char* name;
        bool reception;
        bool othersAhead;
        bool deviceFree;
        bool talks;
    };
    const Case cases[] = {
        {"clinic, another patient at the head", false, true, true, true},
        {"clinic, at the head, no free device", false, false, false, true},
        {"reception, another patient at the head", true, true, true, false},
    };
    Hospital();
    for (const Case& c : cases) {
        RoleEventBehaviour& desk = c.reception ? *reception : *clinic;
        PoorDeviceFree(c.deviceFree);
        Patient* ahead = nullptr;
        if (c.othersAhead) {
            ahead = &NewPatient(desk.Pos(), &desk);
            points().QueueAddRole(desk, *ahead);
        }
        Patient& patient = NewPatient(desk.Pos(), &desk);
        points().QueueAddRole(desk, patient);
        // Needed in each round: the doctor may have left the desk during the seconds stepped at
        // the end of the last one.
        SeatDoctor();
        events.clear();
        Talk(patient, desk);
        StepFrames(2);
        // The two desks show a talk differently: the reception by its start event, the clinic by
        // the patient having passed through the wait for the doctor, which may already be over
        // after two frames.
        const bool talked = c.reception ? !Of(GameEvent::PatientStartReception).empty()
                                        : WentThrough<Patient_WaitDoctorState>(patient);
        EXPECT_EQ(talked, c.talks) << c.name;
        // Clears the line and lets a running talk end, so the next case starts with nobody ahead
        // but those it adds itself.
        points().QueueRemoveRole(patient);
        if (ahead) points().QueueRemoveRole(*ahead);
        StepSeconds(6);
    }
}

// The clinic's pay with its own, the restaurant's and the hospital-wide pay bonuses, rounded up,
// whether a device is free or not.
TEST_F(DeskTest, TheConsultationFixesThePayFromTheClinicsPayAndItsBonusesRoundedUp) {
    Hospital();
    PowerUpMgr& bonuses = PowerUpMgr::GetInstance();
    // Together these add 3 + 2 + 7.25 = 12.25. With a basic pay of 10, for example, the patient
    // would pay 22.25 rounded up, 23. The fraction is there to tell rounding up from rounding to
    // nearest or cutting off.
    bonuses.SetDepartmentPowerUp(DepartmentType::Poor, PowerUpType::AddDepartmentPay, 3);
    bonuses.SetDepartmentPowerUp(DepartmentType::Poor, PowerUpType::AddDiningPay, 2);
    bonuses.SetDepartmentPowerUp(DepartmentType::DeanOffice, PowerUpType::AddAllDepartmentPay, 7.25f);
    bonuses.SetDepartmentPowerUp(DepartmentType::CosPlay, PowerUpType::AddDepartmentPay, 100);  // not Poor's
    const float basic = DepartmentDataMgr::GetInstance().GetDepartmentBasicPayMoney(DepartmentType::Poor);
    ASSERT_GT(basic, 0);
    for (const bool deviceFree : {false, true}) {
        SCOPED_TRACE(deviceFree ? "a device is free" : "no device");
        PoorDeviceFree(deviceFree);
        Patient& patient = NewPatient(clinic->Pos(), clinic);
        SeatDoctor();
        events.clear();
        Talk(patient, *clinic);
        ASSERT_TRUE(StepUntilSent(GameEvent::PatientStartTalkFinish, 8));
        StepFrames(1);
        // The sum is rounded once, at the end. 7.25 has an exact binary form, so the bonuses bring
        // no float error that could push the result up to the next whole number.
        EXPECT_EQ(patient.PatientData()->PayMoney(), static_cast<int32_t>(std::ceil(basic + 3 + 2 + 7.25f)));
        points().QueueRemoveRole(patient);
        StepSeconds(6);
    }
}

TEST_F(DeskTest, WithoutStaffForTheDeskThePatientGivesTheStopUp) {
    for (const bool atReception : {true, false}) {
        SCOPED_TRACE(atReception ? "no receptionist" : "no doctor");
        // Builds the hospital in the first round only; the pointer is null until then. A second
        // call would add every desk and waiting spot again.
        if (!reception) Hospital(false, false);
        RoleEventBehaviour& desk = atReception ? *reception : *clinic;
        Patient& patient = NewPatient(desk.Pos(), &desk);
        Talk(patient, desk);
        StepFrames(1);
        EXPECT_TRUE(WentThrough<Patient_CureFailState>(patient));
        // The hold is for a desk that will serve later; with no staff at all the patient must not
        // pass through it, not even for a moment.
        EXPECT_FALSE(WentThrough<Patient_TalkWaitState>(patient));
    }
}

TEST_F(DeskTest, TheFirstCureTutorialHoldsNewPatientsOnceAPatientIsCured) {
    Hospital();
    // The tutorial runs from the start, so the only thing that changes between the two patients is
    // the cure count raised further down.
    GuideMgrTestAccess::Run(GuideType::CuredFirstPatient);
    Patient& first = NewPatient(reception->Pos(), reception);
    Talk(first, *reception);
    StepFrames(1);
    EXPECT_EQ(Of(GameEvent::PatientStartReception).size(), 1u) << "nobody cured yet: no hold";
    StepSeconds(3);

    HistoryMgr::GetInstance().AddCurePatientCount(DepartmentType::Poor, 1);
    // Without this the first patient's start event would be counted for the held one.
    events.clear();
    Patient& held = NewPatient(reception->Pos(), reception);
    Talk(held, *reception);
    // Spans several of the half-second looks a held patient takes at the desk, so the hold has
    // been renewed and is not just waiting for its first look.
    StepSeconds(2);
    EXPECT_TRUE(Is<Patient_TalkWaitState>(held));
    EXPECT_TRUE(Of(GameEvent::PatientStartReception).empty());

    GuideMgrTestAccess::Stop();
    // The next look comes at most half a second after the tutorial ends; the two extra frames
    // cover the change of state and the start of the talk.
    StepSeconds(0.5 + 2 * kFrame);
    EXPECT_EQ(Of(GameEvent::PatientStartReception).size(), 1u) << "talks at the next look after the tutorial";
}

// ---- waiting ----------------------------------------------------------------------------------

TEST_F(DeskTest, AWaiterGrowsImpatientEveryFourSecondsUnlessSeated) {
    Hospital();
    for (const bool seated : {true, false}) {
        SCOPED_TRACE(seated ? "on a waiting seat" : "standing");
        Patient& patient = NewPatient(clinic->Pos() + engine::Vector3{0, 0, -3}, clinic);
        RoleEventBehaviour* spot = seated ? seat : points().GetWaitEvent(*clinic, patient);
        FSMState& root = *patient.GetRoleAI()->RootState();
        Patient_WaitState& wait = *root.GetState<Patient_WaitState>();
        // The wait state works from the desk and the spot given here, so both are set before the
        // change to it.
        wait.SetTalkEventBehaviour(clinic).SetWaitEventBehaviour(spot);
        root.ChangeState<Patient_WaitState>();
        // Half a second away from any whole one, so the count of 3 does not hang on the frame at
        // which a second is completed.
        StepSeconds(3.5);
        EXPECT_EQ(wait.WaitTime(), 3);
        EXPECT_EQ(patient.GetAnimator()->RoleAnimatorState(),
                  seated ? RoleAnimatorState::Ani_Sit : RoleAnimatorState::Ani_Idle);
        StepSeconds(0.5 + kFrame);
        EXPECT_EQ(wait.WaitTime(), 0) << "reset at 4";
        const RoleAnimatorState now = patient.GetAnimator()->RoleAnimatorState();
        if (seated) {
            EXPECT_EQ(now, RoleAnimatorState::Ani_Sit);
            EXPECT_EQ(titles().GetMoodBubble(&patient), nullptr);
            StepSeconds(4);
            EXPECT_EQ(wait.WaitTime(), 0) << "reset again at 8";
            EXPECT_EQ(patient.GetAnimator()->RoleAnimatorState(), RoleAnimatorState::Ani_Sit);
        } else {
            // Either animation may be shown, so the test accepts both; the mood bubble has to come
            // with either.
            EXPECT_TRUE(now == RoleAnimatorState::Ani_Yawn || now == RoleAnimatorState::Ani_Impatient);
            EXPECT_NE(titles().GetMoodBubble(&patient), nullptr);
        }
    }
}

// Being called at the head is not enough at a clinic: it also needs a free device. The reception
// asks for none, and a ward sends the patient to its stay instead of a talk, which the brain notes
// in staysAsked.
TEST_F(DeskTest, AWaiterCalledByItsLineGoesBackToTalkWhenTheDeskCanTakeIt) {
    struct Case {
        const char* name;
        DepartmentType desk;
        bool deviceFree;
        bool talks;
    };
    const Case cases[] = {
        {"clinic with a free device", DepartmentType::Poor, true, true},
        {"clinic without a free device", DepartmentType::Poor, false, false},
        {"reception", DepartmentType::Reception, false, true},
        {"ward", DepartmentType::Ward, true, false},
    };
    Hospital();
    // The fixture has no ward, so this desk is made by hand with just the kind and the department.
    engine::GameObject& wardDesk = engine::GameObject::Create("ward desk");
    RoleEventBehaviour& ward = wardDesk.AddComponent<RoleEventBehaviour>();
    ward.sceneEventType = SceneEventType::talk;
    ward.departmentType = DepartmentType::Ward;
    for (const Case& c : cases) {
        PoorDeviceFree(c.deviceFree);
        RoleEventBehaviour* desk = c.desk == DepartmentType::Poor        ? clinic
                                   : c.desk == DepartmentType::Reception ? reception
                                                                         : &ward;
        Patient& patient = NewPatient(desk->Pos() + engine::Vector3{0, 0, -3}, clinic);
        FSMState& root = *patient.GetRoleAI()->RootState();
        Patient_WaitState& wait = *root.GetState<Patient_WaitState>();
        wait.SetTalkEventBehaviour(desk).SetWaitEventBehaviour(desk);
        root.ChangeState<Patient_WaitState>();
        StepFrames(1);
        // Called directly in place of the line, with 0 for the head. No frame follows, so the
        // checks read what the call itself decided.
        wait.CallQueueIndex(0);
        EXPECT_EQ(Is<Patient_TalkState>(patient), c.talks) << c.name;
        // Compared with the expected result in both directions: a patient that does not talk must
        // not have had the desk handed to its talk state either.
        EXPECT_EQ(root.GetState<Patient_TalkState>()->TalkEventBehaviour() == desk, c.talks) << c.name;
        EXPECT_EQ(Brain(patient).staysAsked, c.desk == DepartmentType::Ward
                                                 ? std::vector{DepartmentType::Ward}
                                                 : std::vector<DepartmentType>{})
            << c.name;
    }
}

TEST_F(DeskTest, AWaitersCountPausesWhileItIsAwayAndGoesOnWhenItIsBack) {
    Hospital();
    Patient& patient = NewPatient(clinic->Pos() + engine::Vector3{0, 0, -3}, clinic);
    FSMState& root = *patient.GetRoleAI()->RootState();
    Patient_WaitState& wait = *root.GetState<Patient_WaitState>();
    wait.SetTalkEventBehaviour(clinic).SetWaitEventBehaviour(seat);
    root.ChangeState<Patient_WaitState>();
    StepSeconds(2.5);
    ASSERT_EQ(wait.WaitTime(), 2);
    // The hold state serves only as somewhere else to be; it gets no desk, as this test is about
    // the wait it interrupts.
    root.GetState<Patient_TalkWaitState>()->SetTalkEventBehaviour(nullptr);
    root.ChangeState<Patient_TalkWaitState>();
    StepSeconds(5);
    EXPECT_EQ(wait.WaitTime(), 2) << "no count while away, and no reset";
    root.ChangeState<Patient_WaitState>();
    // Only whole seconds survive the break. The half second past 2 is lost, so 1.5 s more make 3
    // and not 4; one further second completes the fourth and resets the count.
    StepSeconds(1.5);
    EXPECT_EQ(wait.WaitTime(), 3);
    StepSeconds(1);
    EXPECT_EQ(wait.WaitTime(), 0) << "impatient at 4 counted over both waits";
}

TEST_F(DeskTest, AWaiterOfNoDepartmentIsLoggedAndStillAnnounced) {
    Hospital();
    Patient& patient = NewPatient(clinic->Pos() + engine::Vector3{0, 0, -3}, clinic);
    patient.GetRoleData()->BelongDepartmentType(DepartmentType::Unkown);
    FSMState& root = *patient.GetRoleAI()->RootState();
    root.GetState<Patient_WaitState>()->SetTalkEventBehaviour(clinic).SetWaitEventBehaviour(seat);
    // Announced before the change that causes the error, so that the log entry is expected when it
    // comes.
    ExpectError("waits for no department");
    root.ChangeState<Patient_WaitState>();
    StepFrames(1);
    ASSERT_EQ(Of(GameEvent::StartDepartQueue).size(), 1u);
    EXPECT_EQ(Of(GameEvent::StartDepartQueue)[0].args[0].ToString(), "Unkown");
}

// ---- lives ------------------------------------------------------------------------------------

TEST_F(DeskTest, ATalkOfAnEndedLifeNeverFinishes) {
    Hospital();
    Patient& patient = NewPatient(reception->Pos(), reception);
    Talk(patient, *reception);
    StepFrames(1);
    ASSERT_EQ(Of(GameEvent::PatientStartReception).size(), 1u);
    // Kept to compare with the next patient's object after this one has gone back to the pool.
    engine::GameObject* object = &patient.gameObject();
    ResourceMgr::GetInstance().Recycle(object, false);
    StepSeconds(1);
    Patient& next = NewPatient({0, 0, 10}, clinic);
    // The rest of the test depends on this: only if the same object is handed out again could a
    // timer of the last life reach the new patient.
    EXPECT_EQ(&next.gameObject(), object) << "the pooled object in its next life";
    StepSeconds(5);
    // The events are not cleared in this test, so this covers the second before the new life as
    // well as the five after it.
    EXPECT_TRUE(Of(GameEvent::PatientStartReceptionFinish).empty());
    EXPECT_EQ(next.GetRoleData()->GetCurrent(), clinic) << "the last life's talk did not move this one";
}

// ---- thinking ---------------------------------------------------------------------------------

TEST_F(DeskTest, APrisonerStrollsAndAFrogOnlyDrinksOrStrolls) {
    Hospital();
    Patient& prisoner = NewPatient({0, 0, 10}, clinic);
    FightMgr::GetInstance().FinishFight(0, &prisoner);
    prisoner.GetRoleAI()->RootState()->ChangeState<Patient_ThinkState>();
    StepFrames(1);
    EXPECT_TRUE(WentThrough<Role_StrollState>(prisoner));

    Patient& frog = NewPatient({0, 0, 10}, clinic);
    frog.GetRoleData()->BelongDepartmentType(DepartmentType::Frog);
    FSMState& root = *frog.GetRoleAI()->RootState();
    Patient_ThinkState& think = *root.GetState<Patient_ThinkState>();
    std::set<std::string> picked;
    // Enough draws for both picks to turn up: at even odds one would be missing about once in 2^39
    // runs. The set must match exactly, so a third kind of pick fails too.
    for (int i = 0; i < 40; ++i) {
        think.RandomEvent();
        picked.insert(Brain(frog).changes.back());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"Role_CokeState", "Role_StrollState"}));
}

// ---- giving up at a littered reception ----------------------------------------------------------

TEST_F(DeskTest, EachPieceOfLitterAddsThreeToTheChanceOfLeaving) {
    struct Case {
        int32_t pieces;
        float bonus;
        // How many of the 101 draws from 0 to 100 lie strictly below the score. 8 pieces score 24,
        // beaten by none of 24 to 100, so 0 to 23 leave; a bonus of -3 makes it 21. 34 pieces
        // score 102 and so take every draw, while 0 pieces take none, not even a draw of 0.
        int32_t leavingDraws;
    };
    for (const Case c : {Case{0, 0, 0}, Case{8, 0, 24}, Case{8, -3, 21}, Case{34, 0, 101}}) {
        const float score = Patient_TalkState::TrashLeaveScore(c.pieces, c.bonus);
        int32_t leaving = 0;
        for (int32_t draw = 0; draw <= 100; ++draw)
            if (score > static_cast<float>(draw)) ++leaving;
        EXPECT_EQ(leaving, c.leavingDraws) << c.pieces << " pieces, bonus " << c.bonus;
    }
    // Whole draws alone would accept any score above 23 and up to 24; these two lines state that
    // range for 8 pieces directly.
    EXPECT_GT(Patient_TalkState::TrashLeaveScore(8, 0), 23.0f);
    EXPECT_FALSE(Patient_TalkState::TrashLeaveScore(8, 0) > 24.0f);
}

TEST_F(DeskTest, APatientWhoGivesUpHeadsForItsWayOutSayingWhy) {
    Hospital();
    // The two amounts at which the random draw cannot matter: a score of 0 exceeds no draw, and 34
    // * 3 = 102 exceeds even 100.
    for (const int32_t pieces : {0, 34}) {
        testing_support::LitterLyingAbout(pieces);
        // An idle receptionist leaves her desk within 3.5 s; the next talk finds her back at it.
        if (auto* ai = dynamic_cast<NurseAI*>(
                RoleMgr::GetInstance().GetDepartmentTypeNurse(DepartmentType::Reception, 1)->GetRoleAI()))
            ai->ChangeWorking();
        Patient& patient = NewPatient(reception->Pos(), reception);
        Talk(patient, *reception);
        StepSeconds(3);
        const bool quits = pieces > 0;
        EXPECT_EQ(patient.PatientData()->TrashQuit(), quits) << pieces << " pieces";
        // Giving up moves the cursor past the clinic straight to the exit; an admitted patient
        // only goes one stop on.
        EXPECT_EQ(patient.GetRoleData()->GetCurrent(), quits ? exit : clinic) << pieces << " pieces";
        EXPECT_EQ(Ring(patient) != nullptr, quits) << "a speech bubble; " << pieces << " pieces";
    }
}

// A patient who came by car and gives up heads back to its car at its parking place, as one sent
// home does: the points past it are the car's, not a way out on foot.
TEST_F(DeskTest, ACarPatientWhoGivesUpHeadsBackToItsCar) {
    Hospital();
    testing_support::LitterLyingAbout(34);
    if (auto* ai = dynamic_cast<NurseAI*>(
            RoleMgr::GetInstance().GetDepartmentTypeNurse(DepartmentType::Reception, 1)->GetRoleAI()))
        ai->ChangeWorking();
    // Makes a bare point of the given kind at the given place, outside the fixture's world; the
    // patient gets to know it only through its route.
    const auto point = [](SceneEventType kind, engine::Vector3 at) -> RoleEventBehaviour& {
        auto& p = engine::GameObject::Create(std::string(engine::ToString(kind)))
                      .AddComponent<RoleEventBehaviour>();
        p.sceneEventType = kind;
        p.transform().SetPosition(at);
        return p;
    };
    RoleEventBehaviour& parking = point(SceneEventType::carParking, {-6, 0, 10});
    RoleEventBehaviour& carExit = point(SceneEventType::carExit, {-12, 0, 10});
    RoleEventBehaviour& disposal = point(SceneEventType::carRecycle, {-18, 0, 10});
    Patient& patient = NewPatient(reception->Pos(), reception);
    // NewPatient sets every patient up without a car, so the car state has to follow it.
    patient.PatientData()->SetPatientCarState(PatientCarState::GetDown);
    RoleData& data = *patient.GetRoleData();
    // Replaces the walking route. The parking place is on it twice, on arrival and on return, with
    // the car's own points behind the second entry.
    data.RoleEventBehaviourList = {RoleData::PointRef(&parking), RoleData::PointRef(reception),
                                   RoleData::PointRef(clinic),   RoleData::PointRef(&parking),
                                   RoleData::PointRef(&carExit), RoleData::PointRef(&disposal)};
    // The cursor has to be walked to the reception on the new route; GetNext moves it on and gives
    // null at the end, which stops the loop if the desk is not found.
    while (data.GetCurrent() != reception && data.GetNext()) {
    }
    ASSERT_EQ(data.GetCurrent(), reception);
    Talk(patient, *reception);
    StepSeconds(3);
    ASSERT_TRUE(patient.PatientData()->TrashQuit());
    EXPECT_EQ(data.GetCurrent(), &parking) << "it heads for " << data.GetCurrent()->gameObject().name();
}

}  // namespace
