// The trophy list, a trophy's details and the reward pop-up drawn in each of the five languages,
// with trophies on their way, one at its maximum and rewards to collect; the pictures go where the
// page pictures go.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/PlayerMgr.h"
#include "engine/render/sdl/SdlApp.h"
#include "localisation/LanguageId.h"
#include "localisation/LocalizationMgr.h"
#include "progression/TrophyMgr.h"
#include "progression/UITrophy.h"
#include "progression/UITrophyDetails.h"
#include "progression/UITrophyRewards.h"
#include "support/EngineFixture.h"
#include "ui/UIManager.h"

namespace {

class TrophyPagesShot : public testing_support::EngineTest {};

TEST_F(TrophyPagesShot, ListDetailsAndRewardsInFiveLanguages) {
    // Three candidates for the picture directory, each later one replacing the earlier: the
    // system's temporary directory, then page-shots under HOSPITAL_TEST_BIN, then
    // HOSPITAL_PAGE_SHOTS_DIR as it stands. A variable that is set but empty counts as unset,
    // because the path would otherwise become relative to the working directory.
    std::filesystem::path out = std::filesystem::temp_directory_path() / "hospital-page-shots";
    if (const char* bin = std::getenv("HOSPITAL_TEST_BIN"); bin && *bin)
        out = std::filesystem::path(bin) / "page-shots";
    if (const char* dir = std::getenv("HOSPITAL_PAGE_SHOTS_DIR"); dir && *dir) out = dir;
    std::filesystem::create_directories(out);

    TrophyMgr& trophies = TrophyMgr::GetInstance();
    auto& records = PlayerMgr::GetInstance().GetTrophyData();
    // The records go straight into the player's data before a page opens, so the pages find them
    // already there.
    records["100_-1"] = TrophyData{68000, 20};
    records["101_-1"] = TrophyData{250000, 2};  // levels 3 and 4 to collect
    records["104_-1"] = TrophyData{33, 2};
    records["120_-1"] = TrophyData{400, 4};
    records["123_-1"] = TrophyData{7, 0};
    UIManager& ui = UIManager::GetInstance();
    for (LanguageId lang : {LanguageId::English, LanguageId::Japanese, LanguageId::Korean,
                            LanguageId::ChineseSimplified, LanguageId::ChineseTraditional}) {
        LocalizationMgr::SwitchLanguage(lang);
        StepSeconds(4);  // the toast of the switch is gone
        const std::string suffix = std::string("_").append(engine::ToString(lang)).append(".png");
        ui.ShowPage<UITrophy>();
        StepSeconds(1.5);
        // An ASSERT ends the whole test at the first picture that fails, so the languages after it
        // are not drawn.
        ASSERT_TRUE(engine::sdl::RenderScreenshot(
            engine(), (out / std::string("UITrophy").append(suffix)).string(), {.frames = 1}));
        // The page takes the trophy's index, not its record key, so the key is looked up first.
        // The list stays open while the details are shown.
        ui.ShowPage<UITrophyDetails>(engine::Value(trophies.GetTrophyIndex("104_-1")));
        StepSeconds(1.5);
        ASSERT_TRUE(engine::sdl::RenderScreenshot(
            engine(), (out / std::string("UITrophyDetails").append(suffix)).string(), {.frames = 1}));
        ui.ClosePage<UITrophyDetails>();
        // This is the trophy with two levels to collect, which gives the pop-up something to show.
        ui.ShowPage<UITrophyRewards>(engine::Value(trophies.GetTrophyIndex("101_-1")));
        StepSeconds(1.5);
        ASSERT_TRUE(engine::sdl::RenderScreenshot(
            engine(), (out / std::string("UITrophyRewards").append(suffix)).string(), {.frames = 1}));
        ui.ClosePage<UITrophyRewards>();
        // The list is closed as well, so the next round opens it again after its language switch.
        ui.ClosePage<UITrophy>();
        StepSeconds(1);
    }
}

}  // namespace
