// A new game on the authored hospital: a broken device of the open clinic is repaired by the
// handyman on staff, and patients are treated on it again.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "staff/Cleaner.h"
#include "staff/CleanerAI.h"

namespace {

// Plain globals, because the handlers are free functions without a fixture pointer. Being free
// functions also lets TearDown unregister them by the same address.
int32_t s_curedAfterRepair = 0;
bool s_repaired = false;

void OnHandymanRepair(int32_t, const QEventSystem::Args&) {
    s_repaired = true;
}
// Cures before the repair leave the count at 0, so the final check cannot pass on patients treated
// earlier.
void OnCureAfterRepair(int32_t, const QEventSystem::Args&) {
    if (s_repaired) ++s_curedAfterRepair;
}

class HandymanScenarioTest : public StartupTest {
  protected:
    // Runs after a failed ASSERT too, so the handlers do not stay registered for the next test.
    // They go before the base class takes down the game.
    void TearDown() override {
        QEventSystem::UnRegisterEvent(GameEvent::FinishFixDepartmentDevice, &OnHandymanRepair);
        QEventSystem::UnRegisterEvent(GameEvent::CurePatient, &OnCureAfterRepair);
        StartupTest::TearDown();
    }
    // The registry may return null for a role it has no list for, which counts as nobody.
    static int32_t Handymen() {
        const auto* all =
            RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::ToolRoom, RoleType::Cleaners);
        return all ? static_cast<int32_t>(all->Count()) : 0;
    }
};

TEST_F(HandymanScenarioTest, TheHandymanOnStaffRepairsABrokenDeviceAndPatientsAreTreatedAgain) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    // The globals outlive a single test, so they are cleared before the handlers can fire.
    s_repaired = false;
    s_curedAfterRepair = 0;
    QEventSystem::RegisterEvent(GameEvent::FinishFixDepartmentDevice, &OnHandymanRepair);
    QEventSystem::RegisterEvent(GameEvent::CurePatient, &OnCureAfterRepair);
    std::cout << "handymen in a new game: " << Handymen() << "\n";
    // Hires one only when the new game brings none, so the test holds with either starting staff.
    if (Handymen() == 0) DepartmentMgr::GetInstance().CreateDepartCleanerAndCleaner(DepartmentType::ToolRoom);
    ASSERT_GT(Handymen(), 0) << "a handyman on staff";
    const auto clinics = DepartmentMgr::GetInstance().GetUnlockedCureDepartmentList();
    ASSERT_FALSE(clinics.empty());
    const DepartmentType clinic = clinics.front();
    DepartmentDataMgr& devices = DepartmentDataMgr::GetInstance();
    devices.SetDepartmentDeviceError(clinic, 1);
    ASSERT_TRUE(devices.GetDepartmentDeviceIsError(clinic, 1));
    StepSeconds(1);
    bool sent = false;
    // The list is dereferenced without a check because the ASSERT on Handymen() above has already
    // ruled out null and empty.
    for (const auto& [id, role] :
         *RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::ToolRoom, RoleType::Cleaners))
        if (const auto* c = dynamic_cast<const Cleaner*>(role.Get()); c && c->CleanerAi()->IsFixState())
            sent = true;
    EXPECT_TRUE(sent) << "the breakdown sends the handyman to repair";
    // Steps one second at a time and stops as soon as the device works, so 120 is a limit in game
    // seconds and not a fixed wait.
    for (int32_t i = 0; i < 120 && devices.GetDepartmentDeviceIsError(clinic, 1); ++i)
        StepSeconds(1);
    EXPECT_FALSE(devices.GetDepartmentDeviceIsError(clinic, 1)) << "repaired within two minutes";
    EXPECT_TRUE(s_repaired);
    // Patients arrive in their own time, so up to ten minutes of game time are allowed for the
    // first cure after the repair.
    for (int32_t i = 0; i < 600 && s_curedAfterRepair == 0; ++i)
        StepSeconds(1);
    EXPECT_GT(s_curedAfterRepair, 0) << "patients are treated again";
}

}  // namespace
