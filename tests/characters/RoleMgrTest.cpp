// The character registry: ids, filing by department, kind and post, lookups, counts, recycling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/RegistryFixture.h"
#include "characters/RoleData.h"
#include "data/PatientConfig.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentDataMgr.h"
#include "incidents/Death.h"
#include "incidents/Ghost.h"
#include "incidents/Police.h"
#include "incidents/Spy.h"
#include "staff/Cleaner.h"
#include "staff/Doctor.h"
#include "staff/Nurse.h"

namespace {

// Shared ground for the registry tests. Scene puts down the points at which characters appear, and
// StaffRow looks up the configuration rows that CreatStaff needs.
class RoleMgrTest : public RegistryTest {
  protected:
    // A Poor clinic with a nurse post, a doctor seat and its desk, a handymen's start, arrival
    // points; every area open.
    void Scene() {
        // Points go in before Fill; a test that needs one more adds it ahead of its call to Scene.
        // The positions differ so that a test can tell from where a character stands which point
        // was used.
        world.Add(Kind::NurseIdle, DepartmentType::Poor, {1, 0, 0});
        world.Add(Kind::DoctorSit, DepartmentType::Poor, {2, 0, 0});
        world.Add(Kind::CreatCleaner, DepartmentType::Unkown, {3, 0, 0});
        world.Add(Kind::talk, DepartmentType::Poor);
        world.Add(Kind::birth, DepartmentType::Unkown, {10, 0, 0});
        world.Add(Kind::carBirth, DepartmentType::Unkown, {0, 0, 30});
        world.Fill();
        testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
    }
    static int32_t StaffRow(DepartmentType department, RoleType kind) {
        // Asks for level 1 and passes -1 in place of a post, where the reception test names post 1
        // or 2. The expectation does not stop the test, but it names the kind and department whose
        // row is not there.
        const int32_t id = StaffConfigDataMgr::GetInstance().GetStaffID(department, kind, 1, -1);
        EXPECT_GT(id, 0) << "a level-1 " << engine::ToString(kind) << " of " << engine::ToString(department);
        return id;
    }
};

TEST_F(RoleMgrTest, StaffAreFiledUnderTheirDepartmentKindAndPostWithIdsFromZero) {
    Scene();
    RoleBase* nurse =
        roles().CreatStaff(DepartmentType::Poor, StaffRow(DepartmentType::Poor, RoleType::Nurse));
    RoleBase* doctor =
        roles().CreatStaff(DepartmentType::Poor, StaffRow(DepartmentType::Poor, RoleType::Doctor));
    // Hired through the Poor clinic with a row of the tool room. The registry files by the row's
    // side of it, so the handyman is found under ToolRoom and not under Poor.
    RoleBase* handyman =
        roles().CreatStaff(DepartmentType::Poor, StaffRow(DepartmentType::ToolRoom, RoleType::Cleaners));
    ASSERT_NE(nurse, nullptr);
    ASSERT_NE(doctor, nullptr);
    ASSERT_NE(handyman, nullptr);
    EXPECT_EQ((std::vector{nurse->GetID(), doctor->GetID(), handyman->GetID()}), (std::vector{0, 1, 2}));
    EXPECT_EQ(roles().GetRoleCount(), 3);

    // For staff the last key is the post, taken from Type(), while a patient is looked up by its
    // id in the same place.
    EXPECT_EQ(roles().GetRoleBase(DepartmentType::Poor, RoleType::Nurse, nurse->Type()), nurse);
    EXPECT_EQ(roles().GetRoleBase(DepartmentType::Poor, RoleType::Doctor, doctor->Type()), doctor);
    EXPECT_EQ(roles().GetDepartmentTypeDoctor(DepartmentType::Poor), doctor);
    EXPECT_EQ(roles().GetDepartmentTypeNurse(DepartmentType::Poor, 0), nurse);
    EXPECT_EQ(roles().GetRoleBase(DepartmentType::ToolRoom, RoleType::Cleaners, handyman->Type()), handyman)
        << "a handyman stands under the tool room whoever hired him";
    EXPECT_EQ(roles().GetAllRoleTypeRole(DepartmentType::Poor, RoleType::Cleaners), nullptr);
    EXPECT_EQ(roles().GetCatchingGhostCleaner(), handyman) << "none catching: the last handyman";
    EXPECT_EQ(roles().PatientCount(), 0) << "staff are no patients";
    EXPECT_EQ(nurse->transform().position(), engine::Vector3(1, 0, 0));

    // The same post twice: an error, and the second is neither kept nor given an id.
    ExpectError("is taken");
    // The doctor's post is already held, so the call returns null and the first doctor stays in
    // the lookup. The count remains 3, which shows that nothing was left half registered.
    EXPECT_EQ(roles().CreatStaff(DepartmentType::Poor, StaffRow(DepartmentType::Poor, RoleType::Doctor)),
              nullptr);
    EXPECT_EQ(roles().GetDepartmentTypeDoctor(DepartmentType::Poor), doctor);
    EXPECT_EQ(roles().GetRoleCount(), 3);

    // Recycling has to clear both ways of finding the nurse, the list of a department's staff and
    // the lookup by post, without touching the doctor filed under the same department.
    nurse->Recycle();
    EXPECT_EQ(roles().GetDepartmentTypeNurse(DepartmentType::Poor, 0), nullptr) << "no longer called to work";
    EXPECT_EQ(roles().GetRoleBase(DepartmentType::Poor, RoleType::Nurse, nurse->Type()), nullptr);
    EXPECT_EQ(roles().GetDepartmentTypeDoctor(DepartmentType::Poor), doctor);
    EXPECT_EQ(roles().GetRoleCount(), 2);
}

TEST_F(RoleMgrTest, TheListedStaffMemberOfAPostIsTheLastOfThatPostElseTheFirst) {
    world.Add(Kind::NurseIdle, DepartmentType::Reception, {1, 0, 0}, 1);
    world.Add(Kind::NurseIdle, DepartmentType::Reception, {2, 0, 0}, 2);
    world.Fill();
    StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    // The last argument selects the row of one post, so the two nurses differ in post only and
    // share department, kind and level.
    const int32_t first = staff.GetStaffID(DepartmentType::Reception, RoleType::Reception, 1, 1);
    const int32_t second = staff.GetStaffID(DepartmentType::Reception, RoleType::Reception, 1, 2);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    Nurse* one = roles().CreateNurse(DepartmentType::Reception, first);
    Nurse* two = roles().CreateNurse(DepartmentType::Reception, second);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->Type(), 2);
    EXPECT_EQ(two->transform().position(), engine::Vector3(2, 0, 0)) << "at the post of its own index";
    EXPECT_EQ(roles().GetDepartmentTypeNurse(DepartmentType::Reception, 2), two);
    // Post 1 has its own nurse and gets her. Posts 0 and 7 have nobody, so both fall back to the
    // first one filed instead of returning null.
    EXPECT_EQ(roles().GetDepartmentTypeNurse(DepartmentType::Reception, 1), one);
    EXPECT_EQ(roles().GetDepartmentTypeNurse(DepartmentType::Reception, 0), one);
    EXPECT_EQ(roles().GetDepartmentTypeNurse(DepartmentType::Reception, 7), one) << "no one at that post";
    // The lookup by department, kind and post returns the nurse filed under exactly that post.
    EXPECT_EQ(roles().GetRoleBase(DepartmentType::Reception, RoleType::Reception, 2), two);
}

