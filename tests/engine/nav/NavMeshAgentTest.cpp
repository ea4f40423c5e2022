#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/nav/NavWorld.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace nav_test {
namespace {

using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::math::HorizontalDistance;

bool InRect(const Vector3& p, float x0, float x1, float z0, float z1) {
    return p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1;
}

TEST(NavMeshAgent, SceneAgentsCarryTheirSettings) {
    NavWorld world;
    auto* nurse = world.Find("Agents/Nurse").GetComponent<NavMeshAgent>();
    auto* car = world.Find("Agents/Car").GetComponent<NavMeshAgent>();
    ASSERT_TRUE(nurse && car);
    EXPECT_FLOAT_EQ(nurse->speed(), 2);
    EXPECT_FLOAT_EQ(nurse->acceleration(), 20);
    EXPECT_FLOAT_EQ(nurse->angularSpeed(), 800);
    EXPECT_FLOAT_EQ(nurse->radius(), 0.02f);
    EXPECT_EQ(nurse->areaMask(), world.AllBut("Not Walkable"));
    EXPECT_EQ(nurse->obstacleAvoidanceType(), engine::ObstacleAvoidanceType::NoObstacleAvoidance);
    EXPECT_EQ(car->agentTypeID(), world.mesh().GetAgentTypeIDFromName("car"));
    EXPECT_EQ(car->areaMask(), (1 << world.Area("road")) | (1 << world.Area("parking")));
    EXPECT_TRUE(nurse->isOnNavMesh());
    EXPECT_TRUE(car->isOnNavMesh());
}

// The game's walking (2 units/s, acceleration 20) and driving (8, 40) speeds at several frame rates:
// the arrival test at 0.15 is met in about the time the path takes, and the agent then stays put.
TEST(NavMeshAgent, ArrivesWithinReachAtEverySpeedAndFrameRate) {
    struct Speed {
        float speed, acceleration;
    };
    for (const Speed s : {Speed{2, 20}, Speed{8, 40}}) {
        for (const double fps : {10.0, 30.0, 60.0, 144.0}) {
            NavWorld world(1.0 / fps);
            const Vector3 target = world.Point("RoomA");
            NavMeshAgent& agent = world.Walker(world.Point("Entrance"), s.speed, s.acceleration);
            NavMeshPath path;
            ASSERT_TRUE(agent.CalculatePath(target, path));
            const double seconds = world.WalkTo(agent, target);
            const std::string what =
                "speed " + std::to_string(s.speed) + " at " + std::to_string(fps) + " fps";
            ASSERT_GT(seconds, 0) << what;
            EXPECT_LT(seconds, path.Length() / s.speed + 0.5) << what;
            const Vector3 stoppedAt = agent.transform().position();
            world.engine().StepFrames(30);
            EXPECT_EQ(agent.transform().position(), stoppedAt) << what;
            EXPECT_LE(HorizontalDistance(stoppedAt, target), 0.15f) << what;

            // Not stopped, it comes to rest exactly on the target, facing the way it walked in.
            agent.isStopped(false);
            world.WalkOut(agent);
            EXPECT_LT(HorizontalDistance(agent.transform().position(), target), 1e-3f) << what;
            EXPECT_FLOAT_EQ(agent.remainingDistance(), 0) << what;
            EXPECT_GT(agent.transform().forward().z, 0.9f) << what;
        }
    }
}

// Most steps of a walk end short of the next corner and take a shorter way than the full step
// (placing, the walk over the corners, the end, the turn, the exact reach test). An agent whose
// every step takes the full way, as its parent's pose changes before each frame, walks bit for bit
// as one beside it under a parent left alone, and its reach watch is told in the same frame; also
// when both are sent elsewhere or slowed down halfway (the short way keeps its own copy of the
// next corner and of the speeds).
TEST(NavMeshAgent, StepsInsideASegmentWalkAsFullSteps) {
    struct Case {
        const char* what;
        bool autoBraking;
        float stoppingDistance, speed, acceleration;
        bool redirected = false;
        float slowedTo = 0;
    };
    for (const Case c : {Case{"braking", true, 0, 2, 20}, Case{"not braking", false, 0, 2, 20},
                         Case{"stopping short, fast", true, 0.5f, 4, 50},
                         Case{"sent elsewhere halfway", true, 0, 2, 20, true},
                         Case{"slowed down halfway", false, 0.25f, 3, 20, false, 1.5f}}) {
        NavWorld world;
        engine::Transform& still = engine::GameObject::Create("still").transform();
        engine::Transform& shaken = engine::GameObject::Create("shaken").transform();
        const Vector3 target = world.Point("RoomB");
        NavMeshAgent* agents[2] = {};
        int64_t told[2] = {-1, -1};
        for (int k = 0; k < 2; ++k) {
            NavMeshAgent& agent = world.Walker(world.Point("Entrance"), c.speed, c.acceleration);
            agent.transform().SetParent(k == 0 ? &still : &shaken);
            agent.autoBraking(c.autoBraking);
            agent.stoppingDistance(c.stoppingDistance);
            ASSERT_TRUE(agent.SetDestination(target)) << c.what;
            (void)agent.WatchWithin(target, 1.0f, [&told, k] { told[k] = engine::Time::FrameCount(); });
            agents[k] = &agent;
        }
        for (int frame = 0; frame < 60 * 25; ++frame) {
            shaken.SetLocalScale(Vector3(2));
            shaken.SetLocalScale(Vector3(1));
            for (NavMeshAgent* agent : agents) {
                if (frame != 150) break;
                if (c.redirected) {
                    EXPECT_TRUE(agent->SetDestination(world.Point("RoomA"))) << c.what;
                }
                if (c.slowedTo > 0) agent->speed(c.slowedTo);
            }
            world.engine().Step();
            const engine::Transform& a = agents[0]->transform();
            const engine::Transform& b = agents[1]->transform();
            ASSERT_EQ(a.position(), b.position()) << c.what << ", frame " << frame;
            ASSERT_EQ(a.rotation(), b.rotation()) << c.what << ", frame " << frame;
            ASSERT_EQ(agents[0]->velocity(), agents[1]->velocity()) << c.what << ", frame " << frame;
        }
        EXPECT_EQ(told[0], told[1]) << c.what;
        if (c.redirected) continue;  // the watch was set for the first target
        EXPECT_GT(told[0], 0) << c.what;
        EXPECT_LT(HorizontalDistance(agents[0]->transform().position(), target), c.stoppingDistance + 1e-3f)
            << c.what;
    }
}

TEST(NavMeshAgent, PathPendingUntilTheStepThenRemainingDistanceShrinksToZero) {
    NavWorld world;
    NavMeshAgent& agent = world.Walker(world.Point("Entrance"));
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 0);
    ASSERT_TRUE(agent.SetDestination(world.Point("RoomA")));
    EXPECT_TRUE(agent.pathPending());
    EXPECT_TRUE(std::isinf(agent.remainingDistance()));
    EXPECT_EQ(agent.destination(), world.Point("RoomA"));

