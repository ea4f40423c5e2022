// The runner in the real start-up: created with the hospital scene before any page, so that a
// guide's end is booked (no guide running) before the main screen hears of it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

class GuideStartupTest : public StartupTest {};

TEST_F(GuideStartupTest, TheMainScreenShowsItsButtonsAgainWhenAGuideEnds) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    ASSERT_FALSE(GuideMgr::GetInstance().IsGuide());
    tutorials().Set(true);
    GuideMgrTestAccess::Install(std::make_unique<ScriptedGuideHandler>(
        GuideType::HighRankBuff, std::vector<GuideStepData>{{.completeType = GuideCompleteType::TouchAny}}));

    UIMainMenu* menu = UIManager::GetInstance().GetPage<UIMainMenu>();
    ASSERT_NE(menu, nullptr);
    GuideMgr::GetInstance().StartGuide(GuideType::HighRankBuff);
    ASSERT_TRUE(GuideMgr::GetInstance().IsCurrentGuideType(GuideType::HighRankBuff));
    EXPECT_FALSE(menu->m_rightNode->activeSelf()) << "hidden while the guide runs";
    QEventSystem::SendEvent(GameEvent::GuideClickPlotDialog);
    GuideMgr::GetInstance().ContinueGuide();
    EXPECT_FALSE(GuideMgr::GetInstance().IsGuide());
    EXPECT_TRUE(menu->m_rightNode->activeSelf()) << "the main screen heard the end after the runner";
}

}  // namespace