TEST_F(RoleMgrTest, StaffWithoutTheirPointOrOfNoStaffKindAreNotMade) {
    Scene();
    // Remembered before the attempts, since a refused character must not use up an id.
    const int32_t nextId = roles().roleID;
    ExpectError("  departmentType = Zombie");
    // The row is a valid one, a nurse of the Poor clinic, but the scene has no nurse point for
    // Zombie. The refusal therefore comes from the place and not from the configuration.
    EXPECT_EQ(roles().CreatStaff(DepartmentType::Zombie, StaffRow(DepartmentType::Poor, RoleType::Nurse)),
              nullptr);
    ExpectError("no kind of staff");
    // Here the row exists as well, but its kind, Ambulance, is not one that CreatStaff makes.
    EXPECT_EQ(
        roles().CreatStaff(DepartmentType::Casualty, StaffRow(DepartmentType::Unkown, RoleType::Ambulance)),
        nullptr);
    EXPECT_EQ(roles().roleID, nextId);
    EXPECT_EQ(roles().GetRoleCount(), 0);
    EXPECT_EQ(roles().GetDepartmentTypeNurse(DepartmentType::Zombie, 0), nullptr);
}

TEST_F(RoleMgrTest, RecyclingAPatientLowersTheCountAnnouncesItAndEndsEveryLookup) {
    Scene();
    // The patient comes first and the policeman second, so their ids are neighbours. Further down,
    // that shows that neither id is given out again.
    Patient* patient = roles().CreateOnePatient();
    Police* police = roles().CreatePolice();
    ASSERT_NE(patient, nullptr);
    ASSERT_NE(police, nullptr);
    const int32_t patientId = patient->GetID();
    const int32_t policeId = police->GetID();
    EXPECT_EQ(policeId, patientId + 1);
    // Drops what the creation announced, so the list holds only what recycling adds.
    events.clear();

    // The policeman goes first, while the patient is still there: an event raised for every kind
    // of character would show in the empty list.
    police->Recycle();
    EXPECT_TRUE(events.empty()) << "recycling a policeman raises nothing";
    EXPECT_EQ(roles().GetRole(policeId), nullptr);
    patient->Recycle();
    EXPECT_EQ(events, (std::vector<std::string>{"RecyclePatient []"}));
    EXPECT_EQ(roles().PatientCount(), 0);
    EXPECT_EQ(roles().GetRole(patientId), nullptr);
    // A patient is filed under no department, with its id as the last key. This lookup, the one by
    // id and the one by kind each have to forget it.
    EXPECT_EQ(roles().GetRoleBase(DepartmentType::Unkown, RoleType::Patient, patientId), nullptr);
    EXPECT_EQ(roles().GetFirstRoleByType(RoleType::Patient), nullptr);
    EXPECT_FALSE(patient->gameObject().activeSelf()) << "back in its pool";

    // The pooled object's next life is a new character under a new id.
    Patient* next = roles().CreateOnePatient();
    ASSERT_NE(next, nullptr);
    // Ids are not reused even when the object is: with the patient at n and the policeman at n +
    // 1, the next patient gets n + 2.
    EXPECT_EQ(next->GetID(), policeId + 1);
    EXPECT_EQ(roles().GetRole(next->GetID()), next);
    EXPECT_EQ(roles().PatientCount(), 1);
}

