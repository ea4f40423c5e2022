// The navigation mesh cache in the data folder: a second start with the same floor loads the
// meshes, a changed floor or build setting builds them again, and a damaged file is built again
// (never trusted, never a crash).

#include <DetourNavMesh.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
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

void SetTileHeader(Bytes& file, const dtMeshHeader& header) {
    std::memcpy(file.data() + kTileAt, &header, sizeof header);
}

// Where the parts of the cached tile begin in the file, as Detour lays a tile out.
struct Parts {
    size_t verts, polys, links, details, detailVerts, detailTris, nodes;
    explicit Parts(const dtMeshHeader& h) {
        const auto part = [](size_t size, int count) {
            return (size * static_cast<size_t>(count) + 3) & ~size_t{3};
        };
        verts = kTileAt + ((sizeof h + 3) & ~size_t{3});
        polys = verts + part(12, h.vertCount);
        links = polys + part(sizeof(dtPoly), h.polyCount);
        details = links + part(sizeof(dtLink), h.maxLinkCount);
        detailVerts = details + part(sizeof(dtPolyDetail), h.detailMeshCount);
        detailTris = detailVerts + part(12, h.detailVertCount);
        nodes = detailTris + part(4, h.detailTriCount);
    }
};

// Changes the `index`th record of type T at `at` in the file.
template <class T>
void Edit(Bytes& file, size_t at, int index, const std::function<void(T&)>& change) {
    T record;
    const size_t offset = at + sizeof(T) * static_cast<size_t>(index);
    std::memcpy(&record, file.data() + offset, sizeof record);
    change(record);
    std::memcpy(file.data() + offset, &record, sizeof record);
}

// A tile change with the hash made to match, so only the tile's own checks stand.
std::function<void(Bytes&)> Crafted(std::function<void(Bytes&, const dtMeshHeader&, const Parts&)> change) {
    return [change = std::move(change)](Bytes& file) {
        const dtMeshHeader h = TileHeader(file);
        change(file, h, Parts(h));
        Rehash(file);
    };
}

