// The ambulance and its stretcher on the staff test ground: the trip in, the stretcher to the
// emergency bed and back, the emergency-room tutorial's holds, and a stretcher with no bed free.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/RoleAnimator.h"
#include "characters/RoleData.h"
#include "engine/anim/Animator.h"
#include "patients/Patient.h"
#include "staff/Ambulance.h"
#include "staff/AmbulanceAI.h"
#include "staff/CasualtyCureType.h"
#include "staff/CasualtyMgr.h"
#include "staff/StaffFixture.h"
#include "staff/Stretcher.h"
#include "staff/StretcherAI.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideType.h"

namespace {

// Drives the ambulance and its stretcher over a small scene: the vehicle has a birth, a parking
// and a recycle point, the stretcher a parking, a pick-up and a bed point. A test creates an
// ambulance, steps the world until a condition holds, then reads the current states, the recorded
// events and the model's transforms.
class AmbulanceTest : public StaffTest {
  protected:
    AmbulanceTest() {
        // The guide is switched through static calls, so a tutorial started by one test could
        // carry over into the next. It is stopped here and again in the destructor.
        GuideMgrTestAccess::Stop();
        // Count sees an event only if its key is recorded. Without the registration the checks for
        // 0 events would pass whatever happened.
        for (GameEvent key : {GameEvent::AmbulanceParking, GameEvent::AmbulanceOut,
                              GameEvent::StretcherPutPatient, GameEvent::GuideStretcherStartWait})
            QEventSystem::RegisterEvent(key, &StaffTest::Record);
        // The vehicle's points lie on one line, so it drives from x = -20 to the parking at 0 and
        // from there on to the exit at 20.
        world.Add(Kind::AmbulanceBirth, DepartmentType::Unkown, {-20, 0, -18});
        world.Add(Kind::AmbulanceParking, DepartmentType::Unkown, {0, 0, -18});
        world.Add(Kind::carRecycle, DepartmentType::Unkown, {20, 0, -18});
        world.Add(Kind::StretcherParking, DepartmentType::Unkown, {2, 0, -12});
        getOn = &world.Add(Kind::StretcherGetOn, DepartmentType::Unkown, {4, 0, -10});
        bed = &world.Add(Kind::CasualtyCure, DepartmentType::Casualty, {6, 0, -8});
        // Comes after the points are added, because the beds are handed over when the point
        // registry wakes. A point added later, as in the test with two ambulances, is put into a
        // route by hand.
        Points();
        // The emergency room is not among the opened clinics, so creating an ambulance claims no
        // bed by itself. Make puts the bed into the route by hand, and the test that needs a real
        // claim unlocks the room first.
        testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
    }
    ~AmbulanceTest() override { GuideMgrTestAccess::Stop(); }