TEST_F(RoleMgrTest, VisitorsStandUnderNoDepartmentAndAreAnnounced) {
    // Added before Scene, whose Fill then covers this point too. The area is set on the point
    // itself, and Death must take it over as its own.
    RoleEventBehaviour& appear = world.Add(Kind::DeathAppear, DepartmentType::Unkown, {6, 0, 6});
    appear.region = 3;
    Scene();
    // The ghost is given its place by the caller, while the spy and Death take theirs from points
    // of the scene.
    Ghost* ghost = roles().CreateGhost({7, 0, 7});
    Spy* spy = roles().CreateSpy();
    Death* death = roles().CreateDeath();
    ASSERT_NE(ghost, nullptr);
    ASSERT_NE(spy, nullptr);
    ASSERT_NE(death, nullptr);
    EXPECT_EQ(ghost->transform().position(), engine::Vector3(7, 0, 7));
    EXPECT_EQ(death->RegionID(), 3) << "the area of the point it appears at";
    EXPECT_EQ(death->transform().position(), appear.Pos());
    EXPECT_EQ(spy->transform().position(), engine::Vector3(10, 0, 0)) << "at the foot arrival point";
    EXPECT_EQ(roles().GetSpyCount(), 1);
    EXPECT_EQ(roles().GetDeathCount(), 1);
    EXPECT_EQ(roles().GetFirstRoleByType(RoleType::Ghost), ghost);
    EXPECT_EQ(roles().PatientCount(), 0);
    // One event per visitor, in the order of creation. Only the beginning is compared, because the
    // arguments are not what this test is about.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[0].starts_with("CreateGhost [")) << events[0];
    EXPECT_TRUE(events[1].starts_with("CreateSpy [")) << events[1];
    EXPECT_TRUE(events[2].starts_with("CreateDeath [")) << events[2];
    spy->Recycle();
    EXPECT_EQ(roles().GetSpyCount(), 0);
}

TEST_F(RoleMgrTest, TheCharacterContainerIsMadeAgainForANewScene) {
    engine::GameObject& first = roles().GetRoleParent();
    EXPECT_EQ(first.name(), "RoleParent");
    EXPECT_EQ(first.layer(), engine::LayerMask::NameToLayer("Role"));
    EXPECT_EQ(&roles().GetRoleParent(), &first);
    // Destroying the container at once stands for the loss of the old scene. The reference first
    // is dead from here on, so the new container is checked by its name and not against the old
    // one.
    engine::DestroyImmediate(&first);
    engine::GameObject& second = roles().GetRoleParent();
    EXPECT_EQ(second.name(), "RoleParent");
    // A second call has to return the same new container, or characters would be spread over
    // several parents.
    EXPECT_EQ(&roles().GetRoleParent(), &second);
}

TEST_F(RoleMgrTest, ACopyTakesOverTheCuredPatientsPlaceInTheCount) {
    Scene();
    Patient* cured = roles().CreateOnePatient();
    ASSERT_NE(cured, nullptr);
    // Moved away from the arrival point, so that the copy's position shows it was taken from the
    // patient and not from where patients usually appear.
    cured->transform().SetPosition({4, 0, 4});
    const int32_t row = cured->GetRoleData()->ConfigID();
    // The copy is made from the cured patient's own row, and it also takes over the clinic.
    Patient* copy = roles().CopyPatient(cured, row);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, cured);
    EXPECT_EQ(copy->transform().position(), engine::Vector3(4, 0, 4));
    EXPECT_EQ(Clinic(*copy), DepartmentType::Poor);
    // The copy is already registered when the cured patient leaves, and the count afterwards is 1:
    // the two of them fill one place between them. Only the copy's own end brings it to 0.
    cured->Recycle();
    EXPECT_EQ(roles().PatientCount(), 1);
    // Whatever the cured patient's recycling announced is left out, so the check below sees the
    // copy's event alone.
    events.clear();
    copy->Recycle();
    EXPECT_EQ(roles().PatientCount(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"RecyclePatient []"}));
    // Without a patient to copy, the call returns null even though the row is valid.
    EXPECT_EQ(roles().CopyPatient(nullptr, row), nullptr);
}

