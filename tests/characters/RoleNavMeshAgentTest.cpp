#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "characters/CharacterFixture.h"
#include "core/CSUtils.h"
#include "core/PoolMgr.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"

namespace {

using engine::Vector3;

// A character standing in the open lobby of the navigation test scene.
class RoleNavMeshAgentTest : public CharacterTest {
  protected:
    struct Report {
        bool arrived;
        double at;
        float distance;
    };

    RoleNavMeshAgentTest() {
        engine::NavMesh::RegisterComponentTypes();
        engine().Service<engine::Assets>();
        EXPECT_TRUE(engine().scenes().LoadScene("NavTest"));
        role = &Place(1, kStart);
    }
    RoleBase& Place(int32_t id, const Vector3& at) {
        RoleBase& placed = Spawn(id);
        placed.transform().SetPosition(at);
        placed.GetNavMeshAgent()->SetRoleNavMeshAgent();
        return placed;
    }
    RoleNavMeshAgent& Agent() { return *role->GetNavMeshAgent(); }
    // Moves through the brain; every report is kept with its time and distance to the target.
    void Move(const Vector3& target, float arriveDistance, bool isTurn = false, Vector3 facing = {0, 0, 1}) {
        role->GetRoleAI()->Move(
            target, facing,
            [this, target](bool arrived) {
                reports.push_back({arrived, engine::Time::GameTime() - start,
                                   CSUtils::NavMeshDistance(role->transform().position(), target)});
            },
            isTurn, arriveDistance);
    }
    bool Moving() { return Agent().RootState()->IsCurrentState<RoleNavMeshAgent_MovingState>(); }
    bool Idle() { return Agent().RootState()->IsCurrentState<RoleNavMeshAgent_IdleState>(); }

    static constexpr Vector3 kStart{0, 0, -10};
    RoleBase* role = nullptr;
    std::vector<Report> reports;
    double start = engine::Time::GameTime();
};

TEST_F(RoleNavMeshAgentTest, AWalkReportsArrivalOnceWithinItsDistanceThenIdles) {
    struct Case {
        float arriveDistance;
        float reach;
    };
    for (const Case c : {Case{-1, 0.15f}, Case{0, 0.15f}, Case{1.3f, 1.3f}}) {
        reports.clear();
        role->transform().SetPosition(kStart);
        const Vector3 target{0, 0, -4};
        Move(target, c.arriveDistance);
        StepSeconds(6);
        ASSERT_EQ(reports.size(), 1u) << "arrive distance " << c.arriveDistance;
        EXPECT_TRUE(reports[0].arrived);
        EXPECT_LE(reports[0].distance, c.reach);
        EXPECT_GT(reports[0].distance, c.reach - 0.2f) << "reported at the first frame within reach";
        EXPECT_TRUE(Idle());
        EXPECT_TRUE(Agent().NavMeshAgent()->isStopped());
    }
}

// A target the agent cannot reach (the island off the lobby, a spot off the floor) ends the walk
// where the agent's path ends, once and not arrived; a target just off the floor's edge that is
// still within reach of the path's end is arrived at, and so is one the path counts as reached
// though its end is farther from it than the arrival distance.
TEST_F(RoleNavMeshAgentTest, AWalkToWhereTheAgentCannotGetEndsWhereItsPathEnds) {
    struct Case {
        const char* what;
        Vector3 target;
        float arriveDistance;
        bool arrived;
    };
    const Case cases[] = {
        {"the island", {42, 0, 2}, -1, false},
        {"off the floor", {0, 0, -25}, -1, false},
        {"off the floor, the walk on at 6", {0, 0, -35}, 6, false},
        {"just past the edge, within reach", {29.95f, 0, -10}, 0.3f, true},
        {"just past the edge, out of the default reach", {30.08f, 0, -10}, -1, true},
    };
    for (const Case& c : cases) {
        reports.clear();
        role->transform().SetPosition(kStart);
        StepFrames(1);
        Move(c.target, c.arriveDistance);
        StepSeconds(25);
        ASSERT_EQ(reports.size(), 1u) << c.what << ": the walk never ended";
        EXPECT_EQ(reports[0].arrived, c.arrived) << c.what;
        if (!c.arrived) {
            EXPECT_TRUE(Idle()) << c.what;
        }
    }
}

TEST_F(RoleNavMeshAgentTest, TurningNinetyDegreesTakesSixTenthsOfASecond) {
    role->transform().SetRotation(engine::math::LookRotation(Vector3(0, 0, 1)));
    Move(kStart, -1, true, Vector3(1, 0, 0));
    StepSeconds(2);
    ASSERT_EQ(reports.size(), 1u);
    // Two frames for the deferred Enter and the first check, then 90 degrees at 150 per second.
    EXPECT_NEAR(reports[0].at, 0.6, 0.06);
    const Vector3 forward = role->transform().rotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1, 1e-3);
}

