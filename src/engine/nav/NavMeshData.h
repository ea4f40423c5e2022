#pragma once
// The built navigation mesh of one agent type (a Detour mesh) and the queries on it.
// Polygon flags hold one bit per area (1 << area id), so an area mask is the query filter.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nav/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// The box and the cell size a tile is laid out on, as its header gives them.
struct NavMeshTileGrid {
    Vector3 boundsMin;
    Vector3 boundsMax;
    float cellSize = 0;
};

class NavMeshData {
  public:
    // A mesh of one Detour tile (as dtCreateNavMeshData makes it), or nullptr (logged) when the
    // tile fails CheckTile or Detour refuses it. The mesh keeps the bytes and writes its links
    // into them, so a copy meant for the cache is taken before.
    static std::unique_ptr<NavMeshData> FromTile(std::vector<unsigned char> tile, std::string_view name);
    // What is wrong with a tile, or none: Detour trusts a tile and its queries follow every count,
    // index and coordinate in it, so one read from a file is checked first (counts against its
    // size, indices in range, every polygon with detail triangles and an outer edge, tree jumps
    // inside the tree, coordinates finite and inside its bounds).
    static std::optional<std::string> CheckTile(std::span<const unsigned char> tile);
    // The grid of a tile that passes CheckTile.
    static NavMeshTileGrid GridOf(std::span<const unsigned char> tile);

    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // The nearest point of an area in `areaMask` within the box of half size `halfExtents`.
    std::optional<NavMeshHit> Nearest(const Vector3& point, const Vector3& halfExtents,
                                      int32_t areaMask) const;

    // The path from `start` (in any area) towards `target` through the areas of `areaMask`. The path is
    // complete when it ends within `tolerance` (horizontally) of the target; otherwise it ends at
    // the reachable point nearest to the target. `near` is the search box for start and end.
    NavMeshPath FindPath(const Vector3& start, const Vector3& target, int32_t areaMask, const Vector3& near,
                         float tolerance) const;

    int PolyCount() const;

  private:
    NavMeshData() = default;

    struct MeshDeleter {
        void operator()(dtNavMesh* m) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const;
    };
    // Declared first: Detour points into it until the mesh is gone.
    std::vector<unsigned char> tile_;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    Vector3 boundsMin_;
    Vector3 boundsMax_;
};

}  // namespace engine
