// Arrivals: where patients appear (every third by car while parking is free), which clinic takes
// them (in turn, among those with room), the owed patients of the 0.6 s timer, the ambulance
// counter and the award-car decision.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/RegistryFixture.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "core/GameDefine.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentDataMgr.h"
#include "incidents/AwardCar.h"
#include "patients/PatientAI.h"
#include "patients/PatientBirthCtrl.h"
#include "staff/Ambulance.h"
#include "staff/Stretcher.h"

namespace {

// Builds small hospitals out of scene points and checks what the role manager does with arrivals
// in them. A test places points in the fixture's world, fills the scene from them and opens
// clinics, in that order, then either asks roles() for a character directly or queues owed
// patients and steps the clock. Results are read back from the manager's counts and ids, the
// created characters and the recorded events. Scene() keeps pointers to the points it made, so
// positions and desk lines can be compared or filled later.
class ArrivalTest : public RegistryTest {
  protected:
    // Two foot points and one car point, a parking place, and a desk for each clinic given.
    GameSceneEventTarget& Scene(std::initializer_list<DepartmentType> clinics, int32_t parking = 1) {
        // The reception desk sits at the origin because foot points are ordered by their distance
        // from it: foot1 at 10 comes before foot2 at 20.
        world.Add(Kind::talk, DepartmentType::Reception, {0, 0, 0});
        foot1 = &world.Add(Kind::birth, DepartmentType::Unkown, {10, 0, 0});
        foot2 = &world.Add(Kind::birth, DepartmentType::Unkown, {20, 0, 0});
        car = &world.Add(Kind::carBirth, DepartmentType::Unkown, {0, 0, 30});
        // Parking places stand 5 apart, so asking for six puts them at x = 0 to 25. Tests that
        // create several cars ask for more than the default one.
        for (int32_t i = 0; i < parking; ++i)
            world.Add(Kind::carParking, DepartmentType::Unkown, {5.0f * static_cast<float>(i), 0, 40});
        for (const DepartmentType clinic : clinics)
            desks.push_back(&world.Add(Kind::talk, clinic));
        // Points have to be added before this call, since the scene target is filled from what the
        // world holds by then. That is why tests needing extra points add them before calling
        // Scene().
        GameSceneEventTarget& target = world.Fill();
        testing_support::HospitalWorld::OpenClinics(clinics);
        return target;
    }
    // Fills the clinic's desk line up to its patient limit with plain characters.
    void FillLine(GameSceneEventTarget& target, RoleEventBehaviour& desk) {
        const int32_t limit =
            DepartmentDataMgr::GetInstance().GetDepartmentPatientsLimit(desk.GetDepartmentType());
        // The limit is compared with the length the line has now, so characters already queued
        // count towards it. The fillers are bare RoleBase objects that never go through the role
        // manager, so they use up room in the line without raising PatientCount().
        while (target.QueueLength(desk) < limit)
            target.QueueAddRole(desk, engine::GameObject::Create("waiting").AddComponent<RoleBase>());
    }

