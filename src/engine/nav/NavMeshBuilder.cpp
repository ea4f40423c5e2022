#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr float kCellHeight = 0.05f;
constexpr float kClimb = 0.2f;
constexpr int kMaxGridCells = 4096 * 4096;
// Outline points this close in height make one flat floor.
constexpr float kFlatTolerance = 1e-4f;
// Spans the floor covers before areas are marked; whatever keeps it is outside every piece.
constexpr unsigned char kUnassigned = RC_WALKABLE_AREA - 1;

class RecastLog final : public rcContext {
  public:
    RecastLog() : rcContext(true) {}

  protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) log::Error("navigation mesh build: {}", std::string_view(msg, len));
    }
};

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;

int WalkableHeight(const NavMeshBuildSettings& s) {
    return std::max(3, static_cast<int>(std::ceil(s.agentHeight / kCellHeight)));
}
int WalkableClimb() {
    return static_cast<int>(std::floor(kClimb / kCellHeight));
}

// Recast areas are the area id + 1: 0 is Recast's "no floor".
unsigned char RecastArea(int32_t area) {
    return area == NavMeshBuilder::kNotWalkable ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

// rcMarkConvexPolyArea on a field laid out flat (span i is cell i): a row's cells whose centres
// the outline covers are found from its edges at once, by the same crossing test per centre.
void MarkFlat(const std::vector<Vector3>& outline, unsigned char area, rcCompactHeightfield& chf) {
    const int n = static_cast<int>(outline.size());
    float zLow = std::numeric_limits<float>::max();
    float zHigh = std::numeric_limits<float>::lowest();
    for (const Vector3& p : outline) {
        zLow = std::min(zLow, p.z);
        zHigh = std::max(zHigh, p.z);
    }
    // Cell indices from world units, clamped before the cast (an outline may reach far outside).
    const auto cell = [&](float offset, int count) {
        return static_cast<int>(std::clamp(offset / chf.cs, -1.0f, static_cast<float>(count)));
    };
    const auto centre = [&](int x) { return chf.bmin[0] + (static_cast<float>(x) + 0.5f) * chf.cs; };
    // The first cell whose centre is at or right of x.
    const auto firstFrom = [&](float x) {
        int c = std::clamp(cell(x - chf.bmin[0] + 0.5f * chf.cs, chf.width), 0, chf.width);
        while (c > 0 && centre(c - 1) >= x)
            --c;
        while (c < chf.width && centre(c) < x)
            ++c;
        return c;
    };
    const int z0 = std::max(0, cell(zLow - chf.bmin[2], chf.height));
    const int z1 = std::min(chf.height - 1, cell(zHigh - chf.bmin[2], chf.height));
    for (int z = z0; z <= z1; ++z) {
        const float pz = chf.bmin[2] + (static_cast<float>(z) + 0.5f) * chf.cs;
        // A centre is inside when an odd number of edges cross its row to its right; a convex
        // outline crosses a row twice at most, so the inside is [left, right).
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        for (int i = 0, j = n - 1; i < n; j = i++) {
            const Vector3& vi = outline[static_cast<size_t>(i)];
            const Vector3& vj = outline[static_cast<size_t>(j)];
            if ((vi.z > pz) == (vj.z > pz)) continue;
            const float x = (vj.x - vi.x) * (pz - vi.z) / (vj.z - vi.z) + vi.x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (!(left < right)) continue;
        const int x0 = firstFrom(left);
        const int x1 = firstFrom(right);
        if (x0 < x1) std::fill(chf.areas + z * chf.width + x0, chf.areas + z * chf.width + x1, area);
    }
}

void MarkPiece(rcContext& ctx, const NavMeshBuilder::Piece& piece, unsigned char area, bool flat,
               rcCompactHeightfield& chf) {
    if (flat) return MarkFlat(piece.outline, area, chf);
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const Vector3& p : piece.outline) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    rcMarkConvexPolyArea(&ctx, &piece.outline[0].x, static_cast<int>(piece.outline.size()), low - 0.5f,
                         high + 0.5f, area, chf);
}

// Every span gets the area of the highest-id piece over its cell centre, or no floor.
void AssignAreas(rcContext& ctx, const std::vector<NavMeshBuilder::Piece>& pieces, bool flat,
                 rcCompactHeightfield& chf) {
    std::fill(chf.areas, chf.areas + chf.spanCount, kUnassigned);
    std::vector<const NavMeshBuilder::Piece*> floors;
    for (const auto& piece : pieces)
        if (piece.area != NavMeshBuilder::kNotWalkable) floors.push_back(&piece);
    std::stable_sort(floors.begin(), floors.end(), [](auto* a, auto* b) { return a->area < b->area; });
    for (const auto* piece : floors)
        MarkPiece(ctx, *piece, RecastArea(piece->area), flat, chf);
    std::replace(chf.areas, chf.areas + chf.spanCount, kUnassigned, RC_NULL_AREA);
    for (const auto& piece : pieces)
        if (piece.area == NavMeshBuilder::kNotWalkable) MarkPiece(ctx, piece, RC_NULL_AREA, flat, chf);
}

// rcErodeWalkableArea on a field laid out flat: the same distance (2 a side step, 3 a diagonal,
// from the nearest span with a missing or floorless neighbour) in two sweeps over plain rows.
void ErodeFlat(int radius, rcCompactHeightfield& chf) {
    const int w = chf.width;
    const int h = chf.height;
    unsigned char* areas = chf.areas;
    std::vector<unsigned char> dist(static_cast<size_t>(w) * static_cast<size_t>(h), 0xff);
    for (int z = 0; z < h; ++z)
        for (int x = 0; x < w; ++x) {
            const int i = x + z * w;
            if (areas[i] == RC_NULL_AREA || x == 0 || z == 0 || x == w - 1 || z == h - 1 ||
                areas[i - 1] == RC_NULL_AREA || areas[i + 1] == RC_NULL_AREA ||
                areas[i - w] == RC_NULL_AREA || areas[i + w] == RC_NULL_AREA)
                dist[static_cast<size_t>(i)] = 0;
        }
    const auto relax = [&](int i, int from, int step) {
        const auto d = static_cast<unsigned char>(std::min(dist[static_cast<size_t>(from)] + step, 255));
        if (d < dist[static_cast<size_t>(i)]) dist[static_cast<size_t>(i)] = d;
    };
    for (int z = 0; z < h; ++z)
        for (int x = 0; x < w; ++x) {
            const int i = x + z * w;
            if (x > 0) {
                relax(i, i - 1, 2);
                if (z > 0) relax(i, i - 1 - w, 3);
            }
            if (z > 0) {
                relax(i, i - w, 2);
                if (x < w - 1) relax(i, i - w + 1, 3);
            }
        }
    for (int z = h - 1; z >= 0; --z)
        for (int x = w - 1; x >= 0; --x) {
            const int i = x + z * w;
            if (x < w - 1) {
                relax(i, i + 1, 2);
                if (z < h - 1) relax(i, i + 1 + w, 3);
            }
            if (z < h - 1) {
                relax(i, i + w, 2);
                if (x > 0) relax(i, i + w - 1, 3);
            }
        }
    const int threshold = radius * 2;
    for (size_t i = 0; i < dist.size(); ++i)
        if (dist[i] < threshold) areas[i] = RC_NULL_AREA;
}

// Without a detail mesh Detour triangulates each polygon itself, which is exact on flat pieces.
std::vector<unsigned char> ToDetour(const rcPolyMesh& pmesh, const NavMeshBuildSettings& settings,
                                    const std::string& name) {
    dtNavMeshCreateParams params{};
    params.verts = pmesh.verts;
    params.vertCount = pmesh.nverts;
    params.polys = pmesh.polys;
    params.polyAreas = pmesh.areas;
    params.polyFlags = pmesh.flags;
    params.polyCount = pmesh.npolys;
    params.nvp = pmesh.nvp;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = kClimb;
    rcVcopy(params.bmin, pmesh.bmin);
    rcVcopy(params.bmax, pmesh.bmax);
    params.cs = pmesh.cs;
    params.ch = pmesh.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        log::Error("navigation mesh '{}': the polygon mesh could not be converted", name);
        return {};
    }
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    return tile;
}