    NavMeshPath path;
    agent.CalculatePath(world.Point("RoomA"), path);
    world.engine().Step();
    EXPECT_FALSE(agent.pathPending());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(agent.hasPath());
    float last = agent.remainingDistance();
    EXPECT_NEAR(last, path.Length(), 0.05f);
    int frames = 0;
    while (agent.remainingDistance() > 0 && ++frames < 2000) {
        world.engine().Step();
        ASSERT_LT(agent.remainingDistance(), last);
        ASSERT_LE(glm::length(agent.velocity()), 2.0f + 1e-3f);
        last = agent.remainingDistance();
    }
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 0);
    world.engine().Step();
    EXPECT_EQ(agent.velocity(), Vector3(0));
}

TEST(NavMeshAgent, StopKeepsThePathAndResumeWalksOn) {
    NavWorld world;
    NavMeshAgent& agent = world.Walker(world.Point("Entrance"));
    agent.SetDestination(world.Point("RoomA"));
    world.engine().StepSeconds(2);
    const float left = agent.remainingDistance();
    agent.isStopped(true);
    EXPECT_EQ(agent.velocity(), Vector3(0));
    const Vector3 at = agent.transform().position();
    world.engine().StepSeconds(1);
    EXPECT_EQ(agent.transform().position(), at);
    EXPECT_FLOAT_EQ(agent.remainingDistance(), left);

    agent.isStopped(false);
    world.engine().StepSeconds(1);
    EXPECT_LT(agent.remainingDistance(), left - 1.5f);

    // A new destination while walking replaces the old one from where the agent stands.
    EXPECT_GT(world.WalkTo(agent, world.Point("ParkingPlace")), 0);
}