TEST_F(RoleMgrTest, ClearRecyclesEveryoneButIdsGoOn) {
    Scene();
    roles().CreatStaff(DepartmentType::Poor, StaffRow(DepartmentType::Poor, RoleType::Nurse));
    roles().CreateOnePatient();
    // Raises the queue number to 1, so that the last check can tell a kept value from one that was
    // reset.
    roles().AddPatientQueueNum();
    const int32_t nextId = roles().roleID;
    roles().Clear();
    EXPECT_EQ(roles().GetRoleCount(), 0);
    EXPECT_EQ(roles().PatientCount(), 0);
    EXPECT_EQ(roles().GetDepartmentTypeNurse(DepartmentType::Poor, 0), nullptr);
    // Ids continue where they were, so a character made after Clear cannot share an id with one
    // from before it.
    EXPECT_EQ(roles().roleID, nextId);
    EXPECT_EQ(roles().QueuePatientNum, 1);
}

TEST_F(RoleMgrTest, CapacityIsTheSumOfTheOpenClinicsLimits) {
    // With nothing open the sum is empty and gives 0, and with no capacity no patient may be
    // created.
    EXPECT_EQ(roles().GetMaxPatientsCount(), 0) << "no clinic open";
    EXPECT_FALSE(roles().IsCanCreatePatient());
    testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor, DepartmentType::Zombie});
    const DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
    // The limits are read from the same data the registry uses, so the test checks the adding up
    // and stays valid when the configured numbers change.
    EXPECT_EQ(roles().GetMaxPatientsCount(),
              departments.GetDepartmentPatientsLimit(DepartmentType::Poor) +
                  departments.GetDepartmentPatientsLimit(DepartmentType::Zombie));
}

TEST_F(RoleMgrTest, ArrivalIsJudgedOnTheGroundPlane) {
    RoleBase& role = engine::GameObject::Create("walker").AddComponent<RoleBase>();
    struct Case {
        engine::Vector3 at;
        bool arrived;
    };
    // The limit is a distance of 0.15 over x and z, and height does not count: 0.15 arrives even 3
    // units up, 0.16 does not. The last case keeps each axis below the limit, but the distance is
    // about 0.17 (the root of 0.0144 + 0.0144), so comparing axis by axis would be wrong.
    for (const Case c : {Case{{0, 0.1f, 0}, true}, Case{{0.15f, 3, 0}, true}, Case{{0.16f, 0, 0}, false},
                         Case{{0.12f, 0, 0.12f}, false}}) {
        role.transform().SetPosition(c.at);
        EXPECT_EQ(RoleMgr::IsArrivePos(role, {0, 0, 0}), c.arrived)
            << c.at.x << ", " << c.at.y << ", " << c.at.z;
    }
}

TEST_F(RoleMgrTest, RarePatientsAndTheirTwin) {
    const auto& table = Config::PatientConfig::getInstace();
    int32_t rare = -1;
    int32_t plain = -1;
    // Sorts each row into one of the two variables by its hide value. Later keys overwrite earlier
    // ones, so each ends up with the last row of its sort.
    for (const std::string& key : table.GetKeys())
        (table.getCell(key)->hide() == 1 ? rare : plain) = std::stoi(key);
    ASSERT_GT(rare, 0);
    EXPECT_TRUE(roles().IsHidePatient(rare));
    EXPECT_FALSE(roles().IsHidePatient(plain));
    // Neither an id without a row nor a null patient counts as rare, and both are answered with
    // false instead of an error.
    EXPECT_FALSE(roles().IsHidePatient(-7));
    EXPECT_FALSE(roles().IsHidePatient(static_cast<const Patient*>(nullptr)));
    // An ordinary patient has no twin, which is reported as -1.
    EXPECT_EQ(roles().GetOppositeSexTypeHidePatient(plain), -1);
    const int32_t twin = roles().GetOppositeSexTypeHidePatient(rare);
    // The table need not hold a twin for this row, so its absence is accepted. If there is one, it
    // must be another row of the same type that is rare too.
    if (twin != -1) {
        EXPECT_NE(twin, rare);
        EXPECT_EQ(table.getCell(twin)->type(), table.getCell(rare)->type());
        EXPECT_TRUE(roles().IsHidePatient(twin));
    }
}

}  // namespace