// The height all walkable pieces share, or none when they differ.
std::optional<float> FlatHeight(const std::vector<NavMeshBuilder::Piece>& pieces) {
    std::optional<float> height;
    for (const auto& piece : pieces) {
        if (piece.area == NavMeshBuilder::kNotWalkable) continue;
        for (const Vector3& p : piece.outline) {
            if (!height) height = p.y;
            if (std::abs(p.y - *height) > kFlatTolerance) return std::nullopt;
        }
    }
    return height;
}

// The compact field a flat floor rasterizes to, laid out directly: one span per cell at the floor
// (cells outside every piece are given no area later), each joined to its four neighbours.
bool LayOutFlat(rcCompactHeightfield& chf, float floorY, int walkableHeight) {
    const int count = chf.width * chf.height;
    chf.spanCount = count;
    chf.cells = static_cast<rcCompactCell*>(
        rcAlloc(sizeof(rcCompactCell) * static_cast<size_t>(count), RC_ALLOC_PERM));
    chf.spans = static_cast<rcCompactSpan*>(
        rcAlloc(sizeof(rcCompactSpan) * static_cast<size_t>(count), RC_ALLOC_PERM));
    chf.areas = static_cast<unsigned char*>(rcAlloc(static_cast<size_t>(count), RC_ALLOC_PERM));
    if (!chf.cells || !chf.spans || !chf.areas) return false;
    // The top of the floor's cell, as the rasterizer rounds it.
    const int y = static_cast<int>(std::ceil((floorY - chf.bmin[1]) * (1.0f / chf.ch)));
    chf.bmax[1] += static_cast<float>(walkableHeight) * chf.ch;
    for (int z = 0; z < chf.height; ++z)
        for (int x = 0; x < chf.width; ++x) {
            const int i = x + z * chf.width;
            chf.cells[i].index = static_cast<unsigned>(i);
            chf.cells[i].count = 1;
            rcCompactSpan& span = chf.spans[i];
            span.y = static_cast<unsigned short>(y);
            span.reg = 0;
            span.con = 0;
            span.h = 0xff;
            for (int dir = 0; dir < 4; ++dir) {
                const int nx = x + rcGetDirOffsetX(dir);
                const int nz = z + rcGetDirOffsetY(dir);
                const bool inside = nx >= 0 && nz >= 0 && nx < chf.width && nz < chf.height;
                rcSetCon(span, dir, inside ? 0 : RC_NOT_CONNECTED);
            }
            chf.areas[i] = RC_WALKABLE_AREA;
        }
    return true;
}

