// The first sweeper of the real hospital: it goes about its breaks, never at a post, reaches and
// wipes every floor spot of the open areas, and nothing goes wrong.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "hospital/GameSceneEventTarget.h"
#include "staff/RealCleaner.h"
#include "staff/RealCleanerAI.h"
#include "staff/RealCleanerData.h"
#include "staff/RealCleaner_MovingState.h"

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
    // Which breaks its rolls choose is chance (a chat with nobody to talk to is a stroll that may
    // last the whole run); what it never does is stand at a post.
    std::set<std::string> visited;
    for (int32_t second = 0; second < 300; ++second) {
        StepSeconds(1);
        visited.insert(sweeper->GetRoleAI()->RootState()->GetCurrentState()->StateName());
    }
    EXPECT_FALSE(visited.count("Nurse_WorkingState")) << "a sweeper has no post to stand at";

    // Every floor spot a wipe may draw now (those of the open areas) is sent for in turn: each is
    // reached and wiped.
    const GameSceneEventTarget::PointList* spots =
        GameSceneEventTarget::GetInstance()->GetSceneEventPos(SceneEventType::CleanerWipe);
    ASSERT_TRUE(spots && !spots->empty()) << "the hospital has floor spots to wipe";
    for (const auto& spot : *spots) {
        ASSERT_TRUE(spot);
        if (!spot->IsCanUseEvent()) continue;
        const int32_t before = Wipes();
        sweeper->RealCleanerData()->WipeTargetEventBehaviour(spot.Get());
        sweeper->RealCleanerData()->MoveTargetEventBehaviour(spot.Get());
        sweeper->GetRoleAI()->RootState()->ChangeState<RealCleaner_MovingState>();
        for (int32_t second = 0; second < 60 && Wipes() == before; ++second)
            StepSeconds(1);
        EXPECT_EQ(Wipes(), before + 1) << "the floor spot at " << spot->Pos().x << ", " << spot->Pos().z
                                       << " is never wiped; the sweeper is in "
                                       << sweeper->GetRoleAI()->RootState()->GetCurrentState()->StateName();
    }
    QEventSystem::UnRegisterEvent(GameEvent::WipeFinish, &RealCleanerScenarioTest::CountWipe);
}

}  // namespace
