// The way in and out on the authored hospital: where arrivals appear and which come by car, the
// moving state's hand-over at each kind of point, the car's round trip through the car park,
// and the car park's barrier.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/RoleAnimator.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "engine/camera/Camera.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "hospital/PowerUpMgr.h"
#include "patients/BrainFixture.h"
#include "patients/ParkingPoleCtrl.h"
#include "patients/PatientBirthCtrl.h"
#include "patients/Patient_GetOnCar.h"
#include "patients/Patient_GuideWaitState.h"
#include "patients/Patient_MovingState.h"
#include "patients/Patient_RecycleState.h"
#include "patients/Patient_TalkState.h"

namespace {

class ArrivalDepartureTest : public BrainTest {
  protected:
    // The limit is inclusive. Callers pass 0.01 where the patient is placed on a computed spot and
    // 0.2 where it ends a drive.
    static bool Stands(const Patient& patient, const engine::Vector3& at, float within) {
        return CSUtils::NavMeshDistance(patient.transform().position(), at) <= within;
    }
};

// Walks one fresh patient to one loose point per row and compares the name of the state that
// follows. The kind alone does not decide: a talk point leads to three different states depending
// on its department, and a parking point depends on the car state.
TEST_F(ArrivalDepartureTest, OnArrivalTheMovingStateHandsOverByThePointsKind) {
    struct Case {
        SceneEventType kind;
        DepartmentType department;
        // For a parking point this tells which half of the visit is due: GetOn means the patient
        // is still in the car and gets out, GetDown means it is on foot and gets back in.
        PatientCarState car;
        std::string expected;
    };
    using K = SceneEventType;
    using D = DepartmentType;
    const PatientCarState foot = PatientCarState::Null;
    const std::vector<Case> cases{
        {K::talk, D::CosPlay, foot, "Patient_TalkState"},
        {K::talk, D::Pharmacy, foot, "Patient_PharmacyState"},
        {K::talk, D::Ward, foot, "Patient_InHospitalState"},
        {K::recycle, D::Unkown, foot, "Patient_RecycleState"},
        {K::carRecycle, D::Unkown, PatientCarState::GetOn, "Patient_RecycleState"},
        {K::carParking, D::Unkown, PatientCarState::GetOn, "Patient_GetDownCar"},
        {K::carParking, D::Unkown, PatientCarState::GetDown, "Patient_GetOnCar"},
        {K::Cure, D::CosPlay, foot, "Patient_CureState"},
        {K::PrepareCure, D::CosPlay, foot, "Patient_CureState"},
        {K::CureFinish, D::CosPlay, foot, "Patient_CureFinishState"},
        {K::BuyMedicine, D::Pharmacy, foot, "Patient_PharmacyState"},
        {K::RunningMachine, D::Recovery, foot, "Patient_RecoveryState"},
        {K::WalkStepStart, D::Recovery, foot, "Patient_RecoveryState"},
        {K::HospitalBed, D::Ward, foot, "Patient_InHospitalState"},
        {K::stroll, D::Unkown, foot, "Patient_MovingState"},
    };
    // Announced for the last row: a stroll point has no follow-up state, so the patient stays in
    // the moving state and an error is logged.
    ExpectError("no arrival at a point of kind stroll");
    for (const Case& c : cases) {
        const std::string name = std::string(engine::ToString(c.kind)) + " of " +
                                 std::string(engine::ToString(c.department)) + ", car " +
                                 std::string(engine::ToString(c.car));
        RoleEventBehaviour& point = LoosePoint(c.kind, c.department);
        Patient& patient = NewPatient(ScenePoint(K::birth), false, {&point});
        patient.SetPatientCarState(c.car);
        Patient_MovingState& moving = State<Patient_MovingState>(patient);
        // The target is set before the state is entered, so that the walk begins with the point
        // under test.
        moving.SetMovingEventBehaviour(&point);
        Change<Patient_MovingState>(patient);
        // The failed walk is tried first, because a successful one leaves the moving state in most
        // rows.
        moving.MoveFinish(false);
        EXPECT_TRUE(Is<Patient_MovingState>(patient))
            << name << ": a walk that did not arrive hands nothing over";
        moving.MoveFinish(true);
        EXPECT_EQ(Current(patient), c.expected) << name;
    }
}

TEST_F(ArrivalDepartureTest, PassingTheCarExitDrivesOnToTheNextPointAndARawTargetReturns) {
    RoleEventBehaviour& exit = ScenePoint(SceneEventType::carExit);
    RoleEventBehaviour& disposal = ScenePoint(SceneEventType::carRecycle);
    Patient& car = NewPatient(exit, true, {&exit, &disposal});
    Patient_MovingState& moving = State<Patient_MovingState>(car);
    // Starts with the wide passing distance, so that the later check for 0.15 proves the distance
    // is set anew for the next point.
    moving.SetMovingEventBehaviour(&exit).SetArriveDistance(Patient_GetOnCar::kPassPathDistance);
    Change<Patient_MovingState>(car);
    moving.MoveFinish(true);
    EXPECT_TRUE(Is<Patient_MovingState>(car));
    EXPECT_EQ(moving.MovingEventBehaviour(), &disposal) << "the cursor moved past the exit";
    EXPECT_FLOAT_EQ(moving.ArriveDistance(), 0.15f) << "the disposal point is reached exactly";

    Patient& walker = NewPatient(ScenePoint(SceneEventType::birth), false, {&Desk(DepartmentType::CosPlay)});
    // Held by the tutorial: a state that stays put, unlike thinking, which walks on at once.
    Change<Patient_GuideWaitState>(walker);
    StepFrames(1);
    // The target is a bare position with no event point behind it, so there is no kind to choose a
    // next state from and the earlier state has to be resumed.
    Brain(walker).ChangeMoving(engine::Vector3(1, 0, 1), engine::Vector3(0, 0, 1));
    State<Patient_MovingState>(walker).MoveFinish(true);
    EXPECT_TRUE(Is<Patient_GuideWaitState>(walker))
        << "a walk to a raw target goes back to the state it left";
}

// Covers a patient that is called to a queue place while already walking: the target may change,
// but the animation must not start again.
TEST_F(ArrivalDepartureTest, ACallThatReTargetsTheWalkKeepsTheWalkAnimation) {
    RoleEventBehaviour& desk = Desk(DepartmentType::CosPlay);
    Patient& patient = NewPatient(ScenePoint(SceneEventType::birth), false, {&desk});
    patient.StartAI();
    // Gives the patient time to start walking by itself; the assertion below confirms that it did.
    StepFrames(2);
    ASSERT_TRUE(Is<Patient_MovingState>(patient));
    RoleAnimator& animator = *patient.GetAnimator();
    EXPECT_EQ(animator.RoleAnimatorState(), RoleAnimatorState::Ani_Move);
    // A marker stage: a re-target that replayed the walk would overwrite it.
    Brain(patient).SetRoleAnimatorState(RoleAnimatorState::Ani_Talk, {});
    Brain(patient).CallQueueIndex(&desk, 0);
    EXPECT_EQ(animator.RoleAnimatorState(), RoleAnimatorState::Ani_Talk)
        << "the walk animation is not replayed";
    // The counterpart to the check above: it shows that the marker can be overwritten, so its
    // survival means the call really left the animation alone.
    State<Patient_MovingState>(patient).StartMove(false);
    EXPECT_EQ(animator.RoleAnimatorState(), RoleAnimatorState::Ani_Move) << "a new walk plays it";
}

// Runs the same walk for three kinds of patient. The mood is picked from a set, so the test
// accepts any icon listed for the case, and an empty list means that no bubble may show.
TEST_F(ArrivalDepartureTest, AWalkingPatientShowsAMoodEveryThreeSecondsUntilItStopsWalking) {
    struct Case {
        const char* name;
        bool cured;
        bool trashQuit;
        std::vector<std::string> moods;  // what may show; none when empty
    };
    const std::vector<Case> cases{
        {"on its way", false, false, {"emoji03", "emoji10", "emoji15", "emoji24"}},
        {"leaving because of litter", false, true, {"emoji25"}},
        {"cured", true, false, {}},
    };
    RoleTitleMgr& titles = RoleTitleMgr::GetInstance();
    // Nobody litters by chance: a cured patient's litter roll would take it off its walk.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Poor, PowerUpType::SubtractTrash, 1000);
    for (const Case& c : cases) {
        Patient& patient =
            NewPatient(ScenePoint(SceneEventType::birth), false, {&Desk(DepartmentType::CosPlay)});
        // Both flags are set before StartAI, so they hold from the first step of the walk.
        if (c.cured) patient.PatientData()->SetHealing();
        patient.PatientData()->TrashQuit(c.trashQuit);
        patient.StartAI();
        // The two waits straddle the 3 second mark: nothing at 2.9, a bubble at 3.1.
        StepSeconds(2.9);
        EXPECT_EQ(titles.GetMoodBubble(&patient), nullptr) << c.name << ": nothing before 3 s";
        StepSeconds(0.2);
        engine::Transform* bubble = titles.GetMoodBubble(&patient);
        if (c.moods.empty()) {
            EXPECT_EQ(bubble, nullptr) << c.name;
        } else {
            ASSERT_NE(bubble, nullptr) << c.name;
            const auto& icon = bubble->Find("icon")->gameObject().GetComponent<engine::Image>()->sprite;
            ASSERT_TRUE(icon.has_value()) << c.name;
            EXPECT_NE(std::find(c.moods.begin(), c.moods.end(), icon->name), c.moods.end())
                << c.name << ": " << icon->name;
        }
        // Confirms that the patient was walking all along; otherwise a missing bubble for the
        // cured case would prove nothing.
        ASSERT_TRUE(Is<Patient_MovingState>(patient)) << c.name;
        Change<Patient_GuideWaitState>(patient);
        // Longer than one 3 second interval, so a timer still running after the walk would have
        // shown another mood by now.
        StepSeconds(4);
        EXPECT_EQ(titles.GetMoodBubble(&patient), nullptr) << c.name << ": no mood once the walk is left";
        // All cases head for the same desk, so this patient leaves the queues before the next one
        // arrives.
        Points().QueueRemoveRole(patient);
    }
}

// Follows one car from its arrival to its removal by waiting for each change in turn: patient out,
// patient back in, exit as target, object inactive. Each wait has a limit, and a failure prints
// the state in which the patient got stuck.
TEST_F(ArrivalDepartureTest, ACarParksItsPatientGetsOutBackInAndDrivesOffToTheDisposalPoint) {
    RoleEventBehaviour& exit = ScenePoint(SceneEventType::carExit);
    RoleEventBehaviour& disposal = ScenePoint(SceneEventType::carRecycle);
    // The arrival by car takes its parking place; the route skips the desks.
    Patient& patient = NewPatient(ScenePoint(SceneEventType::carBirth), true, {});
    RoleEventBehaviour* parking = patient.PatientData()->ReservedParking();
    ASSERT_NE(parking, nullptr);
    // Counted after the reservation, so this patient's own place is already missing from the
    // number; giving it back must make the count exactly one higher.
    const size_t freeWhileAway = Points().CanUseParking.size();
    // The parking point stands twice because it is reached twice: first by the car, where the
    // patient gets out, then on foot, where it gets back in. The desks that would lie between the
    // two are left out.
    SetRoute(patient, {parking, parking, &exit, &disposal});
    patient.StartAI();
    Patient_MovingState& moving = State<Patient_MovingState>(patient);
    const auto carState = [&patient] { return patient.PatientData()->GetPatientCarState(); };

    ASSERT_TRUE(StepUntil([&] { return carState() == PatientCarState::GetDown; }, 60)) << Current(patient);
    // The spot lies 1.3 units behind the parking point against its orientation: for a point at
    // (10, 0, 5) facing (0, 0, 1) it is (10, 0, 3.7).
    const engine::Vector3 outside = parking->Pos() - parking->Orientation() * 1.3f;
    EXPECT_TRUE(Stands(patient, outside, 0.01f)) << "the patient steps out beside its car";
    EXPECT_EQ(Points().CanUseParking.size(), freeWhileAway)
        << "the place stays taken while the patient is inside";

    ASSERT_TRUE(StepUntil([&] { return carState() == PatientCarState::GetOn; }, 30)) << Current(patient);
    EXPECT_EQ(Points().CanUseParking.size(), freeWhileAway + 1) << "the place is given back on getting in";
    ASSERT_TRUE(StepUntil([&] { return moving.MovingEventBehaviour() == &exit; }, 5)) << Current(patient);
    EXPECT_FLOAT_EQ(moving.ArriveDistance(), 6) << "the car passes its exit without stopping";

    // The object is only deactivated, so its position and ID can still be read in the checks
    // below.
    ASSERT_TRUE(StepUntil([&] { return !patient.gameObject().activeSelf(); }, 90)) << Current(patient);
    EXPECT_TRUE(Stands(patient, disposal.Pos(), 0.2f)) << "recycled at the disposal point";
    EXPECT_EQ(RoleMgr::GetInstance().GetRole(patient.GetID()), nullptr) << "gone from the registry";
}

// Sends two cars through the gate with overlapping stays. The count of bodies goes 1, 2, 1, 0, and
// the barrier may close only at 0; one that closed on the first departure would fail at the third
// step.
TEST_F(ArrivalDepartureTest, TheBarrierOpensForTheFirstBodyAndClosesAfterTheLast) {
    engine::GameObject* pole = engine().scenes().activeScene().Find("scene1/Outside/ParkingGate/ParkingPole");
    ASSERT_NE(pole, nullptr) << "the car park has its barrier";
    ParkingPoleCtrl* barrier = pole->GetComponent<ParkingPoleCtrl>();
    ASSERT_NE(barrier, nullptr);
    engine::BoxCollider* trigger =
        pole->transform().parent()->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr) << "the trigger is on the barrier's parent";
    EXPECT_TRUE(trigger->isTrigger());
    // Given in the local space of the trigger's parent object and converted, so the spot follows
    // the gate wherever the scene places it.
    const engine::Vector3 inside = pole->transform().parent()->TransformPoint(engine::Vector3(0, 0, 3.5f));
    // The offset is added after the conversion, so it runs along the world's z axis.
    const engine::Vector3 away = inside + engine::Vector3(0, 0, 20);
    std::vector<engine::GameObject*> cars;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& car = engine::GameObject::Create("car" + std::to_string(i));
        // Gives the bare object a physical body for the trigger to notice when the position is
        // changed directly.
        car.AddComponent<engine::CharacterController>();
        car.transform().SetPosition(away);
        cars.push_back(&car);
    }
    // Lets both cars exist outside the trigger first, so that the first move inside is a real
    // entry.
    StepFrames(2);
    struct Step {
        int car;
        bool entering;
        bool openAfter;
    };
    for (const Step& step :
         std::vector<Step>{{0, true, true}, {1, true, true}, {0, false, true}, {1, false, false}}) {
        cars[static_cast<size_t>(step.car)]->transform().SetPosition(step.entering ? inside : away);
        // Time for the trigger to report the change and, after the last step, for the arm to come
        // down.
        StepSeconds(0.5);
        EXPECT_EQ(barrier->IsOpen, step.openAfter)
            << "car " << step.car << (step.entering ? " entered" : " left") << ", bodies inside "
            << barrier->roleNum;
    }
    EXPECT_EQ(barrier->roleNum, 0);
    EXPECT_NEAR(pole->transform().localEulerAngles().x, 0, 0.5f) << "the arm is back down";
}

