// The main screen's random-mission widget drawn over the booted hospital in the five languages,
// while the mission runs and once its chest waits; the pictures go where the page pictures go.
// Every text of the widget fits its box in every language.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/assets/Assets.h"
#include "engine/render/sdl/SdlApp.h"
#include "localisation/LanguageId.h"
#include "progression/RandMissionCtrl.h"
#include "progression/RandMissionMgr.h"
#include "render_sdl/PageShotDir.h"
#include "support/EngineFixture.h"
#include "support/NewGame.h"
#include "support/TextsFit.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

class RandMissionShot : public testing_support::EngineTest {
  protected:
    void SetUp() override { engine().Service<engine::Assets>(); }
};

TEST_F(RandMissionShot, RunningAndCompleteInFiveLanguages) {
    ASSERT_NO_FATAL_FAILURE(testing_support::StartNewGame());
    UIMainMenu* menu = UIManager::GetInstance().GetPage<UIMainMenu>();
    ASSERT_TRUE(menu && menu->m_randMission);
    RandMissionCtrl* ctrl = menu->m_randMission->GetComponent<RandMissionCtrl>();
    ASSERT_NE(ctrl, nullptr);
    const std::filesystem::path dir = render_test::PageShotDir();
    std::filesystem::create_directories(dir);
    PlayerData& data = PlayerMgr::GetInstance().GetData();
    RandMissionMgr& mgr = RandMissionMgr::GetInstance();
    for (LanguageId lang : {LanguageId::English, LanguageId::Korean, LanguageId::ChineseSimplified,
                            LanguageId::ChineseTraditional, LanguageId::Japanese}) {
        data.curLanguage = static_cast<int32_t>(lang);
        QEventSystem::SendEvent(GameEvent::SwitchLanguage, {engine::Value("")});
        // An upgrade mission half done, then a cure mission complete with its chest.
        data.randMission.type = RandMissionType::Slot;
        mgr.UpdateNextRandMission();
        QEventSystem::SendEvent(GameEvent::StaffUpdate,
                                {engine::Value(mgr.GetCurRandMissionDepartment()), engine::Value(10001)});
        StepSeconds(1);
        testing_support::ExpectShownTextsFit(ctrl->gameObject(), std::string(engine::ToString(lang)));
        const std::string name = "RandMission_" + std::string(engine::ToString(lang));
        ASSERT_TRUE(
            engine::sdl::RenderScreenshot(engine(), (dir / (name + "_running.png")).string(), {.frames = 1}));

        data.randMission.type = RandMissionType::CurePatient;
        data.randMission.condition = 15;
        data.randMission.count = 14;
        data.randMission.state = MissionState::UnFinished;
        mgr.AddRandMissionCompleteNum(RandMissionType::CurePatient, 1, -1);
        StepSeconds(1);
        testing_support::ExpectShownTextsFit(ctrl->gameObject(), std::string(engine::ToString(lang)));
        ASSERT_TRUE(engine::sdl::RenderScreenshot(engine(), (dir / (name + "_complete.png")).string(),
                                                  {.frames = 1}));
    }
}

}  // namespace
