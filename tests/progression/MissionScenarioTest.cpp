// Missions in the running hospital: an hour of a new game, as it plays headless, completes daily
// missions; the player claims them on the mission page by tapping its buttons, and their
// experience opens the first chest.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "characters/RoleMgr.h"
#include "core/PlayerMgr.h"
#include "core/startup/StartupFixture.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Button.h"
#include "progression/MissionExpReward.h"
#include "progression/MissionItemCell.h"
#include "progression/MissionsMgr.h"
#include "progression/UIGetMissionExpReward.h"
#include "progression/UILevelUpRewards.h"
#include "progression/UIMission.h"
#include "support/NewGame.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

using testing_support::StartNewGame;
using testing_support::Tap;

class MissionScenarioTest : public StartupTest {
  protected:
    UIManager& ui() { return UIManager::GetInstance(); }
    static MissionsMgr& missions() { return MissionsMgr::GetInstance(); }
    void PlaySecond() {
        clock().Advance(engine::TimeSpan(0, 0, 1));
        StepSeconds(1);
    }
    static std::string States(MissionType type) {
        std::string out;
        for (const MissionItem& item : *missions().GetUserMissionList(type))
            out += item.id + ":" + std::to_string(item.count) + "/" + std::to_string(item.condition) + "/" +
                   std::string(engine::ToString(item.state)) + " ";
        return out;
    }
};

TEST_F(MissionScenarioTest, AnHourOfANewGameClaimedOnThePageOpensTheFirstChest) {
    ASSERT_NO_FATAL_FAILURE(StartNewGame());
    RoleMgr& roles = RoleMgr::GetInstance();
    for (int32_t second = 0; second < 60 * 60; ++second) {
        if (second % 4 == 0 && roles.IsCanCreatePatient()) roles.ClickCreatePatient();
        PlaySecond();
    }
    std::cout << "daily missions after an hour: " << States(MissionType::Daily) << "\n";
    std::vector<std::string> reached;
    for (const char* id : {"103", "110", "106", "107"}) {  // cures, litter, repairs, pay
        if (missions().GetUserMissionItem(id)->state == MissionState::Acceptable) reached.push_back(id);
    }
    EXPECT_EQ(missions().GetUserMissionItem("103")->state, MissionState::Acceptable) << "30 cures in an hour";
    EXPECT_EQ(missions().GetUserMissionItem("110")->state, MissionState::Acceptable) << "5 litter cleaned";
    ASSERT_GE(reached.size(), 2u);

    // The hour's level-ups left their reward page open over the screen: claim it first.
    if (auto* levelUp = ui().GetPage<UILevelUpRewards>(); levelUp && levelUp->IsActive())
        Tap(levelUp->m_btnOK.Get());
    EXPECT_FALSE(ui().IsActive<UILevelUpRewards>());

    auto* menu = ui().GetPage<UIMainMenu>();
    ASSERT_NE(menu, nullptr);
    Tap(menu->m_btnMission.Get());
    UIMission* page = ui().GetPage<UIMission>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsActive()) << "the mission button opens the page";

    // The reached missions stand at the top of the list: tap the first row's claim button each time.
    const int32_t before = missions().GetUserMissionExp(MissionType::Daily);
    int32_t expected = before;
    for (size_t i = 0; i < reached.size(); ++i) {
        auto* row = page->m_dailyList->GetItemByIndex<MissionItemCell>(0);
        ASSERT_NE(row, nullptr);
        const std::string id = row->m_id;
        ASSERT_EQ(missions().GetUserMissionItem(id)->state, MissionState::Acceptable) << id;
        expected += missions().GetMissionConfigData(id)->task_exp();
        Tap(row->m_btnAccept.Get());
        StepSeconds(4);  // the row slides out, the icon flies, the bar fills
        EXPECT_EQ(missions().GetUserMissionItem(id)->state, MissionState::Accepted) << id;
    }
    EXPECT_EQ(missions().GetUserMissionExp(MissionType::Daily), expected);
    ASSERT_GE(expected, 300) << "the claims reach the first chest";
    EXPECT_EQ(page->m_expReward->m_exp->text, std::to_string(expected));

    MissionExpRewardItem* chest = page->m_expReward->GetRewardBoxItem("101");
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->m_effectNode->activeSelf()) << "the first chest glows";
    const int64_t gold = PlayerMgr::GetInstance().GetData().gold;
    Tap(chest->m_btnBox.Get());
    auto* reward = ui().GetPage<UIGetMissionExpReward>();
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(reward->IsActive());
    Tap(reward->GetWidget("btn_ok")->gameObject().GetComponent<engine::Button>());
    EXPECT_TRUE(missions().IsExpRewardBoxAccepted("101"));
    EXPECT_GT(PlayerMgr::GetInstance().GetData().gold, gold) << "the chest pays gold";
}

}  // namespace
