// Fuzzes the navigation mesh cache's tile reader: the input is a Detour tile as the cache keeps
// it. It is stored and loaded back through the cache (so the hash holds and only the tile's own
// checks stand); a tile the checks pass must make a mesh, and nearest-point and path queries all
// over and around it must run. Crashes, sanitizer reports, hangs and these failing are findings.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshData.h"

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "navmesh_tile_fuzz: %s\n", what);
    std::abort();
}

std::string& Folder() {
    static std::string folder;
    return folder;
}

// A cache in a folder of its own, removed when the run ends.
const engine::NavMeshCache& Cache() {
    static const engine::NavMeshCache cache = [] {
        Folder() = (std::filesystem::temp_directory_path() / "navmesh_tile_fuzz-XXXXXX").string();
        Check(::mkdtemp(Folder().data()) != nullptr, "no folder for the cache");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Folder(), ignored);
        });
        return engine::NavMeshCache(Folder());
    }();
    return cache;
}

// Queries from the centre, the corners and beyond the sides of the tile's box, as agents ask them.
void Query(const engine::NavMeshData& mesh, const engine::NavMeshTileGrid& grid) {
    using engine::Vector3;
    const Vector3 size = grid.boundsMax - grid.boundsMin;
    const Vector3 centre = (grid.boundsMin + grid.boundsMax) * 0.5f;
    const Vector3 points[] = {centre,
                              grid.boundsMin,
                              grid.boundsMax,
                              {grid.boundsMin.x, centre.y, grid.boundsMax.z},
                              centre + Vector3(size.x * 0.7f, 0, size.z * 0.1f),
                              centre - Vector3(size.x * 0.2f, 0, size.z * 0.9f)};
    const Vector3 near(size.x * 0.25f, size.y + 1.0f, size.z * 0.25f);
    for (const Vector3& from : points) {
        mesh.Nearest(from, near, -1);
        mesh.Nearest(from, size, 1);
        for (const Vector3& to : points)
            mesh.FindPath(from, to, -1, near, 0.5f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every refused input warns; the in-memory sink still sees each line.
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    Cache();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    engine::log::ClearCaptured();
    const std::vector<unsigned char> tile(bytes, bytes + size);
    const bool sound = !engine::NavMeshData::CheckTile(tile).has_value();
    // The grid the game's floor would have: the tile's own when it has one.
    const engine::NavMeshTileGrid grid =
        sound ? engine::NavMeshData::GridOf(tile) : engine::NavMeshTileGrid{};

    constexpr uint64_t kKey = 7;
    Check(Cache().Store("fuzz", kKey, tile), "the cache cannot be written");
    const std::vector<unsigned char> loaded = Cache().Load("fuzz", kKey, grid);
    Check(sound ? loaded == tile : loaded.empty(), "the cache loads other than the checks say");
    if (!sound) return 0;

    const auto mesh = engine::NavMeshData::FromTile(loaded, "fuzz");
    Check(mesh != nullptr, "a tile that passes the checks makes no mesh");
    // The game loads a tile only on its floor's grid, a floor metres wide; on a narrower box every
    // query steps through far more tiles than a floor has, which is slow, not unsafe.
    const engine::Vector3 extent = grid.boundsMax - grid.boundsMin;
    if (extent.x >= 1.0f && extent.z >= 1.0f) Query(*mesh, grid);
    return 0;
}
