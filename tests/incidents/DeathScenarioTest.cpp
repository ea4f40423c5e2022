// The grim reaper in the real hospital: it rises at a reaper point of an area, walks that area's
// points among the arriving patients, kills three of them (ten seconds apart on the wall clock),
// leaves a ghost for each and goes, starting the cool-down.
#include <gtest/gtest.h>

#include <cstdint>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "engine/base/DateTime.h"
#include "incidents/Death.h"
#include "incidents/DeathMgr.h"
#include "support/HospitalWorld.h"

namespace {

int32_t s_ghosts = 0;
void OnGhost(int32_t, const QEventSystem::Args&) {
    ++s_ghosts;
}

class DeathScenarioTest : public StartupTest {
  protected:
    void TearDown() override {
        QEventSystem::UnRegisterEvent(GameEvent::CreateGhost, &OnGhost);
        StartupTest::TearDown();
    }
};

TEST_F(DeathScenarioTest, AReaperKillsThreeArrivingPatientsAndGoes) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    s_ghosts = 0;
    QEventSystem::RegisterEvent(GameEvent::CreateGhost, &OnGhost);
    // The clinic a new game staffs: its patients come and go, so new ones keep walking the halls.
    testing_support::HospitalWorld::OpenClinics({DepartmentType::CosPlay});
    RoleMgr& roles = RoleMgr::GetInstance();
    Death* death = roles.CreateDeath();
    ASSERT_NE(death, nullptr);
    const engine::Ref<Death> reaper(death);
    int32_t kills = 0;
    for (int32_t second = 0; second < 600 && roles.GetDeathCount() > 0; second += 5) {
        roles.ClickCreatePatient();
        StepSeconds(5);
        if (reaper && reaper->DeathData()->killNum > kills) {
            kills = reaper->DeathData()->killNum;
            clock().Advance(engine::TimeSpan(0, 0, 11));
        }
    }
    EXPECT_EQ(roles.GetDeathCount(), 0) << "the reaper stayed after " << kills << " kills";
    EXPECT_EQ(kills, 3);
    EXPECT_GE(s_ghosts, 3) << "a ghost for each kill (a patient who dies in treatment leaves one too)";
    EXPECT_TRUE(DeathMgr::GetInstance().IsInLastDeathCdTime());
}

}  // namespace
