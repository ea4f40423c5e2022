// The opening tutorials where the hospital does not play along: no litter to show, litter gone
// before its step, the first cure not coming. Each goes on, or gives the interface back, instead
// of stalling.

#include <gtest/gtest.h>

#include "characters/RoleMgr.h"
#include "core/startup/StartupFixture.h"
#include "incidents/TrashMgr.h"
#include "support/OpeningPlayer.h"
#include "tutorial/CleanTrashGuideHandler.h"
#include "tutorial/GuideMgr.h"
#include "ui/UIManager.h"

namespace {

using testing_support::OpeningPlayer;

class OpeningFaultsTest : public StartupTest {
  protected:
    OpeningFaultsTest() { tutorials().Set(true); }
    void Boot() {
        ASSERT_TRUE(engine().scenes().LoadScene("Login"));
        StepSeconds(8);
        ASSERT_TRUE(GuideMgr::GetInstance().IsCurrentGuideType(GuideType::WelcomeNew));
    }
    void Play(GuideType type, int step, bool onTheDialogue = false) {
        ASSERT_GE(player.WaitShown(type, step, OpeningPlayer::kStepBudgetFrames, onTheDialogue), 0)
            << engine::ToString(type) << " " << step << " never came; at "
            << engine::ToString(GuideMgr::GetInstance().GetCurrentGuideType()) << " "
            << GuideMgr::GetInstance().GetCurrentGuideStep();
        ASSERT_TRUE(onTheDialogue ? player.TapDialogue() : player.PlayStep());
    }
    static void SweepAllLitter() {
        TrashMgr::GetInstance().Clear();
        ASSERT_EQ(TrashMgr::GetInstance().GetFirstTrashItem(), nullptr);
    }

    OpeningPlayer player;
};

// The welcome ends with nothing to clean: the cleaning lesson cannot point anywhere, so it does not
// start, and patients arrive instead of waiting for it.
TEST_F(OpeningFaultsTest, AWelcomeWithoutLitterLetsThePatientsCome) {
    Boot();
    SweepAllLitter();
    Play(GuideType::WelcomeNew, 0);
    Play(GuideType::WelcomeNew, 1);
    StepSeconds(30);
    EXPECT_FALSE(GuideMgr::GetInstance().IsGuide());
    EXPECT_FALSE(UIManager::GetInstance().IsLocking());
    EXPECT_GT(RoleMgr::GetInstance().PatientCount(), 0) << "arrivals resumed";
}

// The litter is swept away while the lesson shows it: each litter step, its target gone, is completed
// by a tap on the dialogue, and the lesson goes on to the first patient.
TEST_F(OpeningFaultsTest, LitterGoneBeforeItsStepIsPassedByATapOnTheDialogue) {
    Boot();
    Play(GuideType::WelcomeNew, 0);
    Play(GuideType::WelcomeNew, 1);
    ASSERT_GE(player.WaitShown(GuideType::CleanTrash, 0), 0);
    SweepAllLitter();
    ExpectError("target == null");  // once for each of the two glides to the next piece
    ExpectError("target == null");
    for (int step = 0; step < 3; ++step)
        Play(GuideType::CleanTrash, step, true);
    Play(GuideType::CleanTrash, 3);
    ASSERT_GE(player.WaitShown(GuideType::CleanTrash, 4, 60 * 60), 0)
        << "the first patient is shown at its clinic";
}

// The lesson's last lock waits for the glide to the first coin; with no cure coming it gives the
// interface back by itself, unless a tutorial runs by then (that one releases it).
TEST_F(OpeningFaultsTest, TheLockAtTheEndOfTheCleaningLessonEndsByItself) {
    UIManager& ui = UIManager::GetInstance();
    BaseGuideHandler* cleaning = GuideMgr::GetInstance().GetGuideHandler(GuideType::CleanTrash);
    ASSERT_NE(cleaning, nullptr);
    cleaning->EndGuide();
    EXPECT_TRUE(ui.IsLocking(UILockOwner::Guide));
    StepSeconds(CleanTrashGuideHandler::kEndLockSeconds - 1);
    EXPECT_TRUE(ui.IsLocking()) << "still waiting for the first cure";
    StepSeconds(2);
    EXPECT_FALSE(ui.IsLocking());
}

}  // namespace