bool RasterizeTriangles(rcContext& ctx, const std::vector<float>& verts, const std::vector<int>& tris,
                        rcCompactHeightfield& chf, int walkableHeight) {
    Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, chf.width, chf.height, chf.bmin, chf.bmax, chf.cs, chf.ch))
        return false;
    const std::vector<unsigned char> triAreas(tris.size() / 3, RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                              triAreas.data(), static_cast<int>(triAreas.size()), *solid, WalkableClimb()))
        return false;
    return rcBuildCompactHeightfield(&ctx, walkableHeight, WalkableClimb(), *solid, chf);
}

}  // namespace

float ChosenCellSize(float agentRadius) {
    return std::clamp(agentRadius * 0.25f, 0.1f, 0.5f);
}

// The floor's cells with their areas marked, before they are shrunk for an agent radius.
struct NavMeshBuilder::Floor {
    float cellSize = 0;
    bool flat = false;  // laid out by LayOutFlat: span i is cell i
    int walkableHeight = 0;
    CompactHeightfield chf;
    std::vector<unsigned char> areas;
};

NavMeshBuilder::NavMeshBuilder(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}
NavMeshBuilder::~NavMeshBuilder() = default;

std::optional<NavMeshTileGrid> NavMeshBuilder::GridFor(const NavMeshBuildSettings& settings) const {
    Vector3 bmin(std::numeric_limits<float>::max());
    Vector3 bmax(std::numeric_limits<float>::lowest());
    bool walkable = false;
    for (const Piece& piece : pieces_) {
        if (piece.area == kNotWalkable) continue;
        walkable = walkable || piece.outline.size() >= 3;
        for (const Vector3& p : piece.outline) {
            bmin = glm::min(bmin, p);
            bmax = glm::max(bmax, p);
        }
    }
    if (!walkable) return std::nullopt;
    // A flat piece rasterizes as one cell whose top is the next cell boundary above it: the
    // boundaries are put just above the floor, so the mesh lies on it (1 mm above).
    const float cs = settings.cellSize;
    NavMeshTileGrid grid;
    grid.boundsMin = bmin - Vector3(cs * 2.0f, 1.0f, cs * 2.0f) + Vector3(0, 0.001f, 0);
    grid.boundsMax = bmax + Vector3(cs * 2.0f, 1.0f, cs * 2.0f);
    grid.cellSize = cs;
    return grid;
}

