// The assistant's dialogue drawn with a line typed out, in two languages.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/PlayerMgr.h"
#include "engine/render/sdl/SdlApp.h"
#include "localisation/LanguageId.h"
#include "support/EngineFixture.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/UIPlotDialogue.h"
#include "ui/UIManager.h"

namespace {

class PlotDialogueShot : public testing_support::EngineTest {};

TEST_F(PlotDialogueShot, GuideLineInTwoLanguages) {
    const char* dir = std::getenv("HOSPITAL_PAGE_SHOTS_DIR");
    const std::filesystem::path out = dir && *dir ? dir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(out);
    GuideMgr& guide = GuideMgr::GetInstance();
    guide.currentGuideType = GuideType::WelcomeNew;
    guide.currentGuideStep = 0;
    GuideStepData step;
    step.talking = "guide_01";
    step.roleName = "h_name_npc_01";
    step.leftTalkRole = true;
    guide.currentGuideStepData = step;
    for (LanguageId lang : {LanguageId::English, LanguageId::Japanese}) {
        PlayerMgr::GetInstance().GetData().curLanguage = static_cast<int32_t>(lang);
        UIManager::GetInstance().ShowPage<UIPlotDialogue>(engine::Value(""));
        StepSeconds(4);
        const std::string file =
            (out / ("UIPlotDialogue_" + std::string(engine::ToString(lang)) + ".png")).string();
        ASSERT_TRUE(engine::sdl::RenderScreenshot(engine(), file, {.frames = 1}));
    }
    guide.currentGuideType = GuideType::None;
    UIManager::GetInstance().ShowPage<UIPlotDialogue>(engine::Value(1002));
    StepSeconds(1.2);
    ASSERT_TRUE(
        engine::sdl::RenderScreenshot(engine(), (out / "UIPlotDialogue_story.png").string(), {.frames = 1}));
}

}  // namespace