// Nearest points and paths between every pair of the scene's points on both agent types' meshes.
void QueryEverywhere(NavWorld& world) {
    const char* points[] = {"Entrance",    "RoomA",       "RoomB",        "InWall",   "Island",
                            "ParkingWest", "ParkingEast", "ParkingPlace", "CarBirth", "CarExit"};
    for (const int32_t type : {0, 1})
        for (const char* from : points)
            for (const char* to : points) {
                world.mesh().SamplePosition(type, world.Point(from) + Vector3(0.5f, 0, 3.3f), 30,
                                            NavMesh::AllAreas);
                engine::NavMeshPath path;
                world.mesh().CalculatePath(type, world.Point(from), world.Point(to) + Vector3(0.3f, 0, 7.1f),
                                           NavMesh::AllAreas, path);
            }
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
        {"a polygon without detail triangles (hash made to match)",
         Crafted([](Bytes& f, const dtMeshHeader&, const Parts& p) {
             Edit<dtPolyDetail>(f, p.details, 3, [](dtPolyDetail& d) { d.triCount = 0; });
         }),
         true},
        {"a polygon whose detail triangles have no outer edge (hash made to match)",
         Crafted([](Bytes& f, const dtMeshHeader&, const Parts& p) {
             dtPolyDetail d;
             std::memcpy(&d, f.data() + p.details, sizeof d);
             for (unsigned t = 0; t < d.triCount; ++t)
                 f[p.detailTris + (d.triBase + t) * 4 + 3] = 0;
         }),
         true},
        {"a detail mesh past the detail vertices (hash made to match)",
         Crafted([](Bytes& f, const dtMeshHeader&, const Parts& p) {
             Edit<dtPolyDetail>(f, p.details, 0, [](dtPolyDetail& d) {
                 d.vertBase = 0xfffffff0u;
                 d.vertCount = 40;
             });
         }),
         true},
        {"a detail triangle past its corners (hash made to match)",
         Crafted([](Bytes& f, const dtMeshHeader&, const Parts& p) { f[p.detailTris + 1] = 200; }), true},
        {"a polygon its own neighbour (hash made to match)",
         Crafted([](Bytes& f, const dtMeshHeader&, const Parts& p) {
             Edit<dtPoly>(f, p.polys, 2, [](dtPoly& poly) { poly.neis[0] = 3; });
         }),
         true},
        {"a tree node jumping by INT_MIN (hash made to match)",
         Crafted([](Bytes& f, const dtMeshHeader&, const Parts& p) {
             Edit<dtBVNode>(f, p.nodes, 0, [](dtBVNode& n) { n.i = INT_MIN; });
         }),
         true},
        {"a tree node jumping past the tree (hash made to match)",
         Crafted([](Bytes& f, const dtMeshHeader& h, const Parts& p) {
             Edit<dtBVNode>(f, p.nodes, 1, [&](dtBVNode& n) { n.i = -h.bvNodeCount; });
         }),
         true},
        {"a tree leaf naming no polygon (hash made to match)",
         Crafted([](Bytes& f, const dtMeshHeader& h, const Parts& p) {
             Edit<dtBVNode>(f, p.nodes, h.bvNodeCount - 1, [&](dtBVNode& n) { n.i = h.polyCount; });
         }),
         true},
        {"no room for links (hash made to match)", Crafted([](Bytes& f, dtMeshHeader h, const Parts& p) {
             f.erase(f.begin() + static_cast<std::ptrdiff_t>(p.links),
                     f.begin() + static_cast<std::ptrdiff_t>(p.details));
             h.maxLinkCount = 0;
             SetTileHeader(f, h);
             // The file's tile size follows.
             const uint64_t size = f.size() - kTileAt;
             std::memcpy(f.data() + 24, &size, sizeof size);
         }),
         true},
        {"a vertex that is not a number (hash made to match)",
         Crafted([](Bytes& f, const dtMeshHeader&, const Parts& p) {
             const float nan = std::numeric_limits<float>::quiet_NaN();
             std::memcpy(f.data() + p.verts + 12 * 5, &nan, sizeof nan);
         }),
         true},
        {"a vertex outside the tile (hash made to match)",
         Crafted([](Bytes& f, const dtMeshHeader& h, const Parts& p) {
             const float x = h.bmax[0] + 50;
             std::memcpy(f.data() + p.verts + 12 * 5, &x, sizeof x);
         }),
         true},
        {"cells too fine for its bounds (hash made to match)",
         Crafted([](Bytes& f, dtMeshHeader h, const Parts&) {
             h.bvQuantFactor = 1e7f;
             SetTileHeader(f, h);
         }),
         true},
        {"a tile wider than the floor (hash made to match)",
         Crafted([](Bytes& f, dtMeshHeader h, const Parts&) {
             h.bmin[0] -= 20;
             SetTileHeader(f, h);
         }),
         true},
        {"a tile of another cell size (hash made to match)",
         Crafted([](Bytes& f, dtMeshHeader h, const Parts&) {
             h.bvQuantFactor *= 1.5f;
             SetTileHeader(f, h);
         }),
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

// The attack on a start: four bytes of the walkers' tile changed (four polygons lose their detail
// triangles) and the hash recomputed. Detour would read through a null pointer at the first
// nearest-point query that misses one of them; the tile is refused and the mesh built again.
TEST(NavMeshCache, ACraftedTileWithItsHashRecomputedIsBuiltAgain) {
    TempFolder folder;
    Start(folder.Path());
    const fs::path role = CacheFile(folder.Path(), "role");
    Bytes file = Read(role);
    const dtMeshHeader h = TileHeader(file);
    ASSERT_GE(h.polyCount, 8);
    Crafted([](Bytes& f, const dtMeshHeader&, const Parts& p) {
        for (const int poly : {0, 2, 4, 6})
            Edit<dtPolyDetail>(f, p.details, poly, [](dtPolyDetail& d) { d.triCount = 0; });
    })(file);
    Write(role, file);

    NavWorld world(folder.Path());
    QueryEverywhere(world);
    EXPECT_EQ(world.mesh().meshBuildCount(), 1u) << "the walkers' mesh is built again";
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "without detail triangles"));
    NavMeshAgent& walker = world.Walker(world.Point("Entrance"));
    EXPECT_GT(world.WalkTo(walker, world.Point("RoomA")), 0);
}

// A FIFO (or a device) where a cache file goes is never opened: opening a FIFO for reading waits
// for a writer, and the start would wait with it. The watcher opens the FIFO's writing end
// without waiting, which only succeeds while someone holds it open for reading (once the built
// mesh is stored, a regular file stands there).
TEST(NavMeshCache, AFifoInTheCacheFolderIsNotOpened) {
    TempFolder folder;
    const fs::path role = CacheFile(folder.Path(), "role");
    fs::create_directories(role.parent_path());
    ASSERT_EQ(::mkfifo(role.c_str(), 0600), 0);

    std::atomic<bool> started{false};
    std::atomic<bool> opened{false};
    std::jthread watcher([&](std::stop_token stop) {
        while (!stop.stop_requested() && !started) {
            const int fd = ::open(role.c_str(), O_WRONLY | O_NONBLOCK);
            struct stat info {};
            if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode))
                opened = true;  // the start is waiting on it: closing lets it go on
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    const Counts counts = Start(folder.Path());
    started = true;
    watcher.join();

    EXPECT_FALSE(opened) << "the start opened the FIFO and waited for a writer";
    EXPECT_EQ(counts.built, 2u);
    EXPECT_EQ(counts.loaded, 0u);
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "is a FIFO"));
    EXPECT_TRUE(fs::is_regular_file(role)) << "the built mesh took the FIFO's place";
    EXPECT_EQ(Start(folder.Path()).loaded, 2u);
}

}  // namespace
}  // namespace nav_test
