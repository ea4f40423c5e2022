// The opening tutorials as the window draws them, one picture per step in two languages: the dark
// mask with its hole over the target, the finger on it, the assistant's line. The steps are played
// by taps on their targets as in the headless scenario; the pictures go to page-shots/ for people
// to look at ("opening-<language>-<guide>-<step>.png").

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/PlayerMgr.h"
#include "engine/render/sdl/SdlApp.h"
#include "localisation/LanguageId.h"
#include "localisation/LanguageMgr.h"
#include "render_sdl/PageShotDir.h"
#include "render_sdl/RenderFixture.h"
#include "support/OpeningPlayer.h"
#include "tutorial/GuideMgr.h"

namespace {

using testing_support::OpeningPlayer;

class OpeningShot : public render_test::RenderTest, public testing::WithParamInterface<LanguageId> {
  protected:
    OpeningShot() { tutorials().Set(true); }
};

TEST_P(OpeningShot, EveryStepOfTheOpeningShowsItsHoleFingerAndLine) {
    ASSERT_TRUE(attached());
    // A new game takes the device's language.
    LanguageMgr::GetInstance().SetSystemLanguage(GetParam());
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    const std::filesystem::path dir = render_test::PageShotDir();
    const std::pair<GuideType, int> opening[] = {{GuideType::WelcomeNew, 2},
                                                 {GuideType::CleanTrash, 6},
                                                 {GuideType::CuredFirstPatient, 2},
                                                 {GuideType::RecruitNurse, 8}};
    OpeningPlayer player;
    int shots = 0;
    for (const auto& [type, steps] : opening)
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(fmt::format("{} {}", engine::ToString(type), step));
            const int budget = type == GuideType::CuredFirstPatient && step == 0
                                   ? OpeningPlayer::kFirstCureBudgetFrames
                                   : OpeningPlayer::kStepBudgetFrames;
            ASSERT_GE(player.WaitShown(type, step, budget), 0);
            StepSeconds(0.6);  // the hole has closed in and the finger slides
            const std::string file = (dir / fmt::format("opening-{}-{}-{}.png", engine::ToString(GetParam()),
                                                        engine::ToString(type), step))
                                         .string();
            ASSERT_TRUE(engine::sdl::RenderScreenshot(engine(), file, {.frames = 1}));
            ++shots;
            ASSERT_GE(player.WaitShown(type, step), 0);
            ASSERT_TRUE(player.PlayStep());
        }
    EXPECT_EQ(shots, 18);
    EXPECT_FALSE(GuideMgr::GetInstance().IsGuide());
}

INSTANTIATE_TEST_SUITE_P(Languages, OpeningShot, testing::Values(LanguageId::English, LanguageId::Japanese),
                         [](const testing::TestParamInfo<LanguageId>& info) {
                             return std::string(engine::ToString(info.param));
                         });

}  // namespace
