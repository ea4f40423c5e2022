// The main screen's random-mission widget drawn over the booted hospital in the five languages,
// while the mission runs and once its chest waits; the pictures go where the page pictures go.
// Every text of the widget fits its box in every language.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/assets/Assets.h"
#include "engine/render/sdl/SdlApp.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageId.h"
#include "progression/RandMissionCtrl.h"
#include "progression/RandMissionMgr.h"
#include "support/EngineFixture.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

std::filesystem::path ShotDir() {
    if (const char* dir = std::getenv("HOSPITAL_PAGE_SHOTS_DIR"); dir && *dir) return dir;
    if (const char* bin = std::getenv("HOSPITAL_TEST_BIN"); bin && *bin)
        return std::filesystem::path(bin) / "page-shots";
    return std::filesystem::temp_directory_path() / "hospital-page-shots";
}

class RandMissionShot : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        engine().Service<engine::Assets>();
        GameDefine::Current().EnableGuideStep = false;
    }
    void TearDown() override { GameDefine::Current().EnableGuideStep = true; }

    void ExpectTextsFit(RandMissionCtrl& ctrl, LanguageId lang) {
        for (engine::Text* label : ctrl.gameObject().GetComponentsInChildren<engine::Text>()) {
            if (!label->gameObject().activeInHierarchy() || label->text.empty()) continue;
            const engine::Rect box = engine::RectLayout::GetRect(*label->rectTransform());
            const engine::Text::Extent shown = label->Measure(label->shownFontSize(), true, box.width);
            SCOPED_TRACE(engine::ToString(lang) + " " + label->gameObject().name() + " \"" + label->text +
                         "\"");
            EXPECT_FALSE(shown.splitWord) << "a word split at size " << label->shownFontSize();
            EXPECT_LE(shown.height, box.height + 0.5f) << "lines cut at size " << label->shownFontSize();
        }
    }
};

TEST_F(RandMissionShot, RunningAndCompleteInFiveLanguages) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    UIMainMenu* menu = UIManager::GetInstance().GetPage<UIMainMenu>();
    ASSERT_TRUE(menu && menu->m_randMission);
    RandMissionCtrl* ctrl = menu->m_randMission->GetComponent<RandMissionCtrl>();
    ASSERT_NE(ctrl, nullptr);
    const std::filesystem::path dir = ShotDir();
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
        ExpectTextsFit(*ctrl, lang);
        const std::string name = "RandMission_" + std::string(engine::ToString(lang));
        ASSERT_TRUE(
            engine::sdl::RenderScreenshot(engine(), (dir / (name + "_running.png")).string(), {.frames = 1}));

        data.randMission.type = RandMissionType::CurePatient;
        data.randMission.condition = 15;
        data.randMission.count = 14;
        data.randMission.state = MissionState::UnFinished;
        mgr.AddRandMissionCompleteNum(RandMissionType::CurePatient, 1, -1);
        StepSeconds(1);
        ExpectTextsFit(*ctrl, lang);
        ASSERT_TRUE(engine::sdl::RenderScreenshot(engine(), (dir / (name + "_complete.png")).string(),
                                                  {.frames = 1}));
    }
}

}  // namespace
