// A game on the authored hospital: a patient dies in treatment, its ghost rises where it died and
// the handyman on staff catches it with the vacuum.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>

#include "characters/RoleMgr.h"
#include "characters/RoleStateTool.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "data/GlobalConfig.h"
#include "engine/scene/Time.h"
#include "hospital/DepartmentMgr.h"
#include "incidents/Ghost.h"
#include "incidents/GhostMgr.h"
#include "patients/CureResultType.h"
#include "progression/HistoryMgr.h"
#include "staff/Cleaner.h"

namespace {

// Tallies that the four handlers below add to. The test keeps it on its own stack, so counting
// starts from zero with each run.
struct Haunting {
    int32_t deaths = 0;
    int32_t ghosts = 0;
    int32_t catches = 0;
    int32_t removed = 0;
};
// The handlers are plain functions without a context argument, so they reach the tallies through
// this pointer. They use it without a null check: set it before registering them and clear it
// after unregistering.
Haunting* s_haunting = nullptr;

// Size and type are tested before the enum is read, so a cure event with fewer arguments or
// another kind of value is passed over.
void OnGhostCure(int32_t, const QEventSystem::Args& args) {
    if (args.size() >= 2 && args[1].IsEnum() && args[1].AsEnum<CureResultType>() == CureResultType::Death)
        ++s_haunting->deaths;
}
void OnGhostRisen(int32_t, const QEventSystem::Args&) {
    ++s_haunting->ghosts;
}
// The cast yields null when the first argument is not a handyman, so such an event adds no catch.
void OnGhostCaught(int32_t, const QEventSystem::Args& args) {
    if (dynamic_cast<const Cleaner*>(RoleArg(args, 0))) ++s_haunting->catches;
}
void OnGhostRemoved(int32_t, const QEventSystem::Args&) {
    ++s_haunting->removed;
}

class GhostScenarioTest : public StartupTest {
  protected:
    // Clean-up sits here because a failed ASSERT leaves the test body early. The local tallies are
    // out of scope by now, so the handlers come off before the base tear-down runs.
    void TearDown() override {
        QEventSystem::UnRegisterEvent(GameEvent::CurePatient, &OnGhostCure);
        QEventSystem::UnRegisterEvent(GameEvent::CreateGhost, &OnGhostRisen);
        QEventSystem::UnRegisterEvent(GameEvent::StartCatchGhost, &OnGhostCaught);
        QEventSystem::UnRegisterEvent(GameEvent::RemoveGhost, &OnGhostRemoved);
        s_haunting = nullptr;
        StartupTest::TearDown();
    }
    static int32_t Handymen() {
        const auto* all =
            RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::ToolRoom, RoleType::Cleaners);
        // A missing list counts as no handymen.
        return all ? static_cast<int32_t>(all->Count()) : 0;
    }
};

TEST_F(GhostScenarioTest, APatientWhoDiesInTreatmentLeavesAGhostThatTheHandymanCatches) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    Haunting haunting;
    s_haunting = &haunting;
    QEventSystem::RegisterEvent(GameEvent::CurePatient, &OnGhostCure);
    QEventSystem::RegisterEvent(GameEvent::CreateGhost, &OnGhostRisen);
    QEventSystem::RegisterEvent(GameEvent::StartCatchGhost, &OnGhostCaught);
    QEventSystem::RegisterEvent(GameEvent::RemoveGhost, &OnGhostRemoved);
    if (Handymen() == 0) DepartmentMgr::GetInstance().CreateDepartCleanerAndCleaner(DepartmentType::ToolRoom);
    ASSERT_GT(Handymen(), 0) << "a handyman on staff";
    const auto clinics = DepartmentMgr::GetInstance().GetUnlockedCureDepartmentList();
    ASSERT_FALSE(clinics.empty());
    // The game's first ghost comes from the death at a fixed count of cures.
    HistoryMgr& history = HistoryMgr::GetInstance();
    // Adds just the difference, so the total lands on the threshold: with a threshold of 10 and 4
    // cures counted, 6 are added.
    history.AddCurePatientCount(clinics.front(), Config::GlobalConfig::getInstace().Ghost_guidecd -
                                                     history.GetTotalCurePatientsCount());

    // Stops at the first second that shows a ghost, with 600 game seconds as the limit.
    for (int32_t i = 0; i < 600 && haunting.ghosts == 0; ++i)
        StepSeconds(1);
    ASSERT_EQ(haunting.ghosts, 1) << "a ghost rises within ten minutes";
    EXPECT_EQ(haunting.deaths, 1) << "where a patient died";
    for (int32_t i = 0; i < 600 && haunting.removed == 0; ++i)
        StepSeconds(1);
    std::cout << "at " << engine::Time::GameTime() << "s: ghost caught " << haunting.catches
              << " time(s), removed " << haunting.removed << "\n";
    EXPECT_GE(haunting.catches, 1) << "the handyman catches it";
    EXPECT_EQ(haunting.removed, 1);
    // One more second lets the removal settle before the registry is compared. Two ghosts risen
    // and one removed would leave one.
    StepSeconds(1);
    // Later deaths may raise more ghosts meanwhile; the one caught is gone.
    EXPECT_EQ(GhostMgr::GetInstance().GhostCount(), haunting.ghosts - haunting.removed)
        << "and the ghost is gone";
}

}  // namespace