    // An ambulance whose stretcher's route holds the bed, as a successful claim leaves it.
    Ambulance& Make(bool guide, bool withBed) {
        Ambulance* ambulance = RoleMgr::GetInstance().CreateAmbulance(guide);
        // Throws because gtest's fatal ASSERT macros can be used only in functions that return
        // void.
        if (!ambulance || !ambulance->GetStretcher()) throw std::runtime_error("no ambulance");
        RoleData& route = *ambulance->GetStretcher()->GetRoleData();
        // The bed goes right behind the route's first entry, so the list must already hold at
        // least one. Without the bed the stretcher ends up in Stretcher_WaitBedState.
        if (withBed)
            route.RoleEventBehaviourList.insert(route.RoleEventBehaviourList.begin() + 1,
                                                RoleData::PointRef(bed));
        return *ambulance;
    }
    template <class T>
    static bool In(RoleBase& role) {
        return role.GetRoleAI()->IsCurrentState<T>();
    }
    // Gives -1 when the model has no child of that name or the child has no animator. The tests
    // therefore look for "Npc1" before they compare a bearer's action.
    static int32_t Bearer(Stretcher& s, const char* name) {
        engine::Transform* npc = s.transform().Find(name);
        engine::Animator* animator = npc ? npc->gameObject().GetComponent<engine::Animator>() : nullptr;
        return animator ? animator->GetInteger("Action") : -1;
    }
    // Gives a door's local yaw in whole degrees, or -1 when there is no such door. Rounding takes
    // out the noise of the quaternion conversion, and % 360 folds 360 to 0. A negative angle would
    // stay negative, so a check for 270 relies on EulerAngles returning 0 to 360.
    static int32_t DoorYaw(Ambulance& a, const char* door) {
        const engine::Transform* t = a.transform().Find(door);
        return t ? static_cast<int32_t>(std::lround(engine::math::EulerAngles(t->localRotation()).y)) % 360
                 : -1;
    }
    // Totals the whole recording, so a check for exactly 1 also shows that the event was not sent
    // twice up to that moment.
    static size_t Count(GameEvent key) {
        size_t n = 0;
        for (const Event& e : events())
            n += e.key == static_cast<int32_t>(key);
        return n;
    }
    // Plays the end of a step of the emergency-room guide by sending its event. The waits react to
    // the step number: 6 lets the ambulance go on, 7 the stretcher.
    static void EndGuideStep(int32_t step) {
        QEventSystem::SendEvent(
            GameEvent::EndGuideStep,
            {engine::Value(static_cast<int32_t>(GuideType::UnlockDepartCasualty)), engine::Value(step)});
    }

