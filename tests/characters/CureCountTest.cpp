// A cure reported on the bus: a success counts for the patient's own clinic and gives the award car
// its chance; a failed or fatal cure counts nothing and sends no car. From the fifth cure on, while
// the lounge is closed, the camera glides to the clinic's doctor for the lounge tutorial.
#include <gtest/gtest.h>

#include "characters/RegistryFixture.h"
#include "characters/RoleType.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "patients/CureResultType.h"
#include "patients/PatientData.h"
#include "progression/HistoryMgr.h"
#include "staff/Doctor.h"
#include "tutorial/GuideMgr.h"

namespace {

class CureCountTest : public RegistryTest {
  protected:
    Patient& ArrivedPatient() {
        world.Add(Kind::talk, DepartmentType::Reception, {0, 0, 0});
        world.Add(Kind::birth, DepartmentType::Unkown, {10, 0, 0});
        world.Add(Kind::carParking, DepartmentType::Unkown, {0, 0, 40});
        world.Add(Kind::carBirth, DepartmentType::Unkown, {0, 0, 30});
        world.Add(Kind::talk, DepartmentType::Poor);
        world.Add(Kind::DoctorSit, DepartmentType::Poor, {2, 0, 0});
        world.Fill();
        testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
        Patient* patient = roles().CreateOnePatient();
        EXPECT_NE(patient, nullptr);
        return *patient;
    }
    static void Cure(Patient& patient, CureResultType result) {
        QEventSystem::SendEvent(GameEvent::CurePatient, {engine::Value(&patient), engine::Value(result)});
    }
    HistoryMgr& history() { return HistoryMgr::GetInstance(); }
};

TEST_F(CureCountTest, OnlyASuccessCountsForTheClinicAndGivesTheAwardCarItsChance) {
    Patient& patient = ArrivedPatient();
    ASSERT_EQ(patient.PatientData()->PatientDepartmentType(), DepartmentType::Poor);
    EXPECT_EQ(history().GetHistoryCount(HistoryType::CreatePatient), 1);
    EXPECT_EQ(history().GetCreatePatientsCount(DepartmentType::Poor), 1);

    for (int i = 0; i < 8; ++i) {
        Cure(patient, CureResultType::Failed);
        Cure(patient, CureResultType::Death);
    }
    EXPECT_EQ(history().GetHistoryCount(HistoryType::CurePatient), 0);
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::All), 0);
    EXPECT_EQ(roles().GetAwardCarCount(), 0) << "a failed cure gives the award car no chance";

    for (int i = 0; i < 7; ++i)
        Cure(patient, CureResultType::Success);
    EXPECT_EQ(roles().GetAwardCarCount(), 0) << "before its tutorial the car comes every 8th cure";
    Cure(patient, CureResultType::Success);
    EXPECT_EQ(history().GetHistoryCount(HistoryType::CurePatient), 8);
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::Poor), 8);
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::All), 8);
    EXPECT_EQ(roles().GetAwardCarCount(), 1) << "the 8th cure, counted before the car's decision";
}

TEST_F(CureCountTest, TheFifthCureGlidesToItsClinicsDoctorBeforeTheLoungeTutorial) {
    Patient& patient = ArrivedPatient();
    const int32_t doctorCard =
        StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::Poor, RoleType::Doctor, 1, -1);
    ASSERT_GT(doctorCard, 0);
    roles().CreatStaff(DepartmentType::Poor, doctorCard);
    Doctor* doctor = roles().GetDepartmentTypeDoctor(DepartmentType::Poor);
    ASSERT_NE(doctor, nullptr);
    MainCameraCtrl& camera = engine::GameObject::Create("MainCamera").AddComponent<MainCameraCtrl>();
    GameMgr::GetInstance().MainCameraCtrl(&camera);

    for (int i = 0; i < 4; ++i)
        Cure(patient, CureResultType::Success);
    EXPECT_EQ(GuideMgr::GetInstance().CurrentGuideItem(), nullptr) << "four cures are too few";
    Cure(patient, CureResultType::Success);
    EXPECT_EQ(GuideMgr::GetInstance().CurrentGuideItem(), &doctor->transform());
    EXPECT_EQ(camera.LookAtTransform(), &doctor->transform());
    EXPECT_FALSE(engine::log::Contains(engine::log::Level::Info, "StartGuide UnlockDepartLounge"))
        << "the tutorial waits for the glide";
}

}  // namespace
