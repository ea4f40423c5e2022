// The frame-rate watch: a whole 5 s watch at 20 frames per second ends with LowFpsWarning and starts
// the next one; at 60 frames per second nothing is counted; Stop ends the watch.
#include <gtest/gtest.h>

#include "core/FPSMonitor.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"

namespace {

class FPSMonitorTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        s_warnings = 0;
        QEventSystem::RegisterEvent(GameEvent::LowFpsWarning, &OnWarning);
    }
    static void OnWarning(int32_t, const QEventSystem::Args&) { ++s_warnings; }
    static inline int s_warnings = 0;
};

TEST_F(FPSMonitorTest, AWatchAtTwentyFramesASecondEndsWithTheWarningAndStartsAgain) {
    engine::Engine slow(engine::Engine::Options{true, 1.0 / 20.0, Seed()});
    FPSMonitor& monitor = FPSMonitor::GetInstance();
    monitor.Start();
    slow.StepSeconds(5.01);
    EXPECT_EQ(s_warnings, 1);
    // The smoothed rate reaches 24 at the 16th frame; the 86 frames from there on count.
    EXPECT_NEAR(monitor.lowFPSTime, 86 * 0.05f, 0.051f);
    EXPECT_EQ(monitor.FPS(), 20);
    EXPECT_FALSE(monitor.iDisposable.IsDisposed()) << "a new watch runs at once";

    slow.StepSeconds(5.0);
    EXPECT_EQ(s_warnings, 2) << "the low time is never reset";
    monitor.Stop();
    slow.StepSeconds(6.0);
    EXPECT_EQ(s_warnings, 2) << "a stopped watch sends nothing";
    Strake::Common::SingletonRegistry::DestroyAll();  // before this engine goes
}

TEST_F(FPSMonitorTest, AtSixtyFramesASecondNothingIsCounted) {
    FPSMonitor& monitor = FPSMonitor::GetInstance();
    StepSeconds(1);
    EXPECT_EQ(monitor.lowFPSTime, 0) << "a stopped watch measures nothing";
    monitor.Start();
    StepSeconds(5.1);
    EXPECT_EQ(s_warnings, 0);
    EXPECT_EQ(monitor.lowFPSTime, 0);
    EXPECT_TRUE(monitor.runing) << "the per-frame step goes on after a quiet watch";
    EXPECT_TRUE(monitor.iDisposable.IsDisposed());
    EXPECT_GE(monitor.FPS(), 60);
}

}  // namespace