    RoleEventBehaviour* foot1 = nullptr;
    RoleEventBehaviour* foot2 = nullptr;
    RoleEventBehaviour* car = nullptr;
    std::vector<RoleEventBehaviour*> desks;
};

TEST_F(ArrivalTest, EveryThirdArrivalComesByCarWhileAParkingPlaceIsFree) {
    GameSceneEventTarget& target = Scene({DepartmentType::Poor});
    std::vector<bool> byCar;
    for (int i = 1; i <= 9; ++i) {
        // Reserving the place by hand makes the 6th arrival, a multiple of three, find no parking.
        if (i == 4) target.GetUseParking();  // the only place is taken for the 4th to 6th
        // With one place in the scene, the front of the used list is the one reserved above.
        // Freeing it before the 7th arrival tells two rules apart: if the missed car turn were
        // saved up, the 7th would come by car, but the count simply runs on and the next car is
        // the 9th.
        if (i == 7) target.RecycleParking(target.UseingParking.front().Get());
        Patient* patient = roles().CreateOnePatient();
        ASSERT_NE(patient, nullptr) << "arrival " << i;
        byCar.push_back(CarState(*patient) == PatientCarState::GetOn);
        const engine::Vector3 at = patient->transform().position();
        // Either foot point is accepted here, because the order in which they are used has its own
        // test.
        EXPECT_TRUE(byCar.back() ? at == car->Pos() : at == foot1->Pos() || at == foot2->Pos())
            << "arrival " << i;
    }
    EXPECT_EQ(byCar, (std::vector<bool>{false, false, true, false, false, false, false, false, true}))
        << "the 6th comes on foot while the parking is full, and the count goes on";
}

TEST_F(ArrivalTest, FootArrivalsTakeThePointsInTurnNearestTheReceptionFirst) {
    world.Add(Kind::talk, DepartmentType::Reception, {0, 0, 0});
    // The far point is added first on purpose, so the expected order can come from the distance to
    // the reception and not from the order of adding.
    RoleEventBehaviour& far = world.Add(Kind::birth, DepartmentType::Unkown, {20, 0, 0});
    RoleEventBehaviour& near = world.Add(Kind::birth, DepartmentType::Unkown, {5, 0, 0});
    world.Fill();
    PatientBirthCtrl& births = roles().patientBirthCtrl();
    EXPECT_EQ(births.GetPatientBirthEvent(), &near);
    EXPECT_EQ(births.GetPatientBirthEvent(), &far);
    // The third call wraps round to the first point.
    EXPECT_EQ(births.GetPatientBirthEvent(), &near);
    // The general choice falls back to the foot points and carries on the same turn: near was
    // given last, so far is next.
    EXPECT_EQ(births.GetBirthEventBehaviour(), &far) << "no parking: every arrival on foot";
    EXPECT_EQ(births.GetCarBirthEvent(), nullptr) << "no car point";
}

TEST_F(ArrivalTest, ClinicsWithRoomTakeTurnsAndAFullOneIsPassedOver) {
    GameSceneEventTarget& target = Scene({DepartmentType::Poor, DepartmentType::Zombie});
    std::vector<DepartmentType> clinics;
    // Four arrivals over two clinics go twice round, which shows the turn wrapping and not just
    // moving on once.
    for (int i = 0; i < 4; ++i)
        clinics.push_back(Clinic(*roles().CreateOnePatient()));
    EXPECT_EQ(clinics, (std::vector{DepartmentType::Poor, DepartmentType::Zombie, DepartmentType::Poor,
                                    DepartmentType::Zombie}));

    FillLine(target, *desks[0]);
    // Three in a row show that the full clinic is skipped at each turn, not just once, and that
    // skipping it does not cost an arrival.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Clinic(*roles().CreateOnePatient()), DepartmentType::Zombie) << "Poor's line is full";
    FillLine(target, *desks[1]);
    // Read before the failing call, so the check below can tell that a refused arrival leaves the
    // id counter where it was.
    const int32_t nextId = roles().roleID;
    EXPECT_EQ(roles().CreateOnePatient(), nullptr);
    // The config id is where the refusal shows first: -1 means no clinic could be picked.
    EXPECT_EQ(roles().GetPatientConfigId(), -1);
    EXPECT_EQ(roles().roleID, nextId) << "no id is taken without a patient";
}

TEST_F(ArrivalTest, ALockedClinicOrAnotherRoomTakesNoArrival) {
    world.Add(Kind::birth);
    world.Add(Kind::talk, DepartmentType::Zombie);  // a desk, but the clinic stays locked
    world.Add(Kind::talk, DepartmentType::Casualty);
    world.Add(Kind::talk, DepartmentType::Poor);
    world.Fill();
    testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
    // Casualty is unlocked directly in the player's data and has a desk as well, so neither a lock
    // nor a missing desk explains why it gets nobody: its kind of room is not part of the turn.
    PlayerMgr::GetInstance().HospitalAllData().DepartmentDataDic->Find(DepartmentType::Casualty)->UnLock =
        true;
    // Three arrivals for three desks: if Zombie or Casualty were in the turn, one of these would
    // land there.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Clinic(*roles().CreateOnePatient()), DepartmentType::Poor);
}

TEST_F(ArrivalTest, AnArrivalIsRegisteredAnnouncedAndMarkedFirstOfItsClinic) {
    Scene({DepartmentType::Poor});
    // The next id is noted first, because creating a patient moves the counter on.
    const int32_t nextId = roles().roleID;
    Patient* first = roles().CreateOnePatient();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetID(), nextId);
    EXPECT_EQ(roles().GetRole(nextId), first);
    EXPECT_EQ(roles().PatientCount(), 1);
    EXPECT_EQ(first->RoleType(), RoleType::Patient);
    EXPECT_NE(dynamic_cast<PatientAI*>(first->GetRoleAI()), nullptr)
        << "a patient thinks with a patient's brain";
    EXPECT_EQ(first->transform().parent(), &roles().GetRoleParent().transform());
    EXPECT_TRUE(first->PatientData()->IsFirstGuideRole()) << "no patient was ever created for Poor";
    // Comparing the whole list also proves that one arrival raises exactly one event. The event
    // carries the clinic and the patient's config id.
    EXPECT_EQ(events, (std::vector<std::string>{"CreatePatient [Poor, " +
                                                std::to_string(first->GetRoleData()->ConfigID()) + "]"}));