// The navigation step visits only agents with a destination: one whose walk was cleared by
// disabling, or whose neighbour in the step was destroyed, must still walk when sent again.
// A stopped agent leaves the step after one more frame; each change that gives it something to do
// again brings it back, and it does what an agent stepped all along would have done.
TEST(NavMeshAgent, StoppedAgentsLeaveTheStepAndComeBackWhenWoken) {
    struct Case {
        const char* what;
        std::function<void(NavWorld&, NavMeshAgent&)> wake;
        std::function<void(NavWorld&, NavMeshAgent&, const Vector3& stoppedAt)> check;
    };
    const auto pathFrom = [](NavMeshAgent& agent, const Vector3& target) {
        NavMeshPath path;
        agent.CalculatePath(target, path);
        return path.Length();
    };
    const Case cases[] = {
        {"resumed", [](NavWorld&, NavMeshAgent& a) { a.isStopped(false); },
         [](NavWorld& w, NavMeshAgent& a, const Vector3& at) {
             EXPECT_GT(HorizontalDistance(a.transform().position(), at), 0.0f);
             EXPECT_GT(w.WalkTo(a, w.Point("RoomA")), 0);
         }},
        {"sent elsewhere", [](NavWorld& w, NavMeshAgent& a) { a.SetDestination(w.Point("ParkingPlace")); },
         [&](NavWorld& w, NavMeshAgent& a, const Vector3& at) {
             EXPECT_FALSE(a.pathPending());
             EXPECT_NEAR(a.remainingDistance(), pathFrom(a, w.Point("ParkingPlace")), 1e-3f);
             EXPECT_EQ(a.transform().position(), at) << "still stopped";
         }},
        {"warped",
         [](NavWorld&, NavMeshAgent& a) {
             a.Warp({-18, 0, 10});
         },
         [&](NavWorld& w, NavMeshAgent& a, const Vector3&) {
             EXPECT_FALSE(a.pathPending());
             EXPECT_NEAR(a.remainingDistance(), pathFrom(a, w.Point("RoomA")), 1e-3f);
         }},
        {"given fewer areas",
         [](NavWorld& w, NavMeshAgent& a) { a.areaMask(w.AllBut("Not Walkable") & ~(1 << w.Area("road"))); },
         [](NavWorld&, NavMeshAgent& a, const Vector3&) {
             EXPECT_FALSE(a.pathPending());
             EXPECT_TRUE(a.hasPath());
         }},
        // Moved while resting, then resumed: planned again from where it was put, as a step made
        // after the move would have done.
        {"moved, then resumed",
         [](NavWorld&, NavMeshAgent& a) {
             a.transform().SetPosition({10, 0, -2});
             a.isStopped(false);
         },
         [&](NavWorld& w, NavMeshAgent& a, const Vector3&) {
             EXPECT_LT(HorizontalDistance(a.transform().position(), {10, 0, -2}), 0.1f);
             EXPECT_NEAR(a.remainingDistance(), pathFrom(a, w.Point("RoomA")), 1e-3f);
         }},
    };
    for (const Case& c : cases) {
        NavWorld world;
        NavMeshAgent& agent = world.Walker(world.Point("Entrance"));
        ASSERT_TRUE(agent.SetDestination(world.Point("RoomA")));
        world.engine().StepSeconds(1);
        agent.isStopped(true);
        world.engine().StepFrames(2);
        ASSERT_EQ(world.mesh().steppingCount(), 0u) << c.what << ": a stopped agent still steps";
        const Vector3 at = agent.transform().position();
        c.wake(world, agent);
        ASSERT_EQ(world.mesh().steppingCount(), 1u) << c.what << ": not woken";
        world.engine().Step();
        c.check(world, agent, at);
    }
}

