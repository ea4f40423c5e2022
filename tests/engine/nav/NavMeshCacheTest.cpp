// The navigation mesh cache in the data folder: a second start with the same floor loads the
// meshes, a changed floor or build setting builds them again, and a damaged file is built again
// (never trusted, never a crash).

#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/platform/TempFolder.h"

namespace nav_test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// The cache file: magic 8, version 4, reserved 4, content key 8, tile size 8, tile hash 8, tile.
constexpr size_t kTileHashAt = 32;
constexpr size_t kTileAt = 40;

fs::path CacheFile(const fs::path& dataFolder, const char* agentType) {
    return dataFolder / "navmesh" / (std::string(agentType) + ".navmesh");
}

Bytes Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Makes the stored hash match a tile changed on purpose, so only the layout checks stand.
void Rehash(Bytes& file) {
    const uint64_t hash =
        engine::NavMeshCache::Hasher().Bytes({file.data() + kTileAt, file.size() - kTileAt}).value();
    std::memcpy(file.data() + kTileHashAt, &hash, sizeof hash);
}

dtMeshHeader TileHeader(const Bytes& file) {
    dtMeshHeader header;
    std::memcpy(&header, file.data() + kTileAt, sizeof header);
    return header;
}

struct Counts {
    uint64_t built = 0;
    uint64_t loaded = 0;
};

// Starts the navigation test scene on this data folder, changed by `change` before the meshes are
// made, and says how many meshes were built and loaded.
Counts Start(const fs::path& dataFolder, const std::function<void(NavWorld&)>& change = {}) {
    NavWorld world(dataFolder);
    if (change) change(world);
    NavMesh& mesh = world.mesh();
    EXPECT_NE(mesh.MeshOf(0), nullptr);
    EXPECT_NE(mesh.MeshOf(1), nullptr);
    return {mesh.meshBuildCount(), mesh.cacheLoadCount()};
}

TEST(NavMeshCache, ASecondStartLoadsTheMeshesThatTheFirstBuilt) {
    TempFolder folder;
    engine::NavMeshPath built;
    {
        NavWorld world(folder.Path());
        world.mesh().CalculatePath(0, world.Point("Entrance"), world.Point("RoomA"), NavMesh::AllAreas,
                                   built);
        EXPECT_EQ(world.mesh().meshBuildCount(), 2u);
        EXPECT_EQ(world.mesh().cacheLoadCount(), 0u);
    }
    EXPECT_TRUE(fs::is_regular_file(CacheFile(folder.Path(), "role")));
    EXPECT_TRUE(fs::is_regular_file(CacheFile(folder.Path(), "car")));

    NavWorld world(folder.Path());
    NavMesh& mesh = world.mesh();
    engine::NavMeshPath loaded;
    mesh.CalculatePath(0, world.Point("Entrance"), world.Point("RoomA"), NavMesh::AllAreas, loaded);
    EXPECT_EQ(mesh.meshBuildCount(), 0u) << "nothing is built on the second start";
    EXPECT_EQ(mesh.cacheLoadCount(), 2u);
    EXPECT_EQ(loaded.status, built.status);
    EXPECT_EQ(loaded.corners, built.corners) << "the loaded mesh gives the built one's paths";

    // Agents arrive on a loaded mesh.
    NavMeshAgent& walker = world.Walker(world.Point("Entrance"));
    EXPECT_GT(world.WalkTo(walker, world.Point("RoomA")), 0);
}

TEST(NavMeshCache, AChangedFloorAreaOrSettingBuildsAgain) {
    struct Case {
        const char* what;
        std::function<void(NavWorld&)> change;
        Counts expected;
    };
    const auto moved = [](const char* path, engine::Vector3 by) {
        return [=](NavWorld& world) {
            engine::Transform& t = world.Find(path).transform();
            t.SetPosition(t.position() + by);
        };
    };
    const Case cases[] = {
        {"nothing", {}, {0, 2}},
        {"the pillar moved", moved("Floor/Pillar", {3, 0, 0}), {2, 0}},
        {"a wall moved by a millimetre", moved("Floor/RoomA/WallNorth", {0, 0, 0.001f}), {2, 0}},
        {"room B left out", [](NavWorld& w) { w.Find("Floor/RoomB").SetActive(false); }, {2, 0}},
        {"the staff door given another area",
         [](NavWorld& w) {
             w.Find("Floor/RoomB/Door").GetComponent<engine::NavMeshFloor>()->area = "guests";
         },
         {2, 0}},
        {"the car wider",
         [](NavWorld& w) {
             w.Find("Navigation").GetComponents<engine::NavMeshSurface>()[1]->agentRadius = 1.2f;
         },
         {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        Start(folder.Path());
        const Counts counts = Start(folder.Path(), c.change);
        EXPECT_EQ(counts.built, c.expected.built);
        EXPECT_EQ(counts.loaded, c.expected.loaded);
        if (c.change) {
            // The cache now holds the changed floor: the unchanged scene builds again.
            EXPECT_EQ(Start(folder.Path()).built, c.expected.built);
        }
    }
}

TEST(NavMeshCache, ADamagedFileIsBuiltAgainAndReplaced) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        bool warns;
    };
    const Case cases[] = {
        {"empty", [](Bytes& f) { f.clear(); }, true},
        {"cut short", [](Bytes& f) { f.resize(f.size() / 2); }, true},
        {"cut inside its header", [](Bytes& f) { f.resize(20); }, true},
        {"another magic", [](Bytes& f) { f[0] = 'X'; }, true},
        {"a byte longer", [](Bytes& f) { f.push_back(0); }, true},
        {"a flipped byte in the mesh", [](Bytes& f) { f[kTileAt + 200] ^= 0x5a; }, true},
        {"a polygon pointing past the vertices (hash made to match)",
         [](Bytes& f) {
             const dtMeshHeader h = TileHeader(f);
             const size_t polys =
                 kTileAt + ((sizeof h + 3) & ~size_t{3}) + 12 * static_cast<size_t>(h.vertCount);
             dtPoly poly;
             std::memcpy(&poly, f.data() + polys, sizeof poly);
             poly.verts[1] = 0xfff0;
             std::memcpy(f.data() + polys, &poly, sizeof poly);
             Rehash(f);
         },
         true},
        {"more polygons than its bytes hold (hash made to match)",
         [](Bytes& f) {
             dtMeshHeader h = TileHeader(f);
             h.polyCount += 1000;
             h.offMeshBase = h.polyCount;
             h.detailMeshCount = h.polyCount;
             std::memcpy(f.data() + kTileAt, &h, sizeof h);
             Rehash(f);
         },
         true},
        {"a format version of another build", [](Bytes& f) { f[8] ^= 0x40; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        Start(folder.Path());
        const fs::path role = CacheFile(folder.Path(), "role");
        Bytes file = Read(role);
        ASSERT_GT(file.size(), kTileAt + 1000);
        c.damage(file);
        Write(role, file);

        const Counts counts = Start(folder.Path());
        EXPECT_EQ(counts.built, 1u) << "the walkers' mesh is built again";
        EXPECT_EQ(counts.loaded, 1u) << "the car's is still loaded";
        EXPECT_EQ(engine::log::Contains(engine::log::Level::Warning, "is damaged"), c.warns);
        EXPECT_EQ(Start(folder.Path()).built, 0u) << "the file was replaced by a sound one";
    }
}

}  // namespace
}  // namespace nav_test
