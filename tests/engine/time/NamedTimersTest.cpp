/*
 * Checks the named timers on a simulated clock: looping and completion, pausing, changing a period
 * mid-cycle, and callbacks that remove their timer or throw. The tests step frames at 60 to the
 * second and compare the frame numbers noted at cycle ends, so timing is checked to the exact
 * frame. Names identify timers and must be free before a timer is added.
 */
#include "engine/time/NamedTimers.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/EngineFixture.h"

namespace {

using engine::NamedTimers;

class NamedTimersTest : public testing_support::EngineTest {
  protected:
    NamedTimers& timers() { return NamedTimers::Get(); }
    int64_t frame() { return engine().time().frameCount; }
    // Adds a looping real-time timer that notes the frame of every cycle end.
    void AddRecorded(const char* name, double period) {
        ASSERT_TRUE(timers().Add(name, period, [this] { cycles.push_back(frame()); }));
    }
    std::vector<int64_t> cycles;
};

TEST_F(NamedTimersTest, CyclesOnRealTimeAndCompletesAfterItsLoops) {
    engine().time().timeScale = 0;  // the game is paused; real time runs on
    AddRecorded("CreatePatientTimer", 1.0);
    int completed = 0;
    // Three loops of 0.5 s end after 1.5 s, or 90 frames, well inside the 180 stepped. The last
    // argument runs once, after the final loop.
    timers().Add(
        "three", 0.5, [] {}, 3, [&] { ++completed; });
    StepFrames(180);
    EXPECT_EQ(cycles, (std::vector<int64_t>{60, 120, 180}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(timers().Exists("three")) << "a finished timer is still listed";
    EXPECT_TRUE(timers().Exists("CreatePatientTimer"));
    EXPECT_FALSE(timers().Add("CreatePatientTimer", 5.0, [] {})) << "a second timer of one name was added";
    EXPECT_DOUBLE_EQ(timers().Period("CreatePatientTimer"), 1.0);
}

TEST_F(NamedTimersTest, PauseFreezesTheElapsedTimeOfTheCycle) {
    AddRecorded("arrivals", 7.0);
    StepSeconds(4.0);
    timers().Pause("arrivals");
    StepSeconds(10.0);
    // A jump in real time must not reach a paused timer either, so the elapsed time stays at 4 s
    // and 3 s remain.
    engine().AdvanceRealTime(60.0);  // away while paused
    StepFrames(1);
    EXPECT_TRUE(cycles.empty());
    EXPECT_NEAR(timers().Elapsed("arrivals"), 4.0, 1e-6);
    EXPECT_NEAR(timers().Remaining("arrivals"), 3.0, 1e-6);
    timers().Resume("arrivals");
    StepSeconds(3.0);
    EXPECT_EQ(cycles.size(), 1u) << "the resumed timer did not complete its interrupted cycle";
    EXPECT_NEAR(timers().Elapsed("arrivals"), 0.0, 1e-6) << "the next cycle did not start at once";
}

TEST_F(NamedTimersTest, APeriodChangeKeepsTheElapsedTime) {
    struct Case {
        double newPeriod;
        int64_t cycleAfterChange;  // frames after the change until the cycle ends
    };
    // With 4 s already elapsed, a period of 3.5 s is overdue and ends on the next frame, 5 s
    // leaves 1 s (60 frames), and 14 s leaves 10 s (600 frames).
    for (const Case c : {Case{3.5, 1}, Case{5.0, 60}, Case{14.0, 600}}) {
        // Frees the name for this round, because Add refuses one that is in use. In the first
        // round there is nothing to remove.
        NamedTimers::Get().Remove("arrivals");
        StepFrames(1);
        cycles.clear();
        AddRecorded("arrivals", 7.0);
        StepFrames(240);  // the cycle is 4 s old
        const int64_t changedAt = frame();
        timers().SetPeriod("arrivals", c.newPeriod);
        EXPECT_NEAR(timers().Elapsed("arrivals"), 4.0, 1e-6);
        StepFrames(c.cycleAfterChange);
        ASSERT_EQ(cycles.size(), 1u) << "new period " << c.newPeriod;
        EXPECT_EQ(cycles[0] - changedAt, c.cycleAfterChange) << "new period " << c.newPeriod;
    }
}

TEST_F(NamedTimersTest, CallbacksMayRemoveTheirTimerAndAnExceptionIsReported) {
    int failing = 0;
    timers().Add("failing", 0.1, [&] {
        ++failing;
        throw std::runtime_error("cycle failed");
    });
    int once = 0;
    timers().Add("self-removing", 0.1, [&] {
        ++once;
        // Removes the entry whose callback is still running, so the timers must cope with it
        // vanishing mid-call.
        NamedTimers::Get().Remove("self-removing");
    });
    StepSeconds(0.5);
    EXPECT_EQ(failing, 5) << "a throwing timer stopped";
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(timers().Exists("self-removing"));
    ExpectError("cycle failed");
}

}  // namespace
