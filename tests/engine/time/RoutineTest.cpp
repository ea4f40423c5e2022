/*
 * Checks coroutines run by the scheduler: when each kind of wait resumes, and that the coroutine
 * frame is destroyed on completion, disposal, loss of the owner or an exception. The routines
 * write to a call list, and a probe held in the coroutine frame adds a line when that frame goes.
 * Entries tagged with the frame number pin down the exact moment of resumption.
 */
#include "engine/time/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Routine;
using engine::Scheduler;
using engine::Subscription;
using Calls = std::vector<std::string>;

std::string At(const char* what) {
    return std::string(what) + "@" + std::to_string(engine::Time::FrameCount());
}

// Notes when the coroutine frame holding it is destroyed.
struct FrameProbe {
    Calls* calls;
    ~FrameProbe() { calls->push_back("frame destroyed"); }
};

Routine EveryWait(Calls* calls, const bool* flag) {
    FrameProbe probe{calls};
    calls->push_back(At("start"));
    co_await engine::NextFrame{};
    calls->push_back(At("next"));
    // Resumed at frame 1, so three frames lead to frame 4, and the one-second wait after it to
    // frame 64.
    co_await engine::WaitFrames{3};
    calls->push_back(At("frames"));
    co_await engine::WaitSeconds{1.0};
    calls->push_back(At("seconds"));
    co_await engine::WaitUntil{[flag] { return *flag; }};
    calls->push_back(At("until"));
    // A condition that already holds costs no frame: "until" and "ready" carry the same number.
    co_await engine::WaitUntil{[] { return true; }};
    calls->push_back(At("ready"));
    // With game time stopped, just a wait on real time can still end; 0.5 s takes it from frame 75
    // to 105.
    engine::Engine::Current().time().timeScale = 0;
    co_await engine::WaitRealSeconds{0.5};
    calls->push_back(At("real"));
}

Routine WaitForever(Calls* calls, double seconds) {
    FrameProbe probe{calls};
    co_await engine::WaitSeconds{seconds};
    calls->push_back("woke");
}

// Takes a pointer because the subscription is assigned after StartRoutine returns, while the body
// runs to its first wait before that. Hence the wait before self is used.
Routine StopsItself(Calls* calls, const Subscription* self) {
    FrameProbe probe{calls};
    co_await engine::NextFrame{};
    self->Dispose();
    // The body is still running when it disposes itself; this wait is where it stops for good.
    co_await engine::NextFrame{};
    calls->push_back("went on after its own stop");
}

Routine Fails(Calls* calls) {
    FrameProbe probe{calls};
    co_await engine::NextFrame{};
    throw std::runtime_error("routine failed");
}

Routine Counts(int* frames) {
    for (;;) {
        ++*frames;
        co_await engine::NextFrame{};
    }
}

// Routines still waiting note their end when the engine goes, so the list outlives it.
struct CallList {
    Calls calls;
};

// Bases are destroyed in reverse order, so CallList has to stay first in the list to outlive the
// engine fixture.
class RoutineTest : protected CallList, public testing_support::EngineTest {};

TEST_F(RoutineTest, RunsAtOnceAndResumesWhenEachWaitEnds) {
    bool flag = false;
    Subscription run = Scheduler::Get().StartRoutine(EveryWait(&calls, &flag));
    EXPECT_EQ(calls, (Calls{"start@0"}));
    StepFrames(74);
    EXPECT_EQ(calls, (Calls{"start@0", "next@1", "frames@4", "seconds@64"}));
    // The routine has been waiting on this since frame 64, and sees it in the next step, at frame
    // 75.
    flag = true;
    StepFrames(1);
    StepFrames(30);  // the game clock is stopped now; real time goes on
    EXPECT_EQ(calls, (Calls{"start@0", "next@1", "frames@4", "seconds@64", "until@75", "ready@75", "real@105",
                            "frame destroyed"}));
    EXPECT_TRUE(run.IsDisposed());
}

TEST_F(RoutineTest, StoppingOrLosingTheOwnerDestroysTheFrame) {
    Subscription stopped = Scheduler::Get().StartRoutine(WaitForever(&calls, 100));
    stopped.Dispose();
    EXPECT_EQ(calls, (Calls{"frame destroyed"})) << "Dispose left the frame alive";

    calls.clear();
    Subscription self;
    self = Scheduler::Get().StartRoutine(StopsItself(&calls, &self));
    StepFrames(3);
    EXPECT_EQ(calls, (Calls{"frame destroyed"}));

    calls.clear();
    GameObject& owner = GameObject::Create("owner");
    Scheduler::Get().StartRoutine(WaitForever(&calls, 1000), {.owner = &owner});
    engine::Destroy(&owner);
    StepFrames(40);
    EXPECT_EQ(calls, (Calls{"frame destroyed"})) << "the routine outlived its owner";
    EXPECT_EQ(Scheduler::Get().PendingCount(), 0u);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsReported) {
    int frames = 0;
    Scheduler::Get().StartRoutine(Counts(&frames));
    Subscription failing = Scheduler::Get().StartRoutine(Fails(&calls));
    StepFrames(3);
    EXPECT_EQ(calls, (Calls{"frame destroyed"}));
    EXPECT_TRUE(failing.IsDisposed());
    ExpectError("routine failed");
    // One count from the immediate start plus one for each of the three frames, so the other
    // routine's exception cost this one nothing.
    EXPECT_EQ(frames, 4);
}

}  // namespace