TEST_F(ArrivalDepartureTest, EveryThirdArrivalComesByCarOnlyWhileTheCarParkHasRoom) {
    std::vector<RoleEventBehaviour*> taken;
    // Takes places until none is left, which GetUseParking reports with null; this leaves the car
    // park full.
    while (RoleEventBehaviour* place = Points().GetUseParking())
        taken.push_back(place);
    PatientBirthCtrl births;
    births.Init();
    std::vector<SceneEventType> kinds;
    for (int i = 1; i <= 9; ++i) {
        // One place comes free after the 3rd arrival was refused a car. The 6th and the 9th both
        // come by car on that single place, so choosing a birth point does not use it up.
        if (i == 4) Points().RecycleParking(taken.back());
        kinds.push_back(births.GetBirthEventBehaviour()->GetSceneEventType());
    }
    using K = SceneEventType;
    EXPECT_EQ(kinds, (std::vector<K>{K::birth, K::birth, K::birth, K::birth, K::birth, K::carBirth, K::birth,
                                     K::birth, K::carBirth}))
        << "the full car park sends the 3rd on foot; the count goes on to the 6th";
}

// Uses two camera set-ups, one that sees every point and one that sees none, to check both the
// fallback and the choice among unseen points.
TEST_F(ArrivalDepartureTest, ArrivalsPassOverPointsTheCameraSees) {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    PatientBirthCtrl births;
    births.Init();
    const auto& foot = births.PatientBirthEventBehaviour;
    const auto& cars = births.CarBirthEventBehaviour;
    // With a single point the first and the last would be the same, and the checks on the cursor
    // would say nothing.
    ASSERT_GE(foot.size(), 2u);
    ASSERT_GE(cars.size(), 2u);

    camera->orthographicSize = 1000;  // every point on screen
    // Every point is tried once and passed over, so the search ends on the last one: with three
    // points the cursor goes 0, 1, 2 and back to 0.
    EXPECT_EQ(births.GetPatientBirthEvent(), foot.back().Get()) << "all seen: the last point tried";
    EXPECT_EQ(births.patientBirthIndex(), 0) << "the cursor went round to where it started";
    EXPECT_EQ(births.GetCarBirthEvent(), cars.back().Get());

    camera->orthographicSize = 24;
    camera->transform().SetPosition(camera->transform().position() +
                                    engine::Vector3(5000, 0, 0));  // none seen
    const int32_t carCursor = births.carBirthIndex();
    // Unlike the foot cursor, the car cursor moves only past points that are seen, so it stays put
    // here.
    RoleEventBehaviour* first = births.GetCarBirthEvent();
    EXPECT_EQ(births.GetCarBirthEvent(), first) << "consecutive cars use the same unseen point";
    EXPECT_EQ(births.carBirthIndex(), carCursor);
    EXPECT_EQ(births.GetPatientBirthEvent(), foot[0].Get());
    EXPECT_EQ(births.GetPatientBirthEvent(), foot[1].Get()) << "foot arrivals take the points in turn";
}

}  // namespace
