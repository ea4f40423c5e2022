// A cure reported on the bus: a success counts for the patient's own clinic and gives the award car
// its chance; a failed or fatal cure counts nothing and sends no car. No tutorial can run yet, so
// no cure takes the camera to a doctor for one.
#include <gtest/gtest.h>

#include "characters/RegistryFixture.h"
#include "characters/RoleType.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "data/GlobalConfig.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "patients/CureResultType.h"
#include "patients/PatientData.h"
#include "progression/HistoryMgr.h"
#include "staff/Doctor.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"

namespace {

class CureCountTest : public RegistryTest {
  protected:
    Patient& ArrivedPatient() {
        world.FillOnePoorClinic();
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

    // No guide can run, so the award-car tutorial counts as done: a car every Car_cd-th cure.
    const int32_t interval = Config::GlobalConfig::getInstace().Car_cd;
    ASSERT_GT(interval, 1);
    for (int i = 0; i < interval - 1; ++i)
        Cure(patient, CureResultType::Success);
    EXPECT_EQ(roles().GetAwardCarCount(), 0);
    Cure(patient, CureResultType::Success);
    EXPECT_EQ(history().GetHistoryCount(HistoryType::CurePatient), interval);
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::Poor), interval);
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::All), interval);
    EXPECT_EQ(roles().GetAwardCarCount(), 1) << "the interval's cure, counted before the car's decision";
}

// The lounge tutorial cannot run yet and counts as done: the cures never take the camera to the
// clinic's doctor for it.
TEST_F(CureCountTest, NoCureGlidesToTheDoctorForALoungeTutorialThatCannotRun) {
    Patient& patient = ArrivedPatient();
    const int32_t doctorCard =
        StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::Poor, RoleType::Doctor, 1, -1);
    ASSERT_GT(doctorCard, 0);
    roles().CreatStaff(DepartmentType::Poor, doctorCard);
    ASSERT_NE(roles().GetDepartmentTypeDoctor(DepartmentType::Poor), nullptr);
    MainCameraCtrl& camera = engine::GameObject::Create("MainCamera").AddComponent<MainCameraCtrl>();
    GameMgr::GetInstance().MainCameraCtrl(&camera);

    for (int i = 0; i < 6; ++i)
        Cure(patient, CureResultType::Success);
    EXPECT_EQ(GuideMgr::GetInstance().GetCurrentGuideItem(), nullptr);
    EXPECT_EQ(camera.LookAtTransform(), nullptr);
    EXPECT_FALSE(engine::log::Contains(engine::log::Level::Info, "StartGuide UnlockDepartLounge"));
}

}  // namespace