    RoleEventBehaviour* getOn = nullptr;
    // Not owned here. It refers to the point added in the constructor, which Make puts into a
    // route and the last bed check compares with the free list.
    RoleEventBehaviour* bed = nullptr;
};

// The checks follow the order of the trip. StepUntil stops on the frame where its condition first
// holds, so the checks behind it describe that moment and cannot be moved freely.
TEST_F(AmbulanceTest, TheWholeTripLaysThePatientOnTheBedAndLeavesWithoutWaitingForTheTreatment) {
    Ambulance& ambulance = Make(false, true);
    Stretcher& stretcher = *ambulance.GetStretcher();
    // Kept from the start, because the stretcher gives up its patient at the bed and GetPatient()
    // returns null from then on.
    Patient* patient = stretcher.GetPatient();
    ASSERT_NE(patient, nullptr);
    EXPECT_EQ(ambulance.transform().localScale(), engine::Vector3(1, 1, 1));
    ASSERT_TRUE(StepUntil([&] { return In<Ambulance_WaitState>(ambulance); }, 20)) << "drives to the parking";
    EXPECT_FALSE(stretcher.gameObject().activeSelf())
        << "the stretcher stays inside until the doors are open";
    // Entering the wait state only starts the doors. The parking event follows within a second,
    // and by then the stretcher has been switched on.
    EXPECT_EQ(Count(GameEvent::AmbulanceParking), 0u);
    ASSERT_TRUE(StepUntil([&] { return Count(GameEvent::AmbulanceParking) == 1; }, 1));
    EXPECT_TRUE(stretcher.gameObject().activeSelf());
    // Closed doors stand at a yaw of 180, as checked before the drive off. A quarter turn outwards
    // gives 180 + 90 = 270 on the left and 180 - 90 = 90 on the right.
    EXPECT_EQ(DoorYaw(ambulance, "men_L"), 270) << "the left door swung out";
    EXPECT_EQ(DoorYaw(ambulance, "men_R"), 90);
    EXPECT_EQ(stretcher.transform().parent(), &ambulance.transform()) << "stays the ambulance's child";

    // Both flags are gathered inside the stepping condition, since the states they watch may come
    // and go before the checks below run.
    bool stoppedAtPickUp = false;
    bool movingBearersSeen = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Accumulates, so a stop of a single frame at the pick-up point is still seen at the
            // end.
            stoppedAtPickUp |=
                In<Stretcher_GuideWaitState>(stretcher) || In<Stretcher_WaitBedState>(stretcher);
            // Assigned and not accumulated: the last frame on which the first bearer moved decides
            // whether the second moved with it.
            if (In<Stretcher_MovingState>(stretcher) && Bearer(stretcher, "Npc1") == StretcherAI::BearerMove1)
                movingBearersSeen = Bearer(stretcher, "Npc2") == StretcherAI::BearerMove2;
            return Count(GameEvent::StretcherPutPatient) == 1;
        },
        30))
        << "rolls the patient to the bed";
    EXPECT_FALSE(stoppedAtPickUp) << "outside the tutorial the pick-up points are passed";
    if (stretcher.transform().Find("Npc1")) {
        EXPECT_TRUE(movingBearersSeen);
        EXPECT_EQ(Bearer(stretcher, "Npc1"), StretcherAI::BearerIdle) << "the bearers stand at the bed";
    }
    // The stepping stopped at this event, so it is the last one recorded, provided nothing else is
    // recorded later in the same frame. The reference points into the list and is read before more
    // events are sent.
    const Event& put = events().back();
    EXPECT_EQ(RoleArg(put.args, 0), patient);
    // Off the stretcher, the patient hangs under the common role parent, so the stretcher can be
    // switched off later without taking the patient along.
    EXPECT_EQ(patient->transform().parent(), &RoleMgr::GetInstance().GetRoleParent().transform());
    EXPECT_EQ(stretcher.GetPatient(), nullptr);
    // The patient the ambulance brought still answers: the stretcher's new life was not its end.
    QEventSystem::SendEvent(GameEvent::CasualtyCureICD, {engine::Value(static_cast<RoleBase*>(patient)),
                                                         engine::Value(CasualtyCureType::Injection)});
    EXPECT_EQ(patient->GetAnimator()->Stage(), RoleAnimatorState::Ani_ICDShake) << "shakes at the prick";
    StepFrames(2);
    EXPECT_TRUE(In<Stretcher_MovingState>(stretcher)) << "leaves the bed a frame after laying the patient";

    // AmbulanceOut tells that the stretcher is back, not that the vehicle has gone. The doors
    // still have to close, and IsCureFinish turns true by the time it drives.
    ASSERT_TRUE(StepUntil([&] { return Count(GameEvent::AmbulanceOut) == 1; }, 30)) << "back to the parking";
    EXPECT_FALSE(stretcher.gameObject().activeSelf()) << "the stretcher went back to its pool";
    EXPECT_FALSE(ambulance.GetRoleData()->IsCureFinish()) << "the doors are still closing";
    ASSERT_TRUE(StepUntil([&] { return In<Ambulance_MovingState>(ambulance); }, 1));
    EXPECT_TRUE(ambulance.GetRoleData()->IsCureFinish()) << "the next ambulance may come";
    EXPECT_EQ(DoorYaw(ambulance, "men_L"), 180) << "closed before it drives off";
    EXPECT_EQ(DoorYaw(ambulance, "men_R"), 180);
    ASSERT_TRUE(StepUntil([&] { return !ambulance.gameObject().activeSelf(); }, 30))
        << "recycled at the car exit";

    // The next ambulance may be the same pooled object: it starts closed and makes its own trip.
    events().clear();
    // This may be the object that ambulance refers to, so the old references are not used from
    // here on. Reuse has to reset the doors and the finished flag, or the last trip would show
    // through.
    Ambulance& next = Make(false, true);
    EXPECT_EQ(next.GetAmbulanceAI()->DoorState(), AmbulanceAnimatorState::Idle);
    EXPECT_FALSE(next.GetRoleData()->IsCureFinish());
    ASSERT_TRUE(StepUntil([&] { return Count(GameEvent::StretcherPutPatient) == 1; }, 40));
    // The list was cleared before this trip, so the one parking event is its own.
    EXPECT_EQ(Count(GameEvent::AmbulanceParking), 1u);
}