    (*data().achieve.departCreate)[DepartmentType::Poor] = 1;
    // The creation record for Poor was set to 1 by hand just above, so this patient no longer
    // counts as the clinic's first.
    Patient* second = roles().CreateOnePatient();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetID(), nextId + 1);
    // Which patient config turns up is not fixed by the test, so the two flags are compared with
    // each other instead of with a constant.
    EXPECT_EQ(second->PatientData()->IsFirstGuideRole(), second->PatientData()->IsHidePatient())
        << "later only a rare patient not yet collected";
}

TEST_F(ArrivalTest, OwedPatientsArriveOneATickAndStayOwedWhileNoneCanCome) {
    GameSceneEventTarget& target = Scene({DepartmentType::Poor});
    roles().AddPatientQueueNum();
    roles().AddPatientQueueNum();
    roles().AddPatientQueueNum();
    EXPECT_TRUE(roles().IsCanCreatePatient());
    // 0.65 s holds one tick of the 0.6 s timer, so one of the three owed patients arrives and two
    // remain.
    StepSeconds(0.65);
    EXPECT_EQ(roles().PatientCount(), 1);
    EXPECT_EQ(roles().QueuePatientNum, 2);

    // Every line full: the hospital has room, but no clinic can take one.
    FillLine(target, *desks[0]);
    // Several ticks pass in 3 s. A tick that fails to create a patient must not lower the owed
    // number, or these two would be lost.
    StepSeconds(3.0);
    EXPECT_EQ(roles().PatientCount(), 1);
    EXPECT_EQ(roles().QueuePatientNum, 2) << "an owed patient is kept until one can come";

    // Taking the first character out of the line opens a single place, and the next 0.6 s holds a
    // single tick: one patient comes and one stays owed.
    target.QueueRemoveRole(*target.GetRoleByIndex(DepartmentType::Poor, 0));
    StepSeconds(0.6);
    EXPECT_EQ(roles().PatientCount(), 2);
    EXPECT_EQ(roles().QueuePatientNum, 1);
}

TEST_F(ArrivalTest, OwedPatientsWaitAtTheCapacity) {
    Scene({DepartmentType::Poor});
    const int32_t capacity = roles().GetMaxPatientsCount();
    // The hospital is filled to its capacity by count alone. The clinic's line still has room, so
    // the refusal below comes from the capacity.
    world.PatientsPresent(capacity);
    roles().AddPatientQueueNum();
    EXPECT_FALSE(roles().IsCanCreatePatient());
    StepSeconds(2.0);
    EXPECT_EQ(roles().QueuePatientNum, 1);
    // One below the capacity is enough: the owed patient arrives on the next tick and brings the
    // count back to exactly the capacity.
    world.PatientsPresent(capacity - 1);
    StepSeconds(0.6);
    EXPECT_EQ(roles().QueuePatientNum, 0);
    EXPECT_EQ(roles().PatientCount(), capacity);
}

TEST_F(ArrivalTest, WithoutAnArrivalPointOwedPatientsStayOwed) {
    // There is an open clinic with a desk but no birth point, so creation fails for want of a
    // place to appear. As with full lines, the debt has to survive the failed ticks.
    world.Add(Kind::talk, DepartmentType::Poor);
    world.Fill();
    testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
    roles().AddPatientQueueNum();
    StepSeconds(2.0);
    EXPECT_EQ(roles().QueuePatientNum, 1);
    EXPECT_EQ(roles().PatientCount(), 0);
}

TEST_F(ArrivalTest, TheAmbulanceCounterStartsAtTheSecondTickAndWaitsForTheEmergencyRoom) {
    // The result is not used. The call makes sure the role manager is there before the clock is
    // stepped, since its one-second ticks are what the test counts.
    roles();
    // The extra 0.05 s keeps the check clear of the tick at 1 s.
    StepSeconds(1.05);
    EXPECT_EQ(roles().CreateAmbulanceTime.Value(), 0) << "the first tick does not count";
    // By 13.05 s there have been 13 ticks; the first is not counted, which leaves 12.
    StepSeconds(12.0);
    EXPECT_EQ(roles().CreateAmbulanceTime.Value(), 12)
        << "past the 10 s wait it goes on counting while the emergency room cannot take anyone";
    EXPECT_EQ(roles().GetAllRoleTypeRole(DepartmentType::Unkown, RoleType::Ambulance), nullptr);
    // Called by hand with tick 0, it creates nothing and leaves the counter alone, which matches
    // the uncounted first tick above.
    EXPECT_FALSE(roles().TryCreateAmbulance(0));
    EXPECT_EQ(roles().CreateAmbulanceTime.Value(), 12) << "tick 0 counts nothing";
}