// The step keeps its walking agents without a handle: every way a walking agent goes takes it out
// of the step first.
TEST(NavMeshAgent, AgentsWalkAgainAfterDisablingAndBesideDestroyedOnes) {
    struct Case {
        const char* what;
        void (*destroy)(NavMeshAgent&);
    };
    for (const Case c : {
             Case{"object destroyed at once",
                  [](NavMeshAgent& a) { engine::DestroyImmediate(&a.gameObject()); }},
             Case{"object destroyed at the frame's end",
                  [](NavMeshAgent& a) { engine::Destroy(&a.gameObject()); }},
             Case{"agent destroyed", [](NavMeshAgent& a) { engine::Destroy(&a); }},
         }) {
        NavWorld world;
        NavMeshAgent& first = world.Walker(world.Point("Entrance"));
        NavMeshAgent& second = world.Walker(world.Point("Entrance"));
        NavMeshAgent& doomed = world.Walker(world.Point("Entrance"));
        for (NavMeshAgent* agent : {&doomed, &second, &first})
            ASSERT_TRUE(agent->SetDestination(world.Point("RoomA"))) << c.what;
        world.engine().StepSeconds(0.5);
        c.destroy(doomed);
        EXPECT_EQ(world.mesh().steppingCount(), 2u) << c.what;

        second.SetEnabled(false);
        second.SetEnabled(true);
        const Vector3 at = second.transform().position();
        world.engine().StepSeconds(1);
        EXPECT_EQ(second.transform().position(), at)
            << c.what << ": enabling again starts without the old walk";
        EXPECT_FALSE(second.hasPath()) << c.what;
        EXPECT_GT(world.WalkTo(second, world.Point("ParkingPlace")), 0) << c.what << ": sent again, it walks";
        EXPECT_GT(world.WalkTo(first, world.Point("ParkingPlace")), 0)
            << c.what << ": its neighbour still walks";
    }
}

TEST(NavMeshAgent, WarpAndOutsideMovesPlaceTheAgentAgain) {
    NavWorld world;
    NavMeshAgent& agent = world.Walker(world.Point("Entrance"));
    EXPECT_TRUE(agent.Warp({-18, 0, 10}));
    EXPECT_LT(engine::math::Distance(agent.transform().position(), {-18, 0, 10}), 0.01f) << "on the floor";
    const double seconds = world.WalkTo(agent, world.Point("RoomA"));
    EXPECT_GT(seconds, 0);
    EXPECT_LT(seconds, 2.5) << "from inside the room it is a short walk";

    const Vector3 at = agent.transform().position();
    EXPECT_FALSE(agent.Warp({0, 0, 100}));
    EXPECT_FALSE(agent.Warp({NAN, 0, 0}));
    EXPECT_EQ(agent.transform().position(), at);

    // Moved by something else (a placement, a tween), mid-walk: the walk goes on from there.
    agent.isStopped(false);
    agent.SetDestination(world.Point("Entrance"));
    world.engine().StepSeconds(1);
    agent.transform().SetPosition({10, 0, -2});
    world.engine().Step();
    EXPECT_NEAR(agent.remainingDistance(),
                HorizontalDistance(agent.transform().position(), world.Point("Entrance")), 0.01f)
        << "planned again from where it was put";
    EXPECT_GT(world.WalkTo(agent, world.Point("Entrance")), 0);
}

TEST(NavMeshAgent, OffTheMeshItRefusesDestinationsUntilPlaced) {
    NavWorld world;
    NavMeshAgent& agent = world.Walker({0, 0, 100});
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(world.Point("RoomA")));
    EXPECT_FALSE(agent.SetDestination(world.Point("RoomA")));
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "not on a navigation mesh"));
    world.engine().StepFrames(5);
    EXPECT_EQ(agent.transform().position(), Vector3(0, 0, 100));

    agent.transform().SetPosition({0, 0, 19.95f});  // just off the eroded edge: placed on it
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.SetDestination(world.Point("RoomA")));

    engine::log::ClearCaptured();
    agent.transform().SetPosition({NAN, 0, 0});
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "not a number"));
    EXPECT_FALSE(agent.SetDestination({NAN, 0, 0}));
    world.engine().StepFrames(3);  // no crash, no movement

    // Disabled, it is off the mesh and forgets its walk.
    agent.transform().SetPosition(world.Point("Entrance"));
    agent.SetDestination(world.Point("RoomA"));
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    world.engine().StepFrames(10);
    EXPECT_EQ(agent.transform().position(), world.Point("Entrance"));
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
}