bool NavMeshBuilder::Rasterize(const NavMeshBuildSettings& settings, const std::string& agentTypeName) {
    floor_.reset();
    std::vector<float> verts;
    std::vector<int> tris;
    for (const Piece& piece : pieces_) {
        if (piece.area == kNotWalkable) continue;
        const int base = static_cast<int>(verts.size() / 3);
        for (const Vector3& p : piece.outline)
            verts.insert(verts.end(), {p.x, p.y, p.z});
        for (int i = 1; i + 1 < static_cast<int>(piece.outline.size()); ++i)
            tris.insert(tris.end(), {base, base + i, base + i + 1});
    }
    const std::optional<NavMeshTileGrid> grid = GridFor(settings);
    if (tris.empty() || !grid) {
        log::Warning("navigation mesh '{}': no walkable floor", agentTypeName);
        return false;
    }

    const float cs = settings.cellSize;
    const Vector3& lo = grid->boundsMin;
    const Vector3& hi = grid->boundsMax;
    int width = 0;
    int height = 0;
    rcCalcGridSize(&lo.x, &hi.x, cs, &width, &height);
    if (static_cast<int64_t>(width) * height > kMaxGridCells) {
        log::Error("navigation mesh '{}': the floor is too large for cell size {} ({} x {} cells)",
                   agentTypeName, cs, width, height);
        return false;
    }

    RecastLog ctx;
    auto floor = std::make_unique<Floor>();
    floor->cellSize = cs;
    floor->walkableHeight = WalkableHeight(settings);
    floor->chf.reset(rcAllocCompactHeightfield());
    if (!floor->chf) return false;
    rcCompactHeightfield& chf = *floor->chf;
    chf.width = width;
    chf.height = height;
    rcVcopy(chf.bmin, &lo.x);
    rcVcopy(chf.bmax, &hi.x);
    chf.cs = cs;
    chf.ch = kCellHeight;
    chf.walkableHeight = floor->walkableHeight;
    chf.walkableClimb = WalkableClimb();
    const std::optional<float> flat = FlatHeight(pieces_);
    floor->flat = flat.has_value();
    if (flat ? !LayOutFlat(chf, *flat, floor->walkableHeight)
             : !RasterizeTriangles(ctx, verts, tris, chf, floor->walkableHeight))
        return false;
    AssignAreas(ctx, pieces_, floor->flat, chf);
    floor->areas.assign(chf.areas, chf.areas + chf.spanCount);
    floor_ = std::move(floor);
    return true;
}

std::vector<unsigned char> NavMeshBuilder::Build(const NavMeshBuildSettings& settings,
                                                 const std::string& agentTypeName) {
    if (!floor_ || floor_->cellSize != settings.cellSize ||
        floor_->walkableHeight != WalkableHeight(settings))
        if (!Rasterize(settings, agentTypeName)) return {};
    rcCompactHeightfield& chf = *floor_->chf;
    std::copy(floor_->areas.begin(), floor_->areas.end(), chf.areas);  // undo the last type's shrinking

    const float cs = settings.cellSize;
    const int radius = std::min(254, static_cast<int>(std::ceil(settings.agentRadius / cs)));
    // Regions under 4 square units are merged into a neighbour, whatever the cell size.
    const int minRegionArea = 4;
    const int mergeRegionArea = static_cast<int>(std::ceil(4.0f / (cs * cs)));
    constexpr float kMaxEdgeError = 1.0f;
    RecastLog ctx;
    if (floor_->flat && radius > 0)
        ErodeFlat(radius, chf);
    else if (radius > 0 && !rcErodeWalkableArea(&ctx, radius, chf))
        return {};
    // Monotone partitioning is several times faster than watershed on a large floor; the
    // polygons are longer, which path finding does not mind.
    if (!rcBuildRegionsMonotone(&ctx, chf, 0, minRegionArea, mergeRegionArea)) return {};
    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, chf, kMaxEdgeError, static_cast<int>(12.0f / cs), *contours))
        return {};
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *pmesh)) return {};
    if (pmesh->npolys == 0) {
        log::Warning("navigation mesh '{}': the floor is too narrow for agent radius {}", agentTypeName,
                     settings.agentRadius);
        return {};
    }
    for (int i = 0; i < pmesh->npolys; ++i) {
        const int area = pmesh->areas[i] - 1;  // back to the area id
        pmesh->areas[i] = static_cast<unsigned char>(area);
        pmesh->flags[i] = static_cast<unsigned short>(1u << area);
    }
    return ToDetour(*pmesh, settings, agentTypeName);
}

}  // namespace engine