TEST_F(ArrivalTest, AnAmbulanceBringsItsStretcherWithThePatientMadeFirst) {
    // The ambulance points go in before Scene(), because Scene() fills the target and later points
    // would not be part of it.
    RoleEventBehaviour& bay = world.Add(Kind::AmbulanceBirth, DepartmentType::Unkown, {0, 0, 50});
    world.Add(Kind::StretcherParking, DepartmentType::Unkown, {0, 0, 55});
    Scene({DepartmentType::Poor});
    // One call makes three characters, so their ids are checked relative to this one: ambulance n,
    // patient n + 1, stretcher n + 2.
    const int32_t nextId = roles().roleID;
    Ambulance* ambulance = roles().CreateAmbulance(false);
    ASSERT_NE(ambulance, nullptr);
    EXPECT_EQ(ambulance->transform().position(), bay.Pos());
    Stretcher* stretcher = ambulance->GetStretcher();
    ASSERT_NE(stretcher, nullptr);
    Patient* patient = stretcher->GetPatient();
    ASSERT_NE(patient, nullptr);
    EXPECT_EQ(ambulance->GetID(), nextId);
    EXPECT_EQ(patient->GetID(), nextId + 1);
    EXPECT_EQ(stretcher->GetID(), nextId + 2) << "the stretcher's patient has the id just below it";
    EXPECT_EQ(stretcher->transform().parent(), &ambulance->transform());
    EXPECT_FALSE(stretcher->gameObject().activeSelf()) << "the stretcher rides hidden";
    EXPECT_EQ(patient->transform().parent(), &stretcher->transform());
    // The patient on the stretcher is already counted as present, although it is still inside the
    // ambulance.
    EXPECT_EQ(roles().PatientCount(), 1);
    EXPECT_TRUE(events.empty()) << "the emergency flow announces its patient itself";
    EXPECT_EQ(roles().GetFirstRoleByType(RoleType::Ambulance), ambulance);
}

TEST_F(ArrivalTest, AwardCarsComeAtWholeMultiplesOfTheInterval) {
    struct Case {
        int32_t cured;
        bool tutorialDone;
        int32_t carsPresent;
        bool parkingFree;
        bool comes;
    };
    // The tutorial's own interval (every 8th cure) holds only while its guide can run; none can
    // yet, so the flag or its absence gives the finished interval (10) alike.
    const Case cases[] = {
        {16, false, 0, true, false}, {20, false, 0, true, true}, {10, true, 0, true, true},
        {16, true, 0, true, false},  {30, true, 4, true, true},  {30, true, 5, true, false},
        {20, true, 0, false, false}, {0, true, 0, true, true},
    };
    // Each car reserves a place of its own: room for the five the limit allows, and one more.
    GameSceneEventTarget& target = Scene({DepartmentType::Poor}, 6);
    // Guide steps are switched on so that the cases without the tutorial flag really ask for the
    // guide instead of skipping the question.
    GameDefine::Current().EnableGuideStep = true;
    // With an interval of 10, 16 cures bring no car although 16 is a multiple of 8, while 20 do.
    // Zero also counts as a whole multiple. With four cars present a fifth may come, with five
    // present no more.
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.cured) + " cured, " + std::to_string(c.carsPresent) +
                                 " cars" + (c.tutorialDone ? ", tutorial done" : "") +
                                 (c.parkingFree ? "" : ", parking full");
        roles().Clear();
        // emplace() replaces the record with an empty one, so the total is this case's number
        // alone and not a sum over the earlier cases.
        data().achieve.departCure.emplace()[DepartmentType::Poor] = c.cured;
        if (c.tutorialDone)
            data().guideDict[GuideType::ClickAwardCar] = true;
        else
            data().guideDict.Remove(GuideType::ClickAwardCar);
        for (int32_t i = 0; i < c.carsPresent; ++i)
            ASSERT_NE(roles().CreateAwardCar(), nullptr);
        std::vector<RoleEventBehaviour*> taken;
        // Reserves whatever places are left and remembers them, so that they can be handed back at
        // the end of the case.
        while (!c.parkingFree && target.HaveParking())
            taken.push_back(target.GetUseParking());
        roles().TryCreateAwardCar(false);
        EXPECT_EQ(roles().GetAwardCarCount(), c.carsPresent + (c.comes ? 1 : 0)) << what;
        if (!c.parkingFree) {
            // The forced call ignores the full parking: the count goes from none to one although
            // no place was freed.
            roles().TryCreateAwardCar(true);
            EXPECT_EQ(roles().GetAwardCarCount(), c.carsPresent + 1) << what << ": forced";
        }
        // Places reserved by hand belong to the scene, which outlives the case, so they are
        // returned or the next case would start with a full parking.
        for (RoleEventBehaviour* place : taken)
            target.RecycleParking(place);
    }
    // The last case, with 0 cures, leaves its car standing, and that is the one looked at here.
    AwardCar* first = roles().GetFirstAWardCar();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().position(), car->Pos());
}

}  // namespace
