// The patient character: its route on foot and by car, the stops added after a cure, being sent
// home, car mode, heads, clips by disease, the gown at the ward doors, copies and recycling.
#include <gtest/gtest.h>

#include <vector>

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "engine/assets/Pools.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "hospital/DoorCtrl.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/CarWheelCtrl.h"
#include "patients/PatientCharacterFixture.h"

namespace {

// A plain character standing in a line: only its id matters to the line.
class WaitingRole : public RoleBase {
  public:
    // Writes the inherited id directly, so the character can join a line without going through any
    // Init.
    void SetID(int32_t id) { ID = id; }
};

// A hospital with one desk each for reception, Poor, pharmacy, ward and recovery, one exit and a
// single parking place. That single place lets HaveParking tell whether a patient holds it.
// BigHead is opened by the base fixture but has no desk here, which one of the tests relies on.
class PatientRouteTest : public PatientCharacterTest {
  protected:
    // Every point is added to the world before Fill runs, so the target is built from the complete
    // scene. The reception desk has index 1, the same index that HireReceptionist is given.
    PatientRouteTest()
        : reception(world.Add(Kind::talk, DepartmentType::Reception, {0, 0, 0}, 1)),
          poorDesk(world.Add(Kind::talk, DepartmentType::Poor, {5, 0, 0})),
          pharmacyDesk(world.Add(Kind::talk, DepartmentType::Pharmacy, {10, 0, 0})),
          wardDesk(world.Add(Kind::talk, DepartmentType::Ward, {15, 0, 0})),
          recoveryDesk(world.Add(Kind::talk, DepartmentType::Recovery, {20, 0, 0})),
          exit(world.Add(Kind::recycle)),
          parking(world.Add(Kind::carParking)),
          carExit(world.Add(Kind::carExit)),
          carRecycle(world.Add(Kind::carRecycle)),
          target(world.Fill()) {}

    // Puts `count` characters in the line of a desk.
    void Line(RoleEventBehaviour& desk, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            auto& role = engine::GameObject::Create("waiting").AddComponent<WaitingRole>();
            // Ids count on from 1000, away from the small ids the tests give their patients. They
            // stay unique because the list never shrinks: a line of 4 takes 1000 to 1003 and a
            // following line of 5 takes 1004 to 1008.
            role.SetID(1000 + static_cast<int32_t>(waiting.size()));
            target.QueueAddRole(desk, role);
            waiting.push_back(&role);
        }
    }
    // Takes everybody ever queued out of the lines but keeps them in the list, because Line
    // derives the next id from its size. Later calls therefore also remove characters that have
    // already left.
    void ClearLines() {
        for (RoleBase* role : waiting)
            target.QueueRemoveRole(*role);
    }

    RoleEventBehaviour& reception;
    RoleEventBehaviour& poorDesk;
    RoleEventBehaviour& pharmacyDesk;
    RoleEventBehaviour& wardDesk;
    RoleEventBehaviour& recoveryDesk;
    RoleEventBehaviour& exit;
    RoleEventBehaviour& parking;
    RoleEventBehaviour& carExit;
    RoleEventBehaviour& carRecycle;
    // Members are initialised in the order they are declared, so this has to stay below the
    // points: Fill must run after the last of them is added.
    GameSceneEventTarget& target;
    // Holds every character made by Line during the test, including those no longer in a line.
    std::vector<RoleBase*> waiting;
};

TEST_F(PatientRouteTest, OnFootTheRouteIsReceptionClinicDeskExitAndByCarItStartsAndEndsAtItsParkingPlace) {
    HireReceptionist(1);
    const Patient& walker = MakePatient(1, DepartmentType::Poor);
    EXPECT_EQ(Route(walker), (std::vector<RoleEventBehaviour*>{&reception, &poorDesk, &exit}));
    EXPECT_EQ(walker.PatientData()->Index(), 0);

    // The place must be free beforehand, or the later check that it is taken would prove nothing.
    ASSERT_TRUE(target.HaveParking());
    const Patient& driver = MakePatient(2, DepartmentType::Poor, PatientCarState::GetOn);
    EXPECT_EQ(Route(driver), (std::vector<RoleEventBehaviour*>{&parking, &reception, &poorDesk, &parking,
                                                               &carExit, &carRecycle}));
    EXPECT_FALSE(target.HaveParking()) << "the parking place is reserved when the route is built";

    // The third patient's clinic has no desk in this scene, so the route closes up to two points
    // and holds no null entry.
    const Patient& bigHead = MakePatient(3, DepartmentType::BigHead);
    EXPECT_EQ(Route(bigHead), (std::vector<RoleEventBehaviour*>{&reception, &exit}))
        << "a clinic without a desk in the scene is left out of the route";
}