TEST_F(AmbulanceTest, TheTutorialHoldsTheAmbulanceUntilStep6AndTheStretcherUntilStep7) {
    // Started before the ambulance is made, so that its very first state already finds the
    // tutorial running.
    GuideMgrTestAccess::Run(GuideType::UnlockDepartCasualty);
    Ambulance& ambulance = Make(true, true);
    Stretcher& stretcher = *ambulance.GetStretcher();
    // No drive is needed here, which is why 0.2 s is enough where an ordinary trip is given up to
    // 20 s.
    EXPECT_TRUE(StepUntil([&] { return In<Ambulance_GuideWaitState>(ambulance); }, 0.2))
        << "created at the parking, it is there at once";
    QEventSystem::SendEvent(GameEvent::AmbulanceOut);
    EndGuideStep(5);
    // Two seconds and not one frame, so that a delayed reaction to either event would show as
    // well.
    StepSeconds(2);
    EXPECT_TRUE(In<Ambulance_GuideWaitState>(ambulance))
        << "another step and a stray AmbulanceOut do not move it";
    EXPECT_EQ(ambulance.GetAmbulanceAI()->DoorState(), AmbulanceAnimatorState::Idle);
    EXPECT_FALSE(stretcher.gameObject().activeSelf());

    EndGuideStep(6);
    StepFrames(1);
    EXPECT_TRUE(In<Ambulance_WaitState>(ambulance));
    EXPECT_EQ(ambulance.GetAmbulanceAI()->DoorState(), AmbulanceAnimatorState::OpenDoor);
    ASSERT_TRUE(StepUntil([&] { return In<Stretcher_GuideWaitState>(stretcher); }, 20))
        << "the stretcher stops at its first pick-up point";
    // One more frame before reading, so the checks do not depend on whether the event goes out on
    // entering the state or on its first update.
    StepFrames(1);
    EXPECT_EQ(Count(GameEvent::GuideStretcherStartWait), 1u);
    if (stretcher.transform().Find("Npc1")) {
        EXPECT_EQ(Bearer(stretcher, "Npc2"), StretcherAI::BearerIdle);
    }
    // Step 6 has already released the ambulance. Sent again it must not release the stretcher,
    // which waits for step 7.
    EndGuideStep(6);
    StepSeconds(2);
    EXPECT_TRUE(In<Stretcher_GuideWaitState>(stretcher));

    EndGuideStep(7);
    StepFrames(1);
    EXPECT_TRUE(In<Stretcher_MovingState>(stretcher));
    EXPECT_TRUE(StepUntil([&] { return Count(GameEvent::StretcherPutPatient) == 1; }, 30));
}

TEST_F(AmbulanceTest, WithoutAFreeBedTheStretcherHoldsItsPatientAtThePickUpPoint) {
    // No bed is put into the route and the emergency room is locked, so the stretcher's requests
    // for a bed are refused.
    Ambulance& ambulance = Make(false, false);
    Stretcher& stretcher = *ambulance.GetStretcher();
    Patient* patient = stretcher.GetPatient();
    ASSERT_TRUE(StepUntil([&] { return In<Stretcher_WaitBedState>(stretcher); }, 40));
    StepSeconds(5);
    EXPECT_TRUE(In<Stretcher_WaitBedState>(stretcher)) << "it asks again and keeps holding";
    EXPECT_EQ(stretcher.GetPatient(), patient);
    // While it holds, the patient stays the stretcher's child. The move to the common role parent
    // belongs to the laying down.
    EXPECT_EQ(patient->transform().parent(), &stretcher.transform());
    EXPECT_EQ(Count(GameEvent::AmbulanceOut), 0u) << "the ambulance is not sent away";
    EXPECT_TRUE(In<Ambulance_WaitState>(ambulance));
}

