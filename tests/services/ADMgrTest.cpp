// The rewarded-video cool-down: when a video may be offered again, and the two notices of the ad
// buttons, both on game time.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/time/NamedTimers.h"
#include "services/ADMgr.h"
#include "services/AdsFixture.h"

namespace {

class ADMgrTest : public AdsTest {
  protected:
    static ADMgr& ad() { return ADMgr::GetInstance(); }
    // The game times at which the ad buttons were told to refresh, for comparison with the moment
    // of the video.
    static std::vector<double> Notices() {
        std::vector<double> at;
        for (const auto& e : Bus::EventsOf(GameEvent::UpdateAdBtnState))
            at.push_back(e.at);
        return at;
    }
};

TEST_F(ADMgrTest, AfterASuccessNoVideoForSixtySecondsAndTheButtonsAreToldAtTheStartAndTheEnd) {
    EXPECT_TRUE(ad().IsCanPlayVideo()) << "no video yet";
    ad().PlayVideoFinish(false);
    EXPECT_TRUE(ad().IsCanPlayVideo());
    EXPECT_TRUE(Notices().empty()) << "a failed video starts nothing";

    StepSeconds(10);
    const double t = engine::Time::GameTime();
    ad().PlayVideoFinish(true);
    EXPECT_EQ(ad().ADCDTimer(), "adCDTimer");
    EXPECT_TRUE(engine::NamedTimers::Get().Exists("adCDTimer"));
    EXPECT_FALSE(ad().IsCanPlayVideo());
    // This step and the 0.2 seconds after it put the checks at 59.9 and 60.1, one on each side of
    // the sixty-second limit.
    StepSeconds(59.9);
    EXPECT_FALSE(ad().IsCanPlayVideo());
    EXPECT_EQ(Notices().size(), 1u);
    StepSeconds(0.2);
    EXPECT_TRUE(ad().IsCanPlayVideo());
    StepSeconds(1);
    const std::vector<double> at = Notices();
    ASSERT_EQ(at.size(), 2u);
    EXPECT_DOUBLE_EQ(at[0], t);
    // The end notice comes half a second after the cool-down, so a button that refreshes on it
    // finds a video allowed.
    EXPECT_NEAR(at[1], t + 60.5, 0.05);
    EXPECT_TRUE(ad().adCDTimer.empty()) << "the timer is forgotten at its end";
    EXPECT_FALSE(engine::NamedTimers::Get().Exists("adCDTimer"));
}

TEST_F(ADMgrTest, ASecondSuccessMovesTheCoolDownButNotTheTimersEndWhichThenWaitsForTheRest) {
    StepSeconds(10);
    const double t = engine::Time::GameTime();
    ad().PlayVideoFinish(true);
    StepSeconds(30);
    ad().PlayVideoFinish(true);
    // The cool-down now ends at t + 90, while the timer begun at t is still running.
    EXPECT_NEAR(ad().lastAdTime, t + 30, 0.02);
    // Now at t + 61. The three notices are the two successes, at t and t + 30, and the first
    // timer's end at t + 60.5. As the cool-down has 29.5 seconds left at that end, the timer is
    // set for the rest, which leads to the fourth notice at t + 90.5.
    StepSeconds(31);  // past the first timer's end
    std::vector<double> at = Notices();
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[2], t + 60.5, 0.05) << "the running timer was not restarted";
    EXPECT_FALSE(ad().IsCanPlayVideo());
    StepSeconds(30);
    at = Notices();
    ASSERT_EQ(at.size(), 4u) << "told again once the moved cool-down is over";
    EXPECT_NEAR(at[3], t + 90.5, 0.05);
    EXPECT_TRUE(ad().IsCanPlayVideo());
}

TEST_F(ADMgrTest, WhileTheGameIsPausedTheCoolDownAndItsEndNoticeWaitTogether) {
    StepSeconds(1);
    ad().PlayVideoFinish(true);
    // At scale 0 the 120 seconds stepped next add nothing to game time, so neither the cool-down
    // nor its timer moves on.
    engine().time().timeScale = 0;
    StepSeconds(120);
    EXPECT_FALSE(ad().IsCanPlayVideo());
    EXPECT_EQ(Notices().size(), 1u) << "no end notice while the cool-down has not passed";
    engine().time().timeScale = 1;
    // 61 seconds of game time cover both the cool-down of 60 and the notice at 60.5.
    StepSeconds(61);
    EXPECT_TRUE(ad().IsCanPlayVideo());
    EXPECT_EQ(Notices().size(), 2u);
}

}  // namespace