// The expected route equals the one with a receptionist hired; the missing hire must neither drop
// the desk nor leave a gap.
TEST_F(PatientRouteTest, WithNoReceptionistHiredThePatientStillQueuesAtTheReceptionDesk) {
    const Patient& walker = MakePatient(1, DepartmentType::Poor);
    EXPECT_EQ(Route(walker), (std::vector<RoleEventBehaviour*>{&reception, &poorDesk, &exit}));
}

// After the clinic desk (cursor on the exit): the pharmacy first when it is open with at most 4
// waiting; then an even id to the ward and an odd one to the recovery room, each only when that
// room is open with at most 4 waiting, never the other room instead.
TEST_F(PatientRouteTest,
       AfterACureThePharmacyThenTheWardOrRecoveryRoomByIdAreInsertedOnlyWhenOpenWithAShortLine) {
    // The id decides between ward and recovery by being even or odd, the three flags open the
    // rooms, and the two counts fill the lines before the patient is treated.
    struct Case {
        const char* what;
        int32_t id;
        bool pharmacy, ward, recovery;
        int32_t pharmacyLine, wardLine;
        std::vector<RoleEventBehaviour*> expected;  // the route from the cursor on
    };
    // The rows sit on both sides of the limit. With 4 in the ward's line patient 6 still gets the
    // ward desk, with 5 it goes straight to the exit, and a full pharmacy line does not stop the
    // ward from being added.
    const std::vector<Case> cases = {
        {"even id, pharmacy shut", 6, false, true, true, 0, 0, {&wardDesk, &exit}},
        {"odd id, pharmacy shut", 7, false, true, true, 0, 0, {&recoveryDesk, &exit}},
        {"even id, ward shut: no recovery instead", 6, false, false, true, 0, 0, {&exit}},
        {"odd id, recovery shut: no ward instead", 7, false, true, false, 0, 0, {&exit}},
        {"ward line of 4", 6, false, true, true, 0, 4, {&wardDesk, &exit}},
        {"ward line of 5", 6, false, true, true, 0, 5, {&exit}},
        {"pharmacy line of 4, then the ward after it",
         6,
         true,
         true,
         true,
         4,
         0,
         {&pharmacyDesk, &wardDesk, &exit}},
        {"pharmacy line of 5", 6, true, true, true, 5, 0, {&wardDesk, &exit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lines outlive a case, so they are emptied first; otherwise the row asking for 5 in
        // the ward would start with the 4 from the row before.
        ClearLines();
        Open(DepartmentType::Pharmacy, c.pharmacy);
        Open(DepartmentType::Ward, c.ward);
        Open(DepartmentType::Recovery, c.recovery);
        Line(pharmacyDesk, c.pharmacyLine);
        Line(wardDesk, c.wardLine);
        Patient& patient = MakePatient(c.id, DepartmentType::Poor);
        PatientData& data = *patient.PatientData();
        // Two steps take the cursor from the reception at 0 past the clinic desk at 1 to the exit
        // at 2, which is where a patient stands in its route after the cure.
        data.GetNext();
        data.GetNext();
        ASSERT_EQ(data.GetCurrent(), &exit);
        const bool pharmacy = data.AddPharmacy();
        // Each row's expected route ends with the exit and so is never empty, which makes front()
        // valid.
        EXPECT_EQ(pharmacy, c.expected.front() == &pharmacyDesk);
        // The second call is told whether the pharmacy was added, because the ward or recovery
        // desk has to come after it and not before.
        data.AddWardOrRecovery(pharmacy);
        const std::vector<RoleEventBehaviour*> route = Route(patient);
        // New stops go in at the cursor, which does not move, so the slice starts with them. With
        // the pharmacy and ward both added, the route is reception, clinic, pharmacy, ward, exit,
        // and the slice from 2 holds the last three.
        EXPECT_EQ(std::vector<RoleEventBehaviour*>(route.begin() + data.Index(), route.end()), c.expected);
    }
}

// Sent home: out of every line; a patient on foot skips to its exit, one that came by car to its parking
// place; at most ten points, the cursor staying on the last one reached.
TEST_F(PatientRouteTest, ASentHomePatientSkipsAtMostTenPointsToItsExitOrParkingPlace) {
    // Twelve stroll points are more than the limit of ten, so one route can place its exit out of
    // reach.
    std::vector<RoleEventBehaviour*> strolls;
    for (int i = 0; i < 12; ++i)
        strolls.push_back(&world.Add(Kind::stroll));
    struct Case {
        const char* what;
        PatientCarState car;
        std::vector<RoleEventBehaviour*> route;
        int32_t expectedCursor;
    };
    // Builds a route of the first `count` stroll points followed by the tail. The count must not
    // exceed the twelve that exist, as the iterator would run past the end.
    auto strollsThen = [&](int count, std::vector<RoleEventBehaviour*> tail) {
        std::vector<RoleEventBehaviour*> route(strolls.begin(), strolls.begin() + count);
        route.insert(route.end(), tail.begin(), tail.end());
        return route;
    };
    // The expected cursor follows from the position of the goal. Four strolls put the exit at 4;
    // with twelve it is at 12 and the cursor stops at 10. Three strolls with no exit stop at the
    // last index, 2. By car, the exit at 2 is passed over for the parking place at 3.
    const std::vector<Case> cases = {
        {"exit four points on", PatientCarState::Null, strollsThen(4, {&exit}), 4},
        {"exit twelve points on", PatientCarState::Null, strollsThen(12, {&exit}), 10},
        {"already at the exit", PatientCarState::Null, {&exit, &poorDesk}, 0},
        {"route ends before any exit", PatientCarState::Null, strollsThen(3, {}), 2},
        {"by car: the parking place, not the exit", PatientCarState::GetDown,
         strollsThen(2, {&exit, &parking, &carExit}), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Patient& patient = MakePatient(1, DepartmentType::Poor);
        PatientData& data = *patient.PatientData();
        // The mode is written on the data alone, since it decides which kind of point the patient
        // skips to.
        data.SetPatientCarState(c.car);
        // The list is replaced under a cursor that still stands at 0, because the patient has just
        // been started. The expected indexes count from there.
        data.RoleEventBehaviourList.assign(c.route.begin(), c.route.end());
        // The patient must be in a line first, or the check that it left would pass without
        // ExitHospital doing anything.
        target.QueueAddRole(poorDesk, patient);
        patient.ExitHospital();
        EXPECT_EQ(data.Index(), c.expectedCursor);
        EXPECT_FALSE(target.IsHaveQueue(poorDesk, patient)) << "a patient sent home leaves its line";
    }
}

// In its car the patient drives: the car hangs under it and only the car shows; out of it the car
// stays parked and the patient walks at its row's speed; getting back in moves it onto the car.
TEST_F(PatientRouteTest, CarModeSettingsAndBackToWalking) {
    Patient& patient = MakePatient(4, DepartmentType::Poor, PatientCarState::GetOn);
    engine::GameObject* car = patient.CarObj();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform().parent(), &patient.transform());
    // The name is built from the role id, here 4.
    EXPECT_EQ(car->name(), "role4_car");
    EXPECT_EQ(car->layer(), engine::LayerMask::NameToLayer("Role"));
    EXPECT_EQ(car->transform().localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(car->activeSelf());
    EXPECT_NE(car->GetComponent<CarWheelCtrl>(), nullptr);

    PatientNavMeshAgent& agent = *patient.GetPatientNavMeshAgent();
    const engine::NavMeshAgent& nav = *agent.NavMeshAgent();
    const engine::CharacterController& body = *agent.CharacterController();
    const auto* skin =
        patient.transform().Find("Body")->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
    // Starts with every area allowed and clears the bit of each named area, so the car is kept to
    // the remaining ones. An area with id 3 would clear the bit worth 8.
    int32_t carMask = engine::NavMesh::AllAreas;
    // An area the mesh does not know has a negative id and is left out, as shifting by a negative
    // count is undefined.
    for (const char* area : {"Not Walkable", "Walkable", "parking"})
        if (const int32_t id = engine::NavMesh::Current().GetAreaFromName(area); id >= 0)
            carMask &= ~(1 << id);
    EXPECT_EQ(nav.areaMask(), carMask);
    EXPECT_EQ(nav.speed(), 8);
    EXPECT_EQ(nav.acceleration(), 40);
    EXPECT_EQ(nav.angularSpeed(), 800);
    EXPECT_EQ(nav.radius(), 1);
    EXPECT_EQ(nav.height(), 0.5f);
    EXPECT_TRUE(nav.autoBraking());
    EXPECT_EQ(body.radius(), 1.5f);
    EXPECT_EQ(body.height(), 1);
    EXPECT_FALSE(skin->enabled()) << "only the car shows";

    // This is a copy taken while the car still hangs under the patient, so it can be compared
    // after the car changes parent and the patient moves away.
    const engine::Vector3 parked = car->transform().position();
    patient.SetPatientCarState(PatientCarState::GetDown);
    // The car becomes a sibling of the patient, so it no longer moves along when the patient walks
    // off.
    EXPECT_EQ(car->transform().parent(), patient.transform().parent());
    EXPECT_EQ(car->transform().position(), parked) << "the car stays where it stopped";
    // The expected speed is read from the patient's own row and not written as a number, so a
    // change in the data does not break the test.
    EXPECT_EQ(nav.speed(), patient.PatientData()->PatientCell()->speed());
    EXPECT_EQ(agent.DefaultSpeed(), patient.PatientData()->PatientCell()->speed());
    EXPECT_EQ(nav.radius(), 0.02f);
    EXPECT_EQ(body.radius(), 0.3f);
    EXPECT_TRUE(skin->enabled());
    EXPECT_EQ(patient.PatientData()->GetPatientCarState(), PatientCarState::GetDown);

    // The patient is moved well away from the car, so that the next check can tell a patient
    // brought back to its car from a car brought to the patient.
    patient.transform().SetPosition(engine::Vector3(30, 0, 30));
    patient.SetPatientCarState(PatientCarState::GetOn);
    EXPECT_EQ(patient.CarObj(), car) << "back into its own car";
    EXPECT_EQ(patient.transform().position(), parked);
    EXPECT_EQ(car->transform().parent(), &patient.transform());
    EXPECT_EQ(nav.speed(), 8);
}

// The copy that replaces a cured patient goes on with the other's car, data and areas.
TEST_F(PatientRouteTest, TheCopyOfAPatientTakesOverItsCarDataAndWalkableAreas) {
    Patient& old = MakePatient(5, DepartmentType::Poor, PatientCarState::GetOn);
    old.SetPatientCarState(PatientCarState::GetDown);
    // The cursor goes to 2, a value a newly made patient would not have, so finding 2 on the copy
    // shows that it was carried over.
    old.PatientData()->GetNext();
    old.PatientData()->GetNext();
    old.AddPay(30);
    old.HealingFinish();
    // This mask allows areas 1 and 3 only. It is an unusual value, so the copy cannot match it
    // just through its own settings.
    old.GetNavMeshAgent()->NavMeshAgent()->areaMask(0b1010);
    // The car is remembered before copying, because the old patient's pointer is null afterwards.
    engine::GameObject* car = old.CarObj();
    Patient* copy = RoleMgr::GetInstance().CopyPatient(&old, ConfigOf(DepartmentType::Poor));
    ASSERT_NE(copy, nullptr);
    // A different object is required; with the same one returned, the comparisons below would be a
    // patient against itself.
    ASSERT_NE(copy, &old);
    EXPECT_EQ(copy->CarObj(), car);
    EXPECT_EQ(old.CarObj(), nullptr) << "the old patient loses its car";
    const PatientData& data = *copy->PatientData();
    EXPECT_EQ(Route(*copy), Route(old));
    EXPECT_EQ(data.Index(), 2);
    EXPECT_EQ(data.GetPayMoney(), 30);
    EXPECT_TRUE(data.IsHealing());
    EXPECT_EQ(data.GetPatientCarState(), PatientCarState::GetDown);
    EXPECT_EQ(copy->GetNavMeshAgent()->NavMeshAgent()->areaMask(), 0b1010);
    EXPECT_EQ(copy->transform().position(), old.transform().position());
    // The copy was made by the registry, so the registry is emptied before the test ends.
    RoleMgr::GetInstance().Clear();
}

// A patient recycled before it got back into its car gives its parking place back, and returns
// its car and gown to their pools; the pooled model's next life starts with neither.
TEST_F(PatientRouteTest, RecycleReturnsCarGownAndParkingAndTheNextLifeStartsClean) {
    const int32_t config = ConfigOf(DepartmentType::Poor);
    // The model is loaded separately so that the test can later recognise the same object when the
    // pool hands it out again.
    engine::GameObject& model = LoadModel(config);
    Patient& patient = StartPatient(model, 8, config, PatientCarState::GetOn);
    // Getting down leaves the parking place reserved, as the assertion before Recycle confirms.
    // The patient is thus recycled in the middle of its visit, with both place and car still held.
    patient.SetPatientCarState(PatientCarState::GetDown);
    patient.SetPatientModel(RoleConfigDataMgr::GetInstance().GetPatientGownConfigID(RoleSex::Man));
    // Pay and device get values other than their defaults, so the later checks for 0 and -1 show a
    // real reset.
    patient.AddPay(10);
    patient.PatientData()->UseCureDeviceIndex(2);
    // Both pointers are taken before Recycle, which clears them on the patient; the pool is then
    // asked about the objects themselves.
    engine::GameObject* car = patient.CarObj();
    engine::GameObject* gown = patient.NewModel();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(gown, nullptr);
    ASSERT_FALSE(target.HaveParking());

    patient.Recycle();
    auto& pools = engine().Service<engine::Pools>();
    EXPECT_FALSE(pools.IsSpawned(*car)) << "the car is back in its pool";
    EXPECT_FALSE(pools.IsSpawned(*gown)) << "the gown is back in its pool";
    EXPECT_FALSE(pools.IsSpawned(model));
    EXPECT_EQ(patient.CarObj(), nullptr);
    EXPECT_EQ(patient.NewModel(), nullptr);
    EXPECT_TRUE(target.HaveParking()) << "the parking place is free again";

    // The rest of the test depends on getting this very model back, since leftovers can only show
    // on a model that has been used.
    ASSERT_EQ(&LoadModel(config), &model) << "the pool hands the same model out again";
    Patient& next = StartPatient(model, 9, config);
    // The Patient component stays on the pooled model and StartPatient reuses it, so both
    // references name one object and all its fields must be reset by Init.
    EXPECT_EQ(&next, &patient);
    EXPECT_EQ(next.CarObj(), nullptr);
    EXPECT_EQ(next.NewModel(), nullptr);
    // Looks through the real children as well, because a cleared car pointer would not reveal a
    // car still hanging under the model.
    for (engine::Transform* child : model.transform().children())
        EXPECT_NE(child->gameObject().name(), "role8_car");
    // The gown had hidden this renderer in the last life, so it has to be switched on again.
    EXPECT_TRUE(
        model.transform().Find("Body")->gameObject().GetComponent<engine::SkinnedMeshRenderer>()->enabled());
    const PatientData& data = *next.PatientData();
    EXPECT_EQ(data.GetPayMoney(), 0);
    EXPECT_EQ(data.UseCureDeviceIndex(), -1);
    EXPECT_FALSE(data.IsHealing());
    EXPECT_EQ(data.GetPatientCarState(), PatientCarState::Null);
    EXPECT_EQ(Route(next), (std::vector<RoleEventBehaviour*>{&reception, &poorDesk, &exit}));
    // The new patient came on foot, so it must not have reserved the only place.
    EXPECT_TRUE(target.HaveParking());

    // A model handed straight back to its pool without Recycle (the registry could not file it):
    // its next life gives back what the last one took.
    Patient& unfiled = StartPatient(model, 10, config, PatientCarState::GetOn);
    engine::GameObject* strayCar = unfiled.CarObj();
    ASSERT_NE(strayCar, nullptr);
    ASSERT_FALSE(target.HaveParking());
    // Goes to the pool directly and skips the patient's Recycle, so the car and the parking place
    // are still held at this point. The next StartPatient has to release them.
    ResourceMgr::GetInstance().Recycle(&model, false);
    ASSERT_EQ(&LoadModel(config), &model);
    StartPatient(model, 11, config);
    EXPECT_FALSE(pools.IsSpawned(*strayCar)) << "no car rides along into the next life";
    EXPECT_TRUE(target.HaveParking());
}

// ---- heads, clips and props ----

TEST_F(PatientCharacterTest, ABigHeadPatientShowsTheBigHeadUntilCuredAndAgainAfterAFailedCure) {
    Patient& patient = MakePatient(1, DepartmentType::BigHead);
    engine::GameObject* big = patient.BigHeadMeshRenderer();
    engine::GameObject* head = patient.HeadMeshRenderer();
    ASSERT_NE(big, nullptr);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(big->name(), "HeadMax_01") << "a child named for both heads is the big one";
    // Checks both heads together: exactly one is active, so neither a headless patient nor one
    // with two heads passes.
    auto shows = [&](bool bigHead) {
        EXPECT_EQ(big->activeSelf(), bigHead);
        EXPECT_EQ(head->activeSelf(), !bigHead);
    };
    shows(true);
    patient.HealingFinish();
    EXPECT_TRUE(patient.PatientData()->IsHealing());
    shows(false);
    // A failed cure has to undo both effects of HealingFinish, the healing mark as well as the
    // head swap.
    patient.BigHeadCureFailed();
    EXPECT_FALSE(patient.PatientData()->IsHealing());
    shows(true);

    // For a clinic without the big head neither pointer is filled, so code using them has to
    // expect null.
    const Patient& other = MakePatient(2, DepartmentType::Poor);
    EXPECT_EQ(other.BigHeadMeshRenderer(), nullptr);
    EXPECT_EQ(other.HeadMeshRenderer(), nullptr);
}

// The Action value each stage writes, by disease and cure.
TEST_F(PatientCharacterTest, EachStageWritesTheActionValueOfThePatientsDisease) {
    using S = RoleAnimatorState;
    // The sex chooses the model row, the cure mark is set before the stage, and the expected
    // number is what the animator's "Action" parameter holds afterwards.
    struct Case {
        DepartmentType clinic;
        RoleSex sex;
        bool cured;
        S stage;
        int32_t expected;
    };
    const DepartmentType Poor = DepartmentType::Poor, Phone = DepartmentType::Phone,
                         OCD = DepartmentType::OCD, CosPlay = DepartmentType::CosPlay,
                         BigHead = DepartmentType::BigHead, GreenHat = DepartmentType::GreenHat,
                         Frog = DepartmentType::Frog, Zombie = DepartmentType::Zombie;
    const RoleSex Any = RoleSex::Null;
    // Some stages depend on the disease and others do not. An uncured Poor patient idles with 16
    // and a cured one with 1, yet both are treated with 25. CosPlay idles by sex, 29 for a man and
    // 30 for a woman. The frog talks, yawns and idles with the same 36. NULL_ writes -1.
    const std::vector<Case> cases = {
        {Poor, Any, false, S::Ani_Move, 18},
        {Poor, Any, false, S::Ani_Idle, 16},
        {Poor, Any, false, S::Ani_Cure, 25},
        {Poor, Any, true, S::Ani_Move, 2},
        {Poor, Any, true, S::Ani_Idle, 1},
        {Poor, Any, true, S::Ani_Cure, 25},
        {Phone, Any, false, S::Ani_Move, 22},
        {Phone, Any, false, S::Ani_Idle, 20},
        {Phone, Any, false, S::Ani_Cure, 26},
        {OCD, Any, false, S::Ani_Move, 17},
        {OCD, Any, false, S::Ani_Idle, 15},
        {OCD, Any, false, S::Ani_Cure, 27},
        {CosPlay, RoleSex::Man, false, S::Ani_Idle, 29},
        {CosPlay, RoleSex::Woman, false, S::Ani_Idle, 30},
        {CosPlay, Any, false, S::Ani_Move, 2},
        {CosPlay, Any, false, S::Ani_Cure, 28},
        {BigHead, Any, false, S::Ani_Move, 21},
        {BigHead, Any, false, S::Ani_Idle, 19},
        {BigHead, Any, false, S::Ani_Cure, 24},
        {GreenHat, Any, false, S::Ani_Move, 2},
        {GreenHat, Any, false, S::Ani_Idle, 1},
        {GreenHat, Any, false, S::Ani_Cure, 23},
        {Frog, Any, false, S::Ani_Move, 37},
        {Frog, Any, false, S::Ani_Idle, 36},
        {Frog, Any, false, S::Ani_Talk, 36},
        {Frog, Any, false, S::Ani_Yawn, 36},
        {Frog, Any, false, S::Ani_Die, 61},
        {Frog, Any, false, S::Ani_BaseSleep, 53},
        {Zombie, Any, false, S::Ani_Move, 39},
        {Zombie, Any, false, S::Ani_Idle, 38},
        {Zombie, Any, false, S::Ani_Talk, 40},
        {Zombie, Any, true, S::Ani_Talk, 23},
        {Poor, Any, false, S::Ani_Talk, 23},
        {Poor, Any, false, S::Ani_Yawn, 4},
        {Poor, Any, false, S::Ani_Doubt, 9},
        {Poor, Any, false, S::Ani_ThrowCoke, 14},
        {Poor, Any, false, S::Ani_RecoveryWalk, 52},
        {Poor, Any, false, S::Ani_Die, 60},
        {Poor, Any, false, S::Ani_ICDShake, 83},
        {Poor, Any, false, S::Ani_Eat, 89},
        {Poor, Any, false, S::Ani_Boxing, 70},
        {Poor, Any, false, S::Ani_Kicking, 68},
        {Poor, Any, false, S::Ani_Caught, 65},
        {Poor, Any, false, S::NULL_, -1},
    };
    int32_t id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.clinic) + " " + engine::ToString(c.stage) +
                     (c.cured ? " cured" : ""));
        Patient& patient = MakePatient(++id, ConfigOf(c.clinic, c.sex));
        // Makes sure the chosen row really belongs to the clinic, so that a wrong number below
        // points at the animator and not at the data.
        ASSERT_EQ(patient.PatientData()->PatientDepartmentType(), c.clinic);
        if (c.cured) patient.PatientData()->SetHealing();
        // No row tests Ani_Sit, so going through it first makes every tested stage a real change
        // and keeps an earlier value from passing as the result.
        patient.GetAnimator()->SetStage(RoleAnimatorState::Ani_Sit, {});
        patient.GetAnimator()->SetStage(c.stage, {});
        EXPECT_EQ(Action(patient), c.expected);
    }

    // The previews on the pages have no patient: department, sex and variant are as set.
    engine::GameObject& model = LoadModel(ConfigOf(DepartmentType::CosPlay, RoleSex::Woman));
    auto& preview = model.AddComponent<PatientAnimator>();
    // With no patient there is no data to read, so department, sex and variant have to be set by
    // hand before a stage is chosen.
    preview.Init(nullptr);
    preview.PatientDepartmentType(DepartmentType::CosPlay);
    preview.SetRoleSex(RoleSex::Woman);
    const auto previewAction = [&] { return preview.Animator()->GetInteger("Action"); };
    preview.SetStage(S::Ani_Idle, {});
    EXPECT_EQ(previewAction(), 30);
    // The flag is set on the animator itself here, whereas a real patient carries it in its data.
    preview.SetIsHealing(true);
    preview.SetStage(S::Ani_Idle, {});
    EXPECT_EQ(previewAction(), 1) << "the hidden variant stands like anybody else";
    // With no known department the walk falls back to 2, the same value as for a cured patient.
    preview.PatientDepartmentType(DepartmentType::Unkown);
    preview.SetStage(S::Ani_Move, {});
    EXPECT_EQ(previewAction(), 2) << "an undiagnosed patient walks like anybody else";
}