// Two ambulances at the parking: the stretcher that comes back sends away its own ambulance, not
// the one whose stretcher is still out.
TEST_F(AmbulanceTest, AnAmbulanceLeavesOnlyWhenItsOwnStretcherIsBack) {
    Ambulance& first = Make(false, true);
    Ambulance& second = Make(false, false);  // its stretcher holds for a bed that never frees
    // Entry 0 of the ambulance's route is its parking. It is replaced before a frame is stepped,
    // so the second one stops 6 units to the side of the first and both can wait at the same time.
    second.GetRoleData()->RoleEventBehaviourList.at(0) =
        RoleData::PointRef(&world.Add(Kind::AmbulanceParking, DepartmentType::Unkown, {-6, 0, -18}));
    ASSERT_TRUE(
        StepUntil([&] { return In<Ambulance_WaitState>(first) && In<Ambulance_WaitState>(second); }, 20));
    ASSERT_TRUE(StepUntil([&] { return Count(GameEvent::AmbulanceOut) == 1; }, 60))
        << "the first stretcher is back";
    // Gives the first ambulance time to close its doors, since IsCureFinish is still false while
    // they move.
    StepSeconds(2);
    EXPECT_TRUE(first.GetRoleData()->IsCureFinish()) << "the first ambulance leaves";
    EXPECT_TRUE(In<Ambulance_WaitState>(second)) << "its stretcher is still out";
    EXPECT_EQ(second.GetAmbulanceAI()->DoorState(), AmbulanceAnimatorState::OpenDoor);
    EXPECT_FALSE(second.GetRoleData()->IsCureFinish());
}

// Taken off the grounds with its stretcher out (a reset), the ambulance takes the stretcher and
// its patient along, and the bed claimed for the patient is free again.
TEST_F(AmbulanceTest, AnAmbulanceTakenOffTakesItsStretcherAndFreesTheBed) {
    (*PlayerMgr::GetInstance().HospitalAllData().DepartmentDataDic)[DepartmentType::Casualty].UnLock = true;
    // Created directly and not through Make: the room has just been unlocked, so the creation
    // claims the one bed itself and leaves an entry with CasualtyMgr.
    Ambulance* ambulance = RoleMgr::GetInstance().CreateAmbulance(false);
    ASSERT_NE(ambulance, nullptr);
    Stretcher* stretcher = ambulance->GetStretcher();
    ASSERT_NE(stretcher, nullptr);
    Patient* patient = stretcher->GetPatient();
    ASSERT_NE(patient, nullptr);
    ASSERT_EQ(CasualtyMgr::GetInstance().Entries().size(), 1u) << "the bed is claimed for the patient";
    ASSERT_TRUE(StepUntil([&] { return In<Stretcher_MovingState>(*stretcher); }, 20));
    // Read before the recycling, because the lookups below need the ids once both roles are gone.
    const int32_t stretcherId = stretcher->GetID(), patientId = patient->GetID();

    ambulance->Recycle();
    StepFrames(1);
    RoleMgr& roles = RoleMgr::GetInstance();
    EXPECT_EQ(roles.GetRole(stretcherId), nullptr) << "the stretcher left the registry";
    EXPECT_EQ(roles.GetRole(patientId), nullptr) << "its patient too";
    // Asks for the hierarchy and not only the object itself, so being hidden by a switched-off
    // parent counts too.
    EXPECT_FALSE(stretcher->gameObject().activeInHierarchy());
    EXPECT_TRUE(CasualtyMgr::GetInstance().Entries().empty());
    // Both sides of the bookkeeping have to agree: the claim is gone and the bed is back in the
    // free list exactly once.
    ASSERT_EQ(CasualtyMgr::GetInstance().FreeBeds().size(), 1u);
    EXPECT_EQ(CasualtyMgr::GetInstance().FreeBeds()[0].Get(), bed);
}

TEST_F(AmbulanceTest, AStretcherArrivingAtAPointOfAnotherKindLogsItAndStays) {
    Ambulance& ambulance = Make(false, true);
    Stretcher& stretcher = *ambulance.GetStretcher();
    ASSERT_TRUE(StepUntil([&] { return In<Stretcher_MovingState>(stretcher); }, 20));
    // Announced before it happens, as the error is logged on arrival, somewhere within the seconds
    // stepped below.
    ExpectError("roleEventBehaviour.GetSceneEventType = ");
    // Changes the target in the middle of the walk to a point that the arrival has no step for. It
    // stays in its moving state instead of choosing a next one.
    stretcher.GetStretcherAI()->ChangeMoving(poorDesk);
    StepSeconds(15);
    EXPECT_TRUE(In<Stretcher_MovingState>(stretcher));
}

}  // namespace
