/*
 * Drives the scheduler through simulated frames and checks what ran, in which frame and in what
 * order. A test schedules callbacks that append to the fixture's list or to its own locals, steps
 * some frames, then compares; taking the list also empties it, so the next comparison sees only
 * newer calls. The expected numbers rest on frames of 1/60 s, so 60 frames make one second.
 * Callbacks refer to the fixture or to a test's locals, so frames may be stepped only while those
 * exist.
 */
#include "engine/time/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Scheduler;
using engine::Subscription;
using engine::TimeBase;
using engine::TimerOptions;
using Calls = std::vector<std::string>;

class SchedulerTest : public testing_support::EngineTest {
  protected:
    Scheduler& scheduler() { return Scheduler::Get(); }
    int64_t frame() { return engine().time().frameCount; }
    std::function<void()> Record(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    std::function<void(int64_t)> RecordTicks(std::string what) {
        return [this, what](int64_t tick) { calls.push_back(what + std::to_string(tick)); };
    }
    Calls Take() { return std::exchange(calls, {}); }
    Calls calls;
};

// Writes its hooks into the test's list.
struct Recorder : engine::Component {
    explicit Recorder(Calls& c) : calls(c) {}
    Calls& calls;
    std::function<void()> onUpdate;
    void Update() override {
        calls.push_back("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { calls.push_back("LateUpdate"); }
};

TEST_F(SchedulerTest, EachKindRunsInItsPhaseOfTheFrame) {
    GameObject::Create("recorder").AddComponent<Recorder>(calls);
    // Scheduled in another order than the frame runs them, so the expected list can come only from
    // the phases.
    scheduler().EveryLateFrame(Record("late stream"));
    scheduler().EveryFrame(Record("stream"));
    scheduler().EndOfFrame(Record("end of frame"));
    scheduler().NextFrame(Record("next frame"));
    scheduler().After(0, Record("timer"));
    StepFrames(1);
    EXPECT_EQ(Take(), (Calls{"Update", "timer", "next frame", "stream", "LateUpdate", "late stream",
                             "end of frame"}));
    StepFrames(1);
    EXPECT_EQ(Take(), (Calls{"Update", "stream", "LateUpdate", "late stream"})) << "one-shots ran again";
}

TEST_F(SchedulerTest, DueTimersFireInDueOrderAndTiesInSchedulingOrder) {
    scheduler().After(0.5, Record("a"));
    scheduler().After(0.2, Record("b"));
    scheduler().After(0.5, Record("c"));
    scheduler().After(0.2, Record("d"));
    scheduler().After(0.9, Record("late"));
    engine().time().timeScale = 48;  // one frame is 0.8 s of game time
    StepFrames(1);
    // The clock has passed 0.2 and 0.5 but not 0.9, so four timers are due at once: the pair at
    // 0.2 goes first, and in each pair the one scheduled first leads.
    EXPECT_EQ(Take(), (Calls{"b", "d", "a", "c"}));
    StepFrames(1);
    EXPECT_EQ(Take(), (Calls{"late"}));
}

// Timers wait in buckets by due time; they must still fire as a sorted queue gives them: in the
// first frame whose clock reaches them, in due order with ties in scheduling order, also across
// the buckets' ring and after an absence longer than the ring spans.
TEST_F(SchedulerTest, TimersFireInTheFirstFrameTheirClockReachesInDueOrder) {
    struct Armed {
        double due;
        int order;
    };
    std::vector<Armed> armed;
    std::vector<std::pair<int64_t, int>> fired;  // frame, order
    std::vector<std::pair<int64_t, double>> clocks;
    // Notes the real clock in each frame; the expected firing frames are later looked up in this
    // record instead of being computed from a frame length, which the jump below would upset.
    scheduler().EveryFrame([&] { clocks.emplace_back(frame(), engine::ClockSeconds(TimeBase::Real)); });
    uint32_t seed = 7;
    double delay = 0;
    for (int i = 0; i < 600; ++i) {
        // A fixed seed with wrapping unsigned arithmetic gives the same delays on every run. From
        // i = 7 on, every seventh timer keeps the delay of the one before it, and since the clock
        // stands still between the two, both get exactly the same due time.
        seed = seed * 1664525u + 1013904223u;
        if (i % 7 != 0) delay = static_cast<double>(seed >> 8) / (1 << 24) * 12.0;  // 0 to 12 s; ties
        const double due = engine::ClockSeconds(TimeBase::Real) + delay;
        scheduler().After(delay, [&fired, this, i] { fired.emplace_back(frame(), i); },
                          {.base = TimeBase::Real});
        armed.push_back({due, i});
        if (i == 299) StepFrames(90);  // the rest armed 1.5 s later, on other buckets
    }
    StepFrames(60);
    engine().AdvanceRealTime(9.0);  // beyond the ring: every bucket is due at once
    // The clock now stands at 2.5 s plus the 9 s jump; 300 more frames bring it to 16.5 s, beyond
    // the latest possible due time of 1.5 + 12 = 13.5 s, so no timer may be left.
    StepFrames(300);
    ASSERT_EQ(fired.size(), armed.size());

    std::vector<std::pair<int64_t, int>> expected;
    std::sort(armed.begin(), armed.end(), [](const Armed& a, const Armed& b) {
        return std::pair(a.due, a.order) < std::pair(b.due, b.order);
    });
    for (const Armed& a : armed) {
        // A timer cannot fire in the frame it was armed in: the first 300 were armed before frame
        // 1, the others after frame 90, so their search starts at frame 91.
        const int64_t armedIn = a.order < 300 ? 0 : 90;
        const auto reached = std::find_if(clocks.begin(), clocks.end(), [&](const auto& c) {
            // The small tolerance keeps a due time that is a rounding error above the clock from
            // counting as one frame late.
            return c.first > armedIn && c.second + 1e-6 >= a.due;
        });
        ASSERT_NE(reached, clocks.end()) << "timer " << a.order;
        expected.emplace_back(reached->first, a.order);
    }
    // Only the frame is compared, so the sort has to be stable: timers that share a frame keep the
    // due and scheduling order set by the sort above.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    EXPECT_EQ(fired, expected);
}

TEST_F(SchedulerTest, WorkScheduledDuringAFrameWaitsForTheNextOne) {
    auto& recorder = GameObject::Create("r").AddComponent<Recorder>(calls);
    std::vector<int64_t> nextFrames, zeroTimers, chain;
    recorder.onUpdate = [&] {
        // Update comes before the timers and next-frame calls of the same frame, so both items set
        // here in frame 2 still have their phase ahead of them and must nevertheless wait for
        // frame 3.
        if (frame() != 2) return;
        scheduler().NextFrame([&] { nextFrames.push_back(frame()); });
        scheduler().After(0, [&] { zeroTimers.push_back(frame()); });
    };
    // A next-frame call that schedules itself again runs once per frame, not in a loop.
    std::function<void()> again = [&] {
        chain.push_back(frame());
        if (chain.size() < 3) scheduler().NextFrame(again);
    };
    scheduler().NextFrame(again);
    StepFrames(5);
    EXPECT_EQ(nextFrames, (std::vector<int64_t>{3}));
    EXPECT_EQ(zeroTimers, (std::vector<int64_t>{3})) << "a zero timer fired in the frame it was set";
    EXPECT_EQ(chain, (std::vector<int64_t>{1, 2, 3}));

    std::vector<int64_t> later;
    scheduler().FramesLater(5, [&] { later.push_back(frame()); });
    StepFrames(6);
    EXPECT_EQ(later, (std::vector<int64_t>{10}));
}

TEST_F(SchedulerTest, RepeatingTimersTickFromOnePeriodAfterTheStartAtMostOncePerFrame) {
    std::vector<std::pair<int64_t, int64_t>> ticks;  // (frame, tick)
    scheduler().Every(5.0, [&](int64_t tick) { ticks.emplace_back(frame(), tick); });
    StepFrames(900);
    EXPECT_EQ(ticks, (std::vector<std::pair<int64_t, int64_t>>{{300, 0}, {600, 1}, {900, 2}}));

    ticks.clear();
    // The first argument is the delay to the first tick, the second the period: from frame 900
    // that gives 960, then 990 and 1020. The 5 s timer above still runs, but its next tick is due
    // in frame 1200, outside these 120 frames.
    scheduler().Every(1.0, 0.5, [&](int64_t tick) { ticks.emplace_back(frame(), tick); });
    StepFrames(120);
    EXPECT_EQ(ticks, (std::vector<std::pair<int64_t, int64_t>>{{960, 0}, {990, 1}, {1020, 2}}));

    // After an hour away a real-time timer ticks once, then keeps its cadence.
    int realTicks = 0;
    scheduler().Every(1.0, [&](int64_t) { ++realTicks; }, {.base = TimeBase::Real});
    engine().AdvanceRealTime(3600);
    StepFrames(1);
    EXPECT_EQ(realTicks, 1);
    // The missed ticks collapse into one, and the next falls on the original grid at 3601 s. The
    // clock stood at 3600 s and one frame, so 60 further frames contain exactly that one tick.
    StepFrames(60);
    EXPECT_EQ(realTicks, 2);

    int everyFrame = 0;
    scheduler().Every(0, [&](int64_t) { ++everyFrame; });
    StepFrames(3);
    EXPECT_EQ(everyFrame, 3);
}

TEST_F(SchedulerTest, EachTimeBaseFollowsItsClock) {
    struct Case {
        const char* what;
        float timeScale;
        double realAway;
        Calls fired;
    };
    const Case cases[] = {
        {"running", 1.0f, 0, {"Game", "Unscaled", "Real"}},
        {"paused game", 0.0f, 0, {"Unscaled", "Real"}},
        {"away, no frames", 1.0f, 2.0, {"Real"}},
    };
    for (const Case& c : cases) {
        // Each case gets an engine of its own, so its clocks start anew and timers the last case
        // left pending, such as the game timer of the paused one, are not stepped again.
        engine::Engine fresh;
        fresh.scenes().CreateEmptyScene("T");
        for (TimeBase base : {TimeBase::Game, TimeBase::Unscaled, TimeBase::Real})
            Scheduler::Get().After(1.0, Record(engine::ToString(base)), {.base = base});
        fresh.time().timeScale = c.timeScale;
        if (c.realAway > 0) {
            // Moves only the real clock on by 2 s. The single frame after it adds 1/60 s to the
            // others, far from the 1 s the timers wait.
            fresh.AdvanceRealTime(c.realAway);
            fresh.StepFrames(1);
        } else {
            fresh.StepFrames(61);
        }
        EXPECT_EQ(Take(), c.fired) << c.what;
    }
}

TEST_F(SchedulerTest, OwnedItemsEndWithTheirOwnerNotWithItsDeactivation) {
    GameObject& owner = GameObject::Create("owner");
    const TimerOptions owned{.owner = &owner};
    int ticks = 0, stream = 0, once = 0;
    Subscription repeating = scheduler().Every(
        0.1, [&](int64_t) { ++ticks; }, owned);
    scheduler().EveryFrame([&] { ++stream; }, owned);
    scheduler().After(
        1.0, [&] { ++once; }, owned);
    owner.SetActive(false);
    // 12 frames are 0.2 s, so a 0.1 s period gives two ticks although the owner is inactive;
    // without the onlyWhileActive option an owner bounds only the lifetime.
    StepFrames(12);
    EXPECT_EQ(ticks, 2) << "deactivation stopped the timer";
    EXPECT_EQ(stream, 12);

    engine::Destroy(&owner);
    StepFrames(120);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(stream, 12);
    EXPECT_EQ(once, 0) << "the one-shot outlived its owner";
    EXPECT_TRUE(repeating.IsDisposed());
    EXPECT_EQ(scheduler().PendingCount(), 0u);

    // An owner that is already gone drops the timer at once.
    EXPECT_TRUE(scheduler()
                    .After(
                        1.0, [] {}, owned)
                    .IsDisposed());
}

TEST_F(SchedulerTest, ADestroyedOwnerFreesWhatALongTimerCapturedSoon) {
    GameObject& owner = GameObject::Create("owner");
    auto token = std::make_shared<int>(0);
    Subscription timer = scheduler().After(1000.0, [token] { ++*token; }, {.owner = &owner});
    engine::Destroy(&owner);
    StepFrames(40);
    EXPECT_TRUE(timer.IsDisposed());
    // One reference is the test's own and a second sits in the callback, so a count of 1 proves
    // that the callback itself was destroyed, about 0.67 s in rather than when the 1000 s are
    // over.
    EXPECT_EQ(token.use_count(), 1) << "the callback of a dropped timer is still held";
}

TEST_F(SchedulerTest, OnlyWhileActiveSkipsTicksAndDefersOneShotsWhileTheOwnerIsInactive) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& owner = GameObject::Create("owner", &parent.transform());
    const TimerOptions options{.owner = &owner, .onlyWhileActive = true};
    scheduler().Every(1.0, RecordTicks("tick"), options);
    scheduler().After(1.5, Record("once"), options);
    int stream = 0;
    scheduler().EveryFrame([&] { ++stream; }, options);
    StepFrames(60);
    EXPECT_EQ(Take(), (Calls{"tick0"}));
    parent.SetActive(false);  // inactive in the hierarchy
    // Frames 61 to 180: the one-shot falls due in frame 90 and is held back, while ticks 1 and 2,
    // due in frames 120 and 180, are dropped but counted. That is why frame 181 runs the one-shot
    // and frame 240 delivers tick 3.
    StepFrames(120);
    EXPECT_EQ(Take(), Calls{}) << "ran while the owner was inactive";
    EXPECT_EQ(stream, 60);
    parent.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Take(), (Calls{"once"})) << "the one-shot due meanwhile runs once the owner is back";
    StepFrames(59);
    EXPECT_EQ(Take(), (Calls{"tick3"})) << "skipped ticks still count";
    EXPECT_EQ(stream, 120);
}

TEST_F(SchedulerTest, DisposingStopsAnItemAlsoFromInsideItsOwnCallback) {
    Subscription self;
    int ticks = 0;
    // The callback refers to the variable, so by the first tick it sees the handle returned here.
    // Disposing on tick 1 leaves two ticks, where 31 frames would otherwise give five.
    self = scheduler().Every(0.1, [&](int64_t tick) {
        ++ticks;
        if (tick == 1) self.Dispose();
    });
    Subscription copy = scheduler().EveryFrame(Record("stream"));
    Subscription alias = copy;
    StepFrames(1);
    alias.Dispose();
    alias.Dispose();
    StepFrames(30);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(self.IsDisposed());
    EXPECT_TRUE(copy.IsDisposed()) << "copies of a handle do not share one state";
    EXPECT_EQ(Take(), (Calls{"stream"}));
    EXPECT_EQ(scheduler().PendingCount(), 0u);
}

// Streams leave their list in a batch after a pass: until then a disposed entry, or one whose
// slot a new stream took meanwhile, must not run, and the rest keep subscription order.
TEST_F(SchedulerTest, StreamsDisposedDuringAPassNeverRunAgainAndTheRestKeepTheirOrder) {
    Subscription self, later, lateVictim, reused;
    bool once = false;
    self = scheduler().EveryFrame([&] {
        calls.push_back("self");
        self.Dispose();
    });
    scheduler().EveryFrame([&] {
        calls.push_back("b");
        if (std::exchange(once, true)) return;
        later.Dispose();                                    // further on in this pass
        reused = scheduler().EveryFrame(Record("reused"));  // takes a freed slot
    });
    later = scheduler().EveryFrame(Record("later"));
    lateVictim = scheduler().EveryFrame(Record("victim"));
    scheduler().EveryLateFrame([&] {
        calls.push_back("late");
        lateVictim.Dispose();  // from the other pass
    });
    StepFrames(1);
    // In the first frame b disposes a stream whose turn is still to come, so it is skipped, and
    // the one b adds waits for the next frame. The victim runs before the late pass disposes it,
    // so it appears here once and not again.
    EXPECT_EQ(Take(), (Calls{"self", "b", "victim", "late"}));
    StepFrames(2);
    EXPECT_EQ(Take(), (Calls{"b", "reused", "late", "b", "reused", "late"}));
    EXPECT_TRUE(self.IsDisposed());
    EXPECT_TRUE(later.IsDisposed());
    EXPECT_FALSE(reused.IsDisposed());
    EXPECT_EQ(scheduler().PendingCount(), 3u);
}

TEST_F(SchedulerTest, AnOldHandleNeverReachesTheItemThatTakesItsPlaceAndFarTimersKeepTheirOrder) {
    // Thousands cancelled long before they are due, near and far ahead, among the live ones.
    std::vector<Subscription> cancelled;
    // Odd ones are due after 0.5 s, even ones 20 s to 3018 s ahead, so cancelled entries lie
    // before, among and behind the live timers.
    for (int i = 0; i < 3000; ++i)
        cancelled.push_back(scheduler().After(i % 2 ? 0.5 : 20.0 + i, Record("cancelled")));
    scheduler().After(30.0, Record("far b"));
    scheduler().After(25.0, Record("far a"));
    scheduler().After(1.0, Record("near"));
    for (const Subscription& s : cancelled)
        s.Dispose();
    Subscription reused = scheduler().After(2.0, Record("reused"));  // in the place of a cancelled one
    for (const Subscription& s : cancelled) {
        s.Dispose();
        ASSERT_TRUE(s.IsDisposed());
    }
    EXPECT_FALSE(reused.IsDisposed()) << "an old handle stopped the item that took its place";
    EXPECT_EQ(scheduler().PendingCount(), 4u);
    StepSeconds(31);
    EXPECT_EQ(Take(), (Calls{"near", "reused", "far a", "far b"}));
    EXPECT_EQ(scheduler().PendingCount(), 0u);
}

TEST_F(SchedulerTest, AnExceptionInACallbackIsReportedAndTheFrameGoesOn) {
    std::vector<std::string> reported;
    engine().SetExceptionReporter([&](const std::string& where, const std::exception& e) {
        reported.push_back(where + ": " + e.what());
    });
    int ticks = 0;
    scheduler().Every(0.1, [&](int64_t) {
        ++ticks;
        throw std::runtime_error("tick failed");
    });
    scheduler().After(0.1, Record("after"));
    bool thrown = false;
    scheduler().EveryFrame([&] {
        // The stream throws only in the first frame, and the recording stream behind it still has
        // to run in all 12, including that one.
        if (!std::exchange(thrown, true)) throw std::logic_error("stream failed");
    });
    scheduler().EveryFrame(Record("stream"));
    StepFrames(12);
    EXPECT_EQ(ticks, 2) << "a throwing repeating timer stopped";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "after"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stream"), 12);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.front(), "every frame: stream failed");
    ExpectError("exception in every frame: stream failed");
    ExpectError("exception in timer: tick failed");
}

}  // namespace