TEST_F(RoleNavMeshAgentTest, StoppingOrReplacingAWalk) {
    Move({0, 0, 4}, -1);
    StepSeconds(1);
    Agent().StopMove();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].arrived) << "an interrupted walk far from its target";
    StepFrames(2);
    const Vector3 halted = role->transform().position();
    StepSeconds(1);
    EXPECT_EQ(role->transform().position(), halted);

    // A new move while moving replaces the callback without running the old one.
    reports.clear();
    bool oldTold = false;
    role->GetRoleAI()->Move(
        {0, 0, 4}, {0, 0, 1}, [&](bool) { oldTold = true; }, false, -1);
    StepFrames(3);
    Move(halted + Vector3(0, 0, -1), -1);
    StepSeconds(3);
    EXPECT_FALSE(oldTold);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].arrived);
}

// A move given during a frame's update while another runs is entered in the next frame; the
// running arrival test takes the new target and distance at once, and passes in that frame when
// the character already stands there.
TEST_F(RoleNavMeshAgentTest, AMoveGivenWhileWalkingIsTestedFromTheFrameItIsGiven) {
    Move({0, 0, 4}, -1);
    StepSeconds(1);
    ASSERT_TRUE(Moving());
    ASSERT_TRUE(reports.empty());
    int64_t given = -1;
    engine::Scheduler::Get().NextFrame([&] {
        given = engine::Time::FrameCount();
        Move(role->transform().position(), -1);
    });
    StepFrames(1);
    ASSERT_EQ(given, engine::Time::FrameCount());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].arrived);
    StepFrames(2);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(RoleNavMeshAgentTest, ArrivalDistanceSixReportsAndWalksOn) {
    const Vector3 target{0, 0, 4};
    Move(target, 6);
    StepSeconds(10);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].arrived);
    EXPECT_NEAR(reports[0].distance, 6, 0.1);
    EXPECT_TRUE(Moving()) << "the machine stays moving";
    EXPECT_LE(CSUtils::NavMeshDistance(role->transform().position(), target), 0.05f)
        << "it walked on to the target";
}

TEST_F(RoleNavMeshAgentTest, DistanceLimitsAndAStopBeforeAnyMove) {
    Agent().StopMove();
    EXPECT_TRUE(Idle());

    // A limit of exactly 0 takes the normal walk, whose test then passes at once.
    Agent().Move(
        {0, 0, 4}, {0, 0, 1},
        [this](bool arrived) {
            reports.push_back({arrived, engine::Time::GameTime() - start, 0});
        },
        false, -1, 0);
    StepFrames(3);
    ASSERT_EQ(reports.size(), 1u);

    // A limit above 0 stops once that horizontal distance from the start is covered.
    reports.clear();
    const Vector3 from = role->transform().position();
    role->GetRoleAI()->MoveDistanceFinish(
        {0, 0, 4}, {0, 0, 1},
        [this](bool arrived) {
            reports.push_back({arrived, 0, 0});
        },
        2);
    StepSeconds(4);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(CSUtils::NavMeshDistance(from, role->transform().position()), 2, 0.1);
}

TEST_F(RoleNavMeshAgentTest, AWalkOfOneLifeIsNeverReportedInTheNext) {
    Move({0, 0, 4}, -1);
    StepSeconds(1);
    role->Recycle();
    RoleBase& again = Place(2, kStart);
    ASSERT_EQ(&again, role);
    again.GetNavMeshAgent()->StopMove();
    StepSeconds(6);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