// A Zombie model carrying "Npc54" (and no "Npc53") has a talisman; disease props show only on
// an uncured patient out of its car, the shadow is never one of them.
TEST_F(PatientCharacterTest, TalismanAndDiseasePropsFollowTheModelAndTheCure) {
    const int32_t config = ConfigOf(DepartmentType::Zombie);
    engine::GameObject& model = LoadModel(config);
    // The three children are attached before StartPatient, because the animator looks for
    // talisman, props and shadow when the patient's life begins.
    engine::GameObject& talisman = engine::GameObject::Create("Npc54", &model.transform());
    auto& prop =
        engine::GameObject::Create("Bandage", &model.transform()).AddComponent<engine::MeshRenderer>();
    auto& shadow =
        engine::GameObject::Create("sd_zs01", &model.transform()).AddComponent<engine::MeshRenderer>();
    Patient& patient = StartPatient(model, 1, config);
    auto& animator = *patient.GetPatientAnimator();
    EXPECT_EQ(animator.Fuzhou(), &talisman);
    EXPECT_EQ(animator.Shadow(), &shadow.gameObject());
    struct Step {
        RoleAnimatorState stage;
        int32_t action;
        bool propShown;
    };
    // The talisman changes the numbers: this zombie moves with 104, idles with 1 and talks with
    // 23, where one without it has 39, 38 and 40. The stages alternate between hiding and showing
    // the prop, so each step has to switch the renderer and none can pass on the state left by the
    // last.
    for (const Step& step :
         {Step{RoleAnimatorState::Ani_Talk, 23, false}, Step{RoleAnimatorState::Ani_Move, 104, true},
          Step{RoleAnimatorState::Ani_Yawn, 4, false}, Step{RoleAnimatorState::Ani_Idle, 1, true}}) {
        SCOPED_TRACE(engine::ToString(step.stage));
        animator.SetStage(step.stage, {});
        EXPECT_EQ(Action(patient), step.action);
        EXPECT_EQ(prop.enabled(), step.propShown);
        EXPECT_TRUE(shadow.enabled());
    }
    patient.PatientData()->SetHealing();
    // A stage is set again after the cure, and moving is chosen because it showed the prop while
    // the patient was ill.
    animator.SetStage(RoleAnimatorState::Ani_Move, {});
    EXPECT_FALSE(prop.enabled()) << "a cured patient has no disease props";
}

