// The assistant's dialogue drawn with a line typed out, in two languages, and a patient's line on the
// right; the pictures go where the page pictures go.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/PlayerMgr.h"
#include "engine/render/sdl/SdlApp.h"
#include "localisation/LanguageId.h"
#include "support/EngineFixture.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/UIPlotDialogue.h"
#include "ui/UIManager.h"

namespace {

class PlotDialogueShot : public testing_support::EngineTest {};

TEST_F(PlotDialogueShot, GuideLineInTwoLanguages) {
    std::filesystem::path out = std::filesystem::temp_directory_path() / "hospital-page-shots";
    // Each later check overrides the one before, so HOSPITAL_PAGE_SHOTS_DIR wins over the binary's
    // folder, and that wins over the temporary folder. A variable that is set but empty counts as
    // unset.
    if (const char* bin = std::getenv("HOSPITAL_TEST_BIN"); bin && *bin)
        out = std::filesystem::path(bin) / "page-shots";
    if (const char* dir = std::getenv("HOSPITAL_PAGE_SHOTS_DIR"); dir && *dir) out = dir;
    std::filesystem::create_directories(out);
    GuideStepData step;
    step.talking = "guide_01";
    step.roleName = "h_name_npc_01";
    step.leftTalkRole = true;
    GuideMgrTestAccess::Run(GuideType::WelcomeNew, 0, step);
    for (LanguageId lang : {LanguageId::English, LanguageId::Japanese}) {
        // The language is stored before the page is shown, and no SwitchLanguage event is sent
        // here. The test does not close the page between the passes either, so the second ShowPage
        // has to bring the Japanese line.
        PlayerMgr::GetInstance().GetData().curLanguage = static_cast<int32_t>(lang);
        UIManager::GetInstance().ShowPage<UIPlotDialogue>(engine::Value(""));
        // Game time for the line to type itself out; a shorter wait could catch it half written.
        StepSeconds(4);
        const std::string file =
            (out / ("UIPlotDialogue_" + std::string(engine::ToString(lang)) + ".png")).string();
        ASSERT_TRUE(engine::sdl::RenderScreenshot(engine(), file, {.frames = 1}));
    }
    // The guide's step ends before the patient's line is opened, which is chosen by a number
    // instead of the empty string.
    GuideMgrTestAccess::Stop();
    UIManager::GetInstance().ShowPage<UIPlotDialogue>(engine::Value(1002));
    StepSeconds(1.2);
    ASSERT_TRUE(
        engine::sdl::RenderScreenshot(engine(), (out / "UIPlotDialogue_story.png").string(), {.frames = 1}));
}

}  // namespace
