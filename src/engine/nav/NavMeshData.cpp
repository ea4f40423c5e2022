#include "engine/nav/NavMeshData.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kMaxPathPolys = 512;
constexpr int kQueryNodes = 4096;
// Far above a hospital floor's counts; keeps the size arithmetic of a damaged tile small.
constexpr int kMaxTileCount = 1 << 22;

dtQueryFilter FilterOf(int32_t areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<uint32_t>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

// The polygon nearest to the target among those the last path search reached.
dtPolyRef NearestReached(const dtNavMeshQuery& query, const Vector3& target, dtPolyRef last, float* nearest) {
    dtPolyRef best = last;
    query.closestPointOnPoly(last, &target.x, nearest, nullptr);
    float bestDistance = math::Distance(ToVector(nearest), target);
    const dtNodePool& pool = *query.getNodePool();
    for (int i = 1; i <= pool.getNodeCount(); ++i) {
        const dtNode* node = pool.getNodeAtIdx(static_cast<unsigned>(i));
        if (!node || !node->id || node->id == best) continue;
        float p[3];
        if (dtStatusFailed(query.closestPointOnPoly(node->id, &target.x, p, nullptr))) continue;
        const float d = math::Distance(ToVector(p), target);
        if (d < bestDistance - 1e-4f) {
            best = node->id;
            bestDistance = d;
            dtVcopy(nearest, p);
        }
    }
    return best;
}

}  // namespace

void NavMeshData::MeshDeleter::operator()(dtNavMesh* m) const {
    dtFreeNavMesh(m);
}
void NavMeshData::QueryDeleter::operator()(dtNavMeshQuery* q) const {
    dtFreeNavMeshQuery(q);
}

std::unique_ptr<NavMeshData> NavMeshData::FromTile(std::vector<unsigned char> tile, std::string_view name) {
    if (const auto wrong = CheckTile(tile)) {
        log::Error("navigation mesh '{}': the tile is not usable: {}", name, *wrong);
        return nullptr;
    }
    std::unique_ptr<NavMeshData> data(new NavMeshData());
    data->tile_ = std::move(tile);
    data->mesh_.reset(dtAllocNavMesh());
    // No DT_TILE_FREE_DATA: the bytes belong to tile_.
    if (!data->mesh_ ||
        dtStatusFailed(data->mesh_->init(data->tile_.data(), static_cast<int>(data->tile_.size()), 0))) {
        log::Error("navigation mesh '{}': the mesh could not be created", name);
        return nullptr;
    }
    data->query_.reset(dtAllocNavMeshQuery());
    if (!data->query_ || dtStatusFailed(data->query_->init(data->mesh_.get(), kQueryNodes))) {
        log::Error("navigation mesh '{}': no query could be made", name);
        return nullptr;
    }
    const auto& header = *reinterpret_cast<const dtMeshHeader*>(data->tile_.data());
    data->boundsMin_ = ToVector(header.bmin);
    data->boundsMax_ = ToVector(header.bmax);
    return data;
}

namespace {

// Where each part of a tile begins, as Detour lays a tile out (every part 4-aligned), and where the
// tile ends. 64 bits: the counts are checked against the size before any part is read.
struct TileLayout {
    uint64_t verts, polys, links, details, detailVerts, detailTris, nodes, end;

