/*
 * Checks the navigation meshes built from the test scene, first their settings and areas, then
 * when they are rebuilt, then the paths computed on them. Each test loads its own NavWorld, so
 * pieces switched off or added in one do not reach the next. Queries are made straight on the
 * mesh, and the rebuild test also steps the engine to see a walking agent pick up the new mesh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/nav/NavMeshFloor.h"
#include "engine/nav/NavWorld.h"

namespace nav_test {
namespace {

using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::math::HorizontalDistance;

TEST(NavMeshBuild, TheSceneGivesOneMeshPerAgentTypeAndItsAreas) {
    NavWorld world;
    NavMesh& mesh = world.mesh();
    // Asserted rather than expected, because the lookups by id and index below need both settings
    // to exist.
    ASSERT_EQ(mesh.GetSettingsCount(), 2);
    EXPECT_EQ(mesh.GetSettingsNameFromID(0), "role");
    EXPECT_EQ(mesh.GetSettingsNameFromID(1), "car");
    EXPECT_EQ(mesh.GetAgentTypeIDFromName("car"), 1);
    EXPECT_EQ(mesh.GetAgentTypeIDFromName("boat"), -1);
    EXPECT_FLOAT_EQ(mesh.GetSettingsByIndex(1).agentRadius, 1.0f);
    EXPECT_FLOAT_EQ(mesh.GetSettingsByIndex(0).cellSize, 0.1f) << "as the scene gives it";
    EXPECT_FLOAT_EQ(mesh.GetSettingsByIndex(1).cellSize, 0.25f) << "chosen from the car's radius";
    ASSERT_NE(mesh.MeshOf(0), nullptr);
    ASSERT_NE(mesh.MeshOf(1), nullptr);

    // Built-in areas first, then the scene's in the order its pieces use them.
    const std::pair<const char*, int32_t> areas[] = {{"Walkable", 0}, {"Not Walkable", 1}, {"road", 2},
                                                     {"parking", 3},  {"staff", 4},        {"nowhere", -1}};
    for (const auto& [name, id] : areas)
        EXPECT_EQ(mesh.GetAreaFromName(name), id) << name;

    // The area under a point, or none within 0.25 (holes: walls and the pillar).
    struct Case {
        Vector3 at;
        // Empty means no mesh may be found within the search radius.
        std::optional<int32_t> area;
    };
    const Case cases[] = {{world.Point("Entrance"), 0},
                          {world.Point("ParkingPlace"), 3},
                          {{0, 0, -18}, 2},
                          {{2, 0, 6}, 4},
                          {{0, 0, -2}, std::nullopt},
                          {world.Point("InWall"), std::nullopt},
                          {world.Point("Island"), 0}};
    for (const Case& c : cases) {
        const auto hit = mesh.SamplePosition(0, c.at, 0.25f, NavMesh::AllAreas);
        // Stops on a mismatch, so reading c.area below is valid whenever there is a hit.
        ASSERT_EQ(hit.has_value(), c.area.has_value()) << c.at.x << ", " << c.at.z;
        if (hit) {
            EXPECT_EQ(hit->area, *c.area) << c.at.x << ", " << c.at.z;
        }
    }

    // The car's mesh keeps its radius from the outer edge; the walkers' keeps 0.1.
    const Vector3 nearEdge(0, 0, -19.5f);
    // The floor ends at z = -20, so the walkers' mesh reaches about -19.9 and already covers
    // -19.5.
    EXPECT_LT(mesh.SamplePosition(0, nearEdge, 0.2f, NavMesh::AllAreas)->distance, 0.05f);
    // The car's mesh starts 1.0 in from the edge, near z = -19, so the search must span the 0.5
    // gap from -19.5.
    const auto car = mesh.SamplePosition(1, nearEdge, 1.0f, NavMesh::AllAreas);
    ASSERT_TRUE(car.has_value());
    EXPECT_NEAR(car->position.z, -19.0f, 0.11f);
}

TEST(NavMeshBuild, EnablingOrDisablingPiecesRebuildsOnceAtTheNextUse) {
    NavWorld world;
    NavMesh& mesh = world.mesh();
    const Vector3 pillar(0, 0, -2);
    ASSERT_FALSE(mesh.SamplePosition(0, pillar, 0.25f, NavMesh::AllAreas));
    // Read after the query above, which has already forced the first build; the count is then a
    // baseline for rebuilds alone.
    const uint64_t builds = mesh.buildCount();
    NavMeshAgent& walker = world.Walker({0, 0, -5});
    walker.SetDestination({0, 0, 1});
    world.engine().Step();
    // The straight line from z = -5 to z = 1 is exactly 6 long, so anything longer is a detour.
    ASSERT_GT(walker.remainingDistance(), 6.0f) << "around the pillar";

    world.Find("Floor/Pillar").SetActive(false);
    world.Find("Floor/RoomA").SetActive(false);
    // Neither change builds by itself. The first sample below pays for both, and the second finds
    // the mesh up to date, hence one build more.
    EXPECT_EQ(mesh.buildCount(), builds);
    EXPECT_TRUE(mesh.SamplePosition(0, pillar, 0.25f, NavMesh::AllAreas));
    EXPECT_TRUE(mesh.SamplePosition(0, world.Point("InWall"), 0.05f, NavMesh::AllAreas));
    EXPECT_EQ(mesh.buildCount(), builds + 1);
    // The walker gets its new route during a step, without another SetDestination.
    world.engine().Step();
    EXPECT_TRUE(walker.isOnNavMesh());
    EXPECT_NEAR(walker.remainingDistance(), HorizontalDistance(walker.transform().position(), {0, 0, 1}),
                0.01f)
        << "straight on where the pillar was";

    // A piece that is not a convex outline is left out, with a warning.
    engine::GameObject& go = engine::GameObject::Create("Bent");
    go.transform().SetPosition({0, 0, -2});
    auto& bent = go.AddComponent<engine::NavMeshFloor>();
    bent.area = "Not Walkable";
    // The corner at (0, 0) dents the left side of a 2 x 2 square, which makes the outline concave.
    bent.points = {{1, 1}, {-1, 1}, {0, 0}, {-1, -1}, {1, -1}};
    // This query also triggers the rebuild that logs the warning, so it has to come before the log
    // check. Were the outline filled out to its square, the nearest mesh would be about 1 away,
    // far beyond 0.05.
    EXPECT_TRUE(mesh.SamplePosition(0, pillar, 0.05f, NavMesh::AllAreas));
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "Bent"));
}

TEST(NavMeshPathQuery, CompletePartialOrInvalid) {
    NavWorld world;
    NavMesh& mesh = world.mesh();
    const Vector3 from = world.Point("Entrance");
    struct Case {
        const char* what;
        Vector3 from, to;
        NavMeshPathStatus status;
    };
    // An unreachable target still gives a partial path, while a start off the mesh gives none. The
    // island has mesh of its own, but nothing joins it to the entrance.
    const Case cases[] = {
        {"into room A through its door", from, world.Point("RoomA"), NavMeshPathStatus::PathComplete},
        {"into a wall", from, world.Point("InWall"), NavMeshPathStatus::PathPartial},
        {"onto the island", from, world.Point("Island"), NavMeshPathStatus::PathPartial},
        {"far off the floor", from, {0, 0, 100}, NavMeshPathStatus::PathPartial},
        {"from off the floor", {0, 0, 100}, from, NavMeshPathStatus::PathInvalid},
        {"to no number", from, {NAN, 0, 0}, NavMeshPathStatus::PathInvalid},
    };
    for (const Case& c : cases) {
        NavMeshPath path;
        // The result is true for partial paths too, so callers who need to arrive must look at the
        // status.
        const bool found = mesh.CalculatePath(0, c.from, c.to, world.AllBut("Not Walkable"), path);
        EXPECT_EQ(path.status, c.status) << c.what;
        EXPECT_EQ(found, c.status != NavMeshPathStatus::PathInvalid) << c.what;
        if (c.status == NavMeshPathStatus::PathInvalid) {
            EXPECT_TRUE(path.corners.empty()) << c.what;
        }
    }
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "not a number"));

    // Shared by the three queries below, each of which must replace the corners left by the one
    // before.
    NavMeshPath path;
    mesh.CalculatePath(0, from, world.Point("RoomA"), NavMesh::AllAreas, path);
    // Start, end and at least one turn between them.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_GT(path.Length(), engine::math::Distance(from, world.Point("RoomA")) + 0.5f);
    bool throughDoor = false;
    // The door is centred on x = -18, z = 6 and is 2 wide, so 1.1 is half its width plus 0.1 of
    // slack. A corner at (-17.1, 6.2) is off by 0.9 and 0.2 and counts.
    for (const Vector3& c : path.corners)
        throughDoor |= std::abs(c.x + 18) <= 1.1f && std::abs(c.z - 6) < 0.5f;
    EXPECT_TRUE(throughDoor) << "the path to room A turns at its door";

    // A partial path ends at the reachable point nearest to the target.
    mesh.CalculatePath(0, from, {0, 0, 100}, NavMesh::AllAreas, path);
    // The north edge lies at z = 20, less the 0.1 the walkers' mesh keeps from it.
    EXPECT_NEAR(path.corners.back().z, 19.9f, 0.15f);
    mesh.CalculatePath(0, from, world.Point("InWall"), NavMesh::AllAreas, path);
    EXPECT_LT(HorizontalDistance(path.corners.back(), world.Point("InWall")), 0.45f);
}

}  // namespace
}  // namespace nav_test