TEST(NavMeshAgent, UnreachableDestinationsEndAtTheNearestReachablePoint) {
    NavWorld world;
    struct Case {
        const char* what;
        Vector3 target;
        Vector3 expectedEnd;
        float within;
    };
    const Case cases[] = {
        {"far off the floor", {0, 0, 100}, {0, 0, 19.9f}, 0.15f},
        {"inside a wall", world.Point("InWall"), world.Point("InWall"), 0.45f},
        {"on the island", world.Point("Island"), {30, 0, 2}, 0.5f},
    };
    for (const Case& c : cases) {
        NavMeshAgent& agent = world.Walker(world.Point("Entrance"), 8, 40);
        ASSERT_TRUE(agent.SetDestination(c.target)) << c.what;
        world.WalkOut(agent);
        EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial) << c.what;
        EXPECT_EQ(agent.velocity(), Vector3(0)) << c.what;
        EXPECT_LT(HorizontalDistance(agent.transform().position(), c.expectedEnd), c.within) << c.what;
        engine::DestroyImmediate(&agent.gameObject());
    }
}

TEST(NavMeshAgent, AreaMasksKeepAgentsToTheirAreas) {
    NavWorld world;
    // The car drives on road and parking only.
    NavMeshAgent& car = *world.Find("Agents/Car").GetComponent<NavMeshAgent>();
    NavMeshPath path;
    car.CalculatePath(world.Point("ParkingPlace"), path);
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    car.CalculatePath(world.Point("RoomA"), path);
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_TRUE(car.SetDestination(world.Point("RoomA")));
    for (int frame = 0; frame < 600; ++frame) {
        world.engine().Step();
        const auto hit = world.mesh().SamplePosition(1, car.transform().position(), 0.01f, NavMesh::AllAreas);
        ASSERT_TRUE(hit.has_value());
        ASSERT_TRUE(hit->area == world.Area("road") || hit->area == world.Area("parking"))
            << "frame " << frame;
    }
    EXPECT_GT(world.WalkTo(car, world.Point("ParkingPlace")), 0);

    // Without "staff", room B's door is closed to a walker.
    NavMeshAgent& visitor = world.Walker(world.Point("Entrance"));
    visitor.areaMask(visitor.areaMask() & ~(1 << world.Area("staff")));
    visitor.CalculatePath(world.Point("RoomB"), path);
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_FALSE(InRect(path.corners.back(), -5, 9, 4, 18)) << "the visitor stays out of room B";
    NavMeshAgent& nurse = world.Walker(world.Point("Entrance"));
    EXPECT_GT(world.WalkTo(nurse, world.Point("RoomB")), 0);

    // Without "parking" (a cured patient), the walk goes around the car park, never across it;
    // a copied mask keeps that.
    NavMeshAgent& patient = world.Walker(world.Point("ParkingWest"));
    patient.areaMask(world.AllBut("Not Walkable") & ~(1 << world.Area("parking")));
    NavMeshAgent& copy = world.Walker(world.Point("ParkingWest"));
    copy.areaMask(patient.areaMask());
    for (NavMeshAgent* a : {&patient, &copy}) {
        ASSERT_TRUE(a->SetDestination(world.Point("ParkingEast")));
        for (int frame = 0; frame < 60 * 30 && a->remainingDistance() > 0; ++frame) {
            world.engine().Step();
            ASSERT_FALSE(InRect(a->transform().position(), 10.05f, 25.95f, -15.95f, -8.05f))
                << "frame " << frame << " crosses the car park";
        }
        EXPECT_LT(HorizontalDistance(a->transform().position(), world.Point("ParkingEast")), 1e-3f);
        EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathComplete);
    }
    // Standing in the car park when "parking" is taken away, it still walks out.
    patient.Warp(world.Point("ParkingPlace"));
    EXPECT_GT(world.WalkTo(patient, world.Point("Entrance")), 0);
}

}  // namespace
}  // namespace nav_test