// The gown goes on at a ward door and comes off at the next gown door; other doors do nothing, and
// once it is off the monitor has stopped.
TEST_F(PatientCharacterTest, TheGownGoesOnAtAWardDoorAndOffAtTheNext) {
    // The department sits on the door object and the trigger on its child, so the patient's
    // monitor has to get from the collider it touches to the DoorCtrl above it. The triggers are 2
    // wide and the doors 10 apart, so the patient is never in two at once.
    auto door = [](DepartmentType department, float x) -> engine::GameObject& {
        engine::GameObject& obj = engine::GameObject::Create("door");
        obj.transform().SetPosition(engine::Vector3(x, 0, 0));
        obj.AddComponent<DoorCtrl>().departmentType = department;
        auto& box =
            engine::GameObject::Create("trigger", &obj.transform()).AddComponent<engine::BoxCollider>();
        box.isTrigger(true);
        box.size(engine::Vector3(2, 2, 2));
        return obj;
    };
    const engine::GameObject& clinicDoor = door(DepartmentType::Poor, 10);
    const engine::GameObject& wardDoor = door(DepartmentType::Ward, 20);
    const engine::GameObject& recoveryDoor = door(DepartmentType::Recovery, 30);
    Patient& patient = MakePatient(1, DepartmentType::Poor);
    const auto* skin =
        patient.transform().Find("Body")->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
    patient.StartCollisionMonitor();
    // One frame passes with the patient away from the doors, so the first door is entered from
    // outside.
    StepFrames(1);
    // Places the patient in the door for one frame and then far off for another, so that every
    // door gives one separate entry. Without the second move the patient would go from one trigger
    // directly into the next.
    auto walkThrough = [&](const engine::GameObject& obj) {
        patient.transform().SetPosition(obj.transform().position());
        StepFrames(1);
        patient.transform().SetPosition(engine::Vector3(0, 0, 50));
        StepFrames(1);
    };
    walkThrough(clinicDoor);
    EXPECT_EQ(patient.NewModel(), nullptr) << "a clinic door changes nothing";
    walkThrough(wardDoor);
    // The pointer is kept for the checks on the worn gown, since the patient's own is null once it
    // comes off.
    engine::GameObject* gown = patient.NewModel();
    ASSERT_NE(gown, nullptr) << "the gown goes on at the ward door";
    EXPECT_EQ(gown->transform().parent(), &patient.transform());
    EXPECT_FALSE(skin->enabled()) << "the patient's own body is hidden under the gown";
    // While the gown is worn, stages must drive the gown's animator, as the patient's own body is
    // hidden.
    EXPECT_EQ(patient.GetAnimator()->Animator(), gown->GetComponent<engine::Animator>());
    // The gown went on at the ward but comes off at the recovery room, so the two doors need not
    // be of the same department.
    walkThrough(recoveryDoor);
    EXPECT_EQ(patient.NewModel(), nullptr) << "and comes off at the next gown door";
    EXPECT_TRUE(skin->enabled());
    EXPECT_EQ(patient.GetAnimator()->Animator(), patient.gameObject().GetComponent<engine::Animator>());
    // The same ward door put the gown on earlier. That it now does nothing shows the monitor has
    // ended and does not start a second round.
    walkThrough(wardDoor);
    EXPECT_EQ(patient.NewModel(), nullptr) << "the monitor stopped with the gown off";
}

}  // namespace
