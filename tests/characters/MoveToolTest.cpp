/*
 * Drives a MoveTool through simulated time and checks where its object stands before and after the
 * delay. A test gives the tool a target, a delay and a callback, steps the clock, then reads the
 * transform and the times the callback stored. Both the slow path (MoveTo) and the instant one
 * (Waitting) are covered.
 */
#include <gtest/gtest.h>

#include <vector>

#include "characters/MoveTool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

class MoveToolTest : public testing_support::EngineTest {
  protected:
    std::function<void()> Note() {
        return [this] { done.push_back(engine::Time::GameTime() - start); };
    }
    MoveTool& tool = engine::GameObject::Create("mover").AddComponent<MoveTool>();
    std::vector<double> done;
    double start = engine::Time::GameTime();
};

TEST_F(MoveToolTest, MovesAndTurnsAfterItsDelayAndCallsBackWhenBothAreThere) {
    const size_t idle = engine::Scheduler::Get().PendingCount();
    // 2 units at 1 per second, and from 31 to 270 degrees (-90: 121 the shorter way) at 90 per second.
    tool.transform().SetLocalEulerAngles(Vector3(0, 31, 0));
    tool.MoveTo(Vector3(0, 0, 2), Vector3(0, 270, 0), 1, 90, 0.5f, Note());
    // After 2 s the turn is over (0.5 s delay + 121 / 90 = 1.34 s, so at about 1.84 s), but the
    // walk lasts until 0.5 + 2 / 1 = 2.5 s. The callback must wait for the slower of the two.
    StepSeconds(2);
    EXPECT_TRUE(done.empty());
    EXPECT_NEAR(tool.transform().localEulerAngles().y, 270, 0.01) << "turned the short way within 1.4 s";
    StepSeconds(2);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_NEAR(done[0], 2.5, 0.05);
    EXPECT_EQ(tool.transform().localPosition(), Vector3(0, 0, 2));
    EXPECT_EQ(engine::Scheduler::Get().PendingCount(), idle) << "nothing steps once it is there";
}

TEST_F(MoveToolTest, WaitingPlacesTheObjectAtOnceWhenTheDelayIsOver) {
    tool.Waitting(Vector3(3, 0, 1), Vector3(0, 90, 0), 1, Note());
    StepSeconds(0.9);
    EXPECT_EQ(tool.transform().position(), Vector3(0, 0, 0));
    StepSeconds(0.3);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(tool.transform().position(), Vector3(3, 0, 1));
    EXPECT_NEAR(tool.transform().eulerAngles().y, 90, 0.01);
}

}  // namespace
