// The first sweeper of the real hospital: it starts by thinking, goes about its breaks and wipes
// the authored floor spots, and nothing goes wrong.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "staff/RealCleaner.h"
#include "staff/RealCleanerAI.h"

namespace {

class RealCleanerScenarioTest : public StartupTest {
  protected:
    static int32_t& Wipes() {
        static int32_t count = 0;
        return count;
    }
    static void CountWipe(int32_t, const QEventSystem::Args&) { ++Wipes(); }
};

TEST_F(RealCleanerScenarioTest, TheFirstSweeperWipesTheHospitalsFloorsBetweenItsBreaks) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    Wipes() = 0;
    QEventSystem::RegisterEvent(GameEvent::WipeFinish, &RealCleanerScenarioTest::CountWipe);
    // The hospital opens with its first sweeper hired.
    auto* sweeper = dynamic_cast<RealCleaner*>(
        RoleMgr::GetInstance().GetRoleBase(DepartmentType::Toilet, RoleType::RealCleaners, 1));
    ASSERT_NE(sweeper, nullptr);
    std::set<std::string> visited;
    for (int32_t second = 0; second < 300; ++second) {
        StepSeconds(1);
        visited.insert(sweeper->GetRoleAI()->RootState()->GetCurrentState()->StateName());
    }
    QEventSystem::UnRegisterEvent(GameEvent::WipeFinish, &RealCleanerScenarioTest::CountWipe);
    EXPECT_FALSE(visited.count("Nurse_WorkingState")) << "a sweeper has no post to stand at";
    EXPECT_GE(visited.size(), 3u) << "an idle sweeper cycles through its choices";
    EXPECT_GT(Wipes(), 0) << "five minutes without a single wiped floor";
}

}  // namespace
