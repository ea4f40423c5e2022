#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavWorld.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Subscription.h"

namespace nav_test {
namespace {

using engine::Subscription;
using engine::math::HorizontalDistance;

int64_t Frame() {
    return engine::Time::FrameCount();
}

// A walk from the entrance to room A, watched three ways: the report comes once, in the frame
// after the step that made the test true (the game's arrival test, made after every frame,
// would pass in that frame's late update), and the handle then reads as done.
TEST(NavMeshWatch, ToldOnceInTheFrameAfterTheStepThatMadeItTrue) {
    struct Case {
        const char* what;
        bool within;
        float distance;
    };
    for (const Case c : {Case{"within 0.15 of the target", true, 0.15f},
                         Case{"within 2 of the target", true, 2}, Case{"3 from the start", false, 3}}) {
        NavWorld world;
        const Vector3 start = world.Point("Entrance");
        const Vector3 target = world.Point("RoomA");
        NavMeshAgent& agent = world.Walker(start);
        ASSERT_TRUE(agent.SetDestination(target));
        std::vector<int64_t> told;
        auto tell = [&] { told.push_back(Frame()); };
        const Subscription watch = c.within ? agent.WatchWithin(target, c.distance, tell)
                                            : agent.WatchBeyond(start, c.distance, tell);
        int64_t trueAfter = -1;
        for (int i = 0; i < 60 * 30 && trueAfter < 0; ++i) {
            world.engine().Step();
            EXPECT_TRUE(told.empty()) << c.what << ": told before it was true";
            const Vector3 here = agent.transform().position();
            if (c.within ? HorizontalDistance(here, target) <= c.distance
                         : HorizontalDistance(start, here) >= c.distance)
                trueAfter = Frame();
        }
        ASSERT_GT(trueAfter, 0) << c.what;
        world.engine().StepFrames(120);
        ASSERT_EQ(told.size(), 1u) << c.what;
        EXPECT_EQ(told[0], trueAfter + 1) << c.what;
        EXPECT_TRUE(watch.IsDisposed()) << c.what;
    }
}

// A watch true from the start, then replaced, disposed, or outlived by its object's life (a
// pooled object's return): never told. Kept, it is told in the next frame.
TEST(NavMeshWatch, NeverToldOnceReplacedDisposedOrOfAnEndedLife) {
    struct Case {
        const char* what;
        void (*after)(NavMeshAgent& agent, Subscription& watch, bool& replacementTold);
        int told;
    };
    const Case cases[] = {
        {"kept", [](NavMeshAgent&, Subscription&, bool&) {}, 1},
        {"replaced",
         [](NavMeshAgent& agent, Subscription&, bool& replacementTold) {
             (void)agent.WatchWithin({100, 0, 100}, 0.5f, [&] { replacementTold = true; });
         },
         0},
        {"disposed", [](NavMeshAgent&, Subscription& watch, bool&) { watch.Dispose(); }, 0},
        {"of an ended life",
         [](NavMeshAgent& agent, Subscription&, bool&) { agent.gameObject().BeginNewLife(); }, 0},
    };
    for (const Case& c : cases) {
        NavWorld world;
        const Vector3 at = world.Point("Entrance");
        NavMeshAgent& agent = world.Walker(at);
        int told = 0;
        bool replacementTold = false;
        Subscription watch = agent.WatchWithin(at, 0.5f, [&] { ++told; });
        c.after(agent, watch, replacementTold);
        world.engine().StepFrames(30);
        EXPECT_EQ(told, c.told) << c.what;
        EXPECT_FALSE(replacementTold) << c.what;
        EXPECT_TRUE(watch.IsDisposed()) << c.what;
    }
}

// Moves that are not steps: an agent without a destination (which does not step) carried into
// reach, a walker warped there, and a walker whose test is changed to where it stands. Each is
// told in the next frame; a watch set in a report's callback waits for the next frame too.
TEST(NavMeshWatch, MovesBesideTheStepAndChangedTestsAreToldInTheNextFrame) {
    NavWorld world;
    const Vector3 target = world.Point("RoomA");
    NavMeshAgent& idle = world.Walker(world.Point("Entrance"));
    NavMeshAgent& warped = world.Walker(world.Point("Entrance") + Vector3(1, 0, 0));
    NavMeshAgent& changed = world.Walker(world.Point("Entrance") + Vector3(-1, 0, 0));
    ASSERT_TRUE(warped.SetDestination(target));
    ASSERT_TRUE(changed.SetDestination(target));
    std::vector<std::string> told;
    (void)idle.WatchWithin(target, 0.5f, [&] {
        told.push_back("idle " + std::to_string(Frame()));
        (void)idle.WatchWithin(target, 0.5f, [&] { told.push_back("again " + std::to_string(Frame())); });
    });
    (void)warped.WatchWithin(target, 0.5f, [&] { told.push_back("warped " + std::to_string(Frame())); });
    (void)changed.WatchWithin(target, 0.5f, [&] { told.push_back("changed " + std::to_string(Frame())); });
    world.engine().StepFrames(10);
    ASSERT_TRUE(told.empty());

    const int64_t next = Frame() + 1;
    idle.transform().SetPosition(target);
    ASSERT_TRUE(warped.Warp(target));
    changed.ChangeWatch(changed.transform().position(), 0.5f, true);
    world.engine().Step();
    // In the order the watches were set.
    EXPECT_EQ(told,
              (std::vector<std::string>{"idle " + std::to_string(next), "warped " + std::to_string(next),
                                        "changed " + std::to_string(next)}));
    world.engine().Step();
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told[3], "again " + std::to_string(next + 1));
}

// A test changed in a late update, after the report pass and before the step: the step looks at
// the new test (the steps before had walked far inside the old one's reach margin), and the report
// comes in the next frame.
TEST(NavMeshWatch, ATestChangedInALateUpdateIsLookedAtInThatFramesStep) {
    NavWorld world;
    NavMeshAgent& agent = world.Walker(world.Point("Entrance"));
    ASSERT_TRUE(agent.SetDestination(world.Point("RoomA")));
    std::vector<int64_t> told;
    (void)agent.WatchWithin(world.Point("RoomA"), 0.5f, [&] { told.push_back(Frame()); });
    world.engine().StepFrames(20);
    int64_t changedIn = -1;
    auto once = std::make_shared<Subscription>();
    *once = engine::Scheduler::Get().EveryLateFrame([&, once] {
        once->Dispose();
        changedIn = Frame();
        agent.ChangeWatch(agent.transform().position(), 0.5f, true);
    });
    world.engine().StepFrames(3);
    ASSERT_GT(changedIn, 0);
    EXPECT_EQ(told, std::vector<int64_t>{changedIn + 1});
}

}  // namespace
}  // namespace nav_test
