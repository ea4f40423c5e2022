#pragma once
// Builds the navigation mesh of one agent type from flat floor pieces with Recast.
// Where pieces overlap, the area with the higher id wins, and "Not Walkable" pieces cut holes
// that win over every area; the walkable floor is then shrunk by the agent radius along holes
// and outer edges (not along borders between areas). Pieces are flat polygons, so the mesh gets
// no detail mesh (its polygons are the surface), and a floor whose pieces all lie at one height
// (the hospital's) is laid out cell by cell instead of being rasterized.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

// What one agent type's mesh is built for.
struct NavMeshBuildSettings {
    int32_t agentTypeID = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float cellSize = 0.1f;
};

// The cell size for an agent of this radius when its surface leaves it open: a quarter of the
// radius keeps the shrink along walls within a quarter radius of exact, and cells finer than
// 0.1 cost more than a flat floor with 0.4-wide walls needs ("role" 0.1, "car" 0.25).
float ChosenCellSize(float agentRadius);

class NavMeshBuilder {
  public:
    static constexpr int32_t kNotWalkable = 1;

    struct Piece {
        std::vector<Vector3> outline;  // convex, world space
        int32_t area = 0;
    };

    explicit NavMeshBuilder(std::vector<Piece> pieces);
    ~NavMeshBuilder();
    NavMeshBuilder(const NavMeshBuilder&) = delete;
    NavMeshBuilder& operator=(const NavMeshBuilder&) = delete;

    // The mesh of one agent type as a Detour tile (see NavMeshData::FromTile), or empty (logged)
    // when the pieces give no walkable floor or the build fails. Agent types with the same cell
    // size and height share the floor's cells.
    std::vector<unsigned char> Build(const NavMeshBuildSettings& settings, const std::string& agentTypeName);
    // The grid Build lays the floor out on for these settings (the box across the floor and its
    // cell size), without building; none when there is no walkable floor.
    std::optional<NavMeshTileGrid> GridFor(const NavMeshBuildSettings& settings) const;

  private:
    struct Floor;
    bool Rasterize(const NavMeshBuildSettings& settings, const std::string& agentTypeName);

    std::vector<Piece> pieces_;
    std::unique_ptr<Floor> floor_;
};

}  // namespace engine
