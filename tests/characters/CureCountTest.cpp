// A cure reported on the bus: a success counts for the patient's own clinic and gives the award car
// its chance; a failed or fatal cure counts nothing and sends no car.
#include <gtest/gtest.h>

#include "characters/RegistryFixture.h"
#include "patients/CureResultType.h"
#include "patients/PatientData.h"
#include "progression/HistoryMgr.h"

namespace {

class CureCountTest : public RegistryTest {
  protected:
    Patient& ArrivedPatient() {
        world.Add(Kind::talk, DepartmentType::Reception, {0, 0, 0});
        world.Add(Kind::birth, DepartmentType::Unkown, {10, 0, 0});
        world.Add(Kind::carParking, DepartmentType::Unkown, {0, 0, 40});
        world.Add(Kind::carBirth, DepartmentType::Unkown, {0, 0, 30});
        world.Add(Kind::talk, DepartmentType::Poor);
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

}  // namespace