    explicit TileLayout(const dtMeshHeader& h) {
        const auto part = [](uint64_t size, int count) {
            return (size * static_cast<uint64_t>(count) + 3) & ~3ull;
        };
        verts = (sizeof(dtMeshHeader) + 3) & ~3ull;
        polys = verts + part(sizeof(float) * 3, h.vertCount);
        links = polys + part(sizeof(dtPoly), h.polyCount);
        details = links + part(sizeof(dtLink), h.maxLinkCount);
        detailVerts = details + part(sizeof(dtPolyDetail), h.detailMeshCount);
        detailTris = detailVerts + part(sizeof(float) * 3, h.detailVertCount);
        nodes = detailTris + part(4, h.detailTriCount);
        end = nodes + part(sizeof(dtBVNode), h.bvNodeCount);
    }
};

// Far beyond any floor; keeps the squared distances of Detour's queries finite.
constexpr float kMaxCoordinate = 1e6f;
// Detour quantizes query boxes to 16 bits of cells.
constexpr float kMaxQuantizedExtent = 65534.0f;

bool Coordinate(float f) {
    return std::isfinite(f) && std::abs(f) <= kMaxCoordinate;
}

// The problem with one polygon and its detail mesh, or none. Counts the links it asks for.
std::optional<std::string> CheckPolygon(const dtMeshHeader& h, int index, const dtPoly& poly,
                                        const dtPolyDetail& detail, const unsigned char* tris,
                                        uint64_t& links) {
    if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON || poly.getType() != DT_POLYTYPE_GROUND)
        return "a polygon of a bad shape";
    for (int j = 0; j < poly.vertCount; ++j) {
        if (poly.verts[j] >= h.vertCount) return "a polygon vertex out of range";
        const unsigned nei = poly.neis[j];
        if (nei == 0 || (nei & DT_EXT_LINK)) continue;
        if (nei > static_cast<unsigned>(h.polyCount) || nei - 1 == static_cast<unsigned>(index))
            return "a polygon neighbour out of range";
        ++links;
    }
    if (uint64_t{detail.vertBase} + detail.vertCount > static_cast<uint64_t>(h.detailVertCount) ||
        uint64_t{detail.triBase} + detail.triCount > static_cast<uint64_t>(h.detailTriCount))
        return "a detail mesh out of range";
    // Detour's nearest point on a polygon takes the nearest of its detail triangles' outer edges:
    // a polygon without them makes it read through a null pointer.
    if (detail.triCount == 0) return "a polygon without detail triangles";
    bool outerEdge = false;
    const unsigned corners = poly.vertCount + unsigned{detail.vertCount};
    for (uint64_t t = detail.triBase; t < uint64_t{detail.triBase} + detail.triCount; ++t) {
        const unsigned char* tri = tris + t * 4;
        if (tri[0] >= corners || tri[1] >= corners || tri[2] >= corners)
            return "a detail triangle out of range";
        for (int edge = 0; edge < 3; ++edge)
            outerEdge = outerEdge || ((tri[3] >> (edge * 2)) & DT_DETAIL_EDGE_BOUNDARY) != 0;
    }
    if (!outerEdge) return "a polygon without an outer edge in its detail triangles";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> NavMeshData::CheckTile(std::span<const unsigned char> tile) {
    if (tile.size() < sizeof(dtMeshHeader)) return "shorter than its header";
    // Detour reads the tile in place; a vector's bytes are aligned for it.
    if (reinterpret_cast<uintptr_t>(tile.data()) % alignof(dtMeshHeader) != 0) return "not aligned";
    const auto& h = *reinterpret_cast<const dtMeshHeader*>(tile.data());
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return "not a tile of this version";
    const int counts[] = {h.polyCount,       h.vertCount,      h.maxLinkCount, h.detailMeshCount,
                          h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    for (const int count : counts)
        if (count < 0 || count > kMaxTileCount) return "a count out of range";
    // Detour lays out its free links from the last one: a tile without links is written before
    // its start.
    if (h.polyCount == 0 || h.maxLinkCount == 0 || h.offMeshConCount != 0 || h.offMeshBase != h.polyCount ||
        h.detailMeshCount != h.polyCount)
        return "counts that do not belong together";
    const TileLayout layout(h);
    if (layout.end != tile.size()) return "its size does not match its counts";

    const auto* at = tile.data();
    const auto* verts = reinterpret_cast<const float*>(at + layout.verts);
    const auto* detailVerts = reinterpret_cast<const float*>(at + layout.detailVerts);
    if (!std::all_of(h.bmin, h.bmin + 3, Coordinate) || !std::all_of(h.bmax, h.bmax + 3, Coordinate) ||
        !std::all_of(verts, verts + 3 * static_cast<size_t>(h.vertCount), Coordinate) ||
        !std::all_of(detailVerts, detailVerts + 3 * static_cast<size_t>(h.detailVertCount), Coordinate) ||
        !std::isfinite(h.walkableHeight) || !std::isfinite(h.walkableRadius) ||
        !std::isfinite(h.walkableClimb) || !std::isfinite(h.bvQuantFactor))
        return "a number that is not finite or out of range";
    // Detour divides by the width and depth to find tiles, and quantizes boxes in cells.
    if (!(h.bvQuantFactor > 0) || !(h.bmin[0] < h.bmax[0]) || !(h.bmin[1] <= h.bmax[1]) ||
        !(h.bmin[2] < h.bmax[2]))
        return "bounds or cells of a bad shape";
    for (int k = 0; k < 3; ++k)
        if (!(h.bvQuantFactor * (h.bmax[k] - h.bmin[k]) <= kMaxQuantizedExtent))
            return "more cells than a tile holds";
    const float cell = 1.0f / h.bvQuantFactor;
    const auto inside = [&](const float* v) {
        for (int k = 0; k < 3; ++k)
            if (v[k] < h.bmin[k] - cell || v[k] > h.bmax[k] + cell) return false;
        return true;
    };
    for (int i = 0; i < h.vertCount; ++i)
        if (!inside(verts + 3 * static_cast<size_t>(i))) return "a vertex outside its bounds";
    for (int i = 0; i < h.detailVertCount; ++i)
        if (!inside(detailVerts + 3 * static_cast<size_t>(i))) return "a detail vertex outside its bounds";

    const auto* polys = reinterpret_cast<const dtPoly*>(at + layout.polys);
    const auto* details = reinterpret_cast<const dtPolyDetail*>(at + layout.details);
    uint64_t links = 0;
    for (int i = 0; i < h.polyCount; ++i)
        if (auto wrong = CheckPolygon(h, i, polys[i], details[i], at + layout.detailTris, links))
            return wrong;
    if (links > static_cast<uint64_t>(h.maxLinkCount)) return "more links than it has room for";

    // A leaf names a polygon; any other node says how far to jump past its subtree, and Detour
    // jumps without looking.
    const auto* nodes = reinterpret_cast<const dtBVNode*>(at + layout.nodes);
    for (int i = 0; i < h.bvNodeCount; ++i) {
        const int64_t value = nodes[i].i;
        if (value >= h.polyCount || (value < 0 && i - value > h.bvNodeCount))
            return "a tree node out of range";
    }
    return std::nullopt;
}

NavMeshTileGrid NavMeshData::GridOf(std::span<const unsigned char> tile) {
    const auto& h = *reinterpret_cast<const dtMeshHeader*>(tile.data());
    return {ToVector(h.bmin), ToVector(h.bmax), 1.0f / h.bvQuantFactor};
}

NavMeshData::~NavMeshData() = default;

int NavMeshData::PolyCount() const {
    const dtNavMesh& mesh = *mesh_;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

std::optional<NavMeshHit> NavMeshData::Nearest(const Vector3& point, const Vector3& halfExtents,
                                               int32_t areaMask) const {
    const dtQueryFilter filter = FilterOf(areaMask);
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(&point.x, &halfExtents.x, &filter, &ref, nearest)) || !ref)
        return std::nullopt;
    unsigned char area = 0;
    mesh_->getPolyArea(ref, &area);
    NavMeshHit hit;
    hit.position = ToVector(nearest);
    hit.distance = math::Distance(point, hit.position);
    hit.area = area;
    return hit;
}

NavMeshPath NavMeshData::FindPath(const Vector3& start, const Vector3& target, int32_t areaMask,
                                  const Vector3& near, float tolerance) const {
    NavMeshPath path;
    const dtQueryFilter filter = FilterOf(areaMask);

    // The start may lie in any area (the search only filters the polygons it steps onto).
    const dtQueryFilter anywhere = FilterOf(-1);
    dtPolyRef startRef = 0;
    float startPoint[3];
    query_->findNearestPoly(&start.x, &near.x, &anywhere, &startRef, startPoint);
    if (!startRef) return path;

    // The end: near the target, or else anywhere on the mesh (the path will be partial).
    dtPolyRef endRef = 0;
    float endPoint[3];
    query_->findNearestPoly(&target.x, &near.x, &filter, &endRef, endPoint);
    const bool targetOnMesh = endRef != 0;
    if (!endRef) {
        Vector3 whole;
        for (int i = 0; i < 3; ++i)
            whole[i] =
                std::max(std::abs(target[i] - boundsMin_[i]), std::abs(target[i] - boundsMax_[i])) + 1.0f;
        query_->findNearestPoly(&target.x, &whole.x, &filter, &endRef, endPoint);
        if (!endRef) return path;
    }

    std::array<dtPolyRef, kMaxPathPolys> polys;
    int polyCount = 0;
    const dtStatus found = query_->findPath(startRef, endRef, startPoint, endPoint, &filter, polys.data(),
                                            &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0) return path;

    const bool reached = polys[polyCount - 1] == endRef && !dtStatusDetail(found, DT_PARTIAL_RESULT);
    float goal[3] = {endPoint[0], endPoint[1], endPoint[2]};
    if (!reached) {
        // Detour's partial path ends where its search came nearest by polygon edge midpoints;
        // end instead on the reachable polygon point nearest to the target.
        const dtPolyRef best = NearestReached(*query_, target, polys[polyCount - 1], goal);
        if (best != polys[polyCount - 1]) {
            query_->findPath(startRef, best, startPoint, goal, &filter, polys.data(), &polyCount,
                             kMaxPathPolys);
            if (polyCount == 0 || polys[polyCount - 1] != best) return path;
        }
    }

    std::array<float, kMaxPathPolys * 3> corners;
    std::array<unsigned char, kMaxPathPolys> flags;
    std::array<dtPolyRef, kMaxPathPolys> refs;
    int cornerCount = 0;
    const dtStatus straight =
        query_->findStraightPath(startPoint, goal, polys.data(), polyCount, corners.data(), flags.data(),
                                 refs.data(), &cornerCount, kMaxPathPolys);
    if (dtStatusFailed(straight) || cornerCount == 0) return path;

    path.corners.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back(ToVector(&corners[static_cast<size_t>(i) * 3]));
    const Vector3 end = path.corners.back();
    const bool atGoal = math::Distance(end, ToVector(goal)) < 1e-3f;
    const bool complete = targetOnMesh && reached && atGoal &&
                          math::HorizontalDistance(end, target) <= tolerance &&
                          std::abs(end.y - target.y) <= near.y;
    path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return path;
}

}  // namespace engine
