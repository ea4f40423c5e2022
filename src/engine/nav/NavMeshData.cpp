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

size_t Align4(size_t n) {
    return (n + 3) & ~size_t{3};
}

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
    if (h.polyCount == 0 || h.offMeshConCount != 0 || h.offMeshBase != h.polyCount ||
        h.detailMeshCount != h.polyCount)
        return "counts that do not belong together";
    const auto part = [](size_t size, int count) { return Align4(size * static_cast<size_t>(count)); };
    const size_t verts = Align4(sizeof(dtMeshHeader));
    const size_t polys = verts + part(sizeof(float) * 3, h.vertCount);
    const size_t links = polys + part(sizeof(dtPoly), h.polyCount);
    const size_t details = links + part(sizeof(dtLink), h.maxLinkCount);
    const size_t detailVerts = details + part(sizeof(dtPolyDetail), h.detailMeshCount);
    const size_t detailTris = detailVerts + part(sizeof(float) * 3, h.detailVertCount);
    const size_t nodes = detailTris + part(4, h.detailTriCount);
    const size_t end = nodes + part(sizeof(dtBVNode), h.bvNodeCount);
    if (end != tile.size()) return "its size does not match its counts";

    const auto finite = [](const float* v, size_t n) {
        return std::all_of(v, v + n, [](float f) { return std::isfinite(f); });
    };
    const auto* at = tile.data();
    if (!finite(h.bmin, 3) || !finite(h.bmax, 3) || !std::isfinite(h.bvQuantFactor) ||
        !finite(reinterpret_cast<const float*>(at + verts), 3 * static_cast<size_t>(h.vertCount)) ||
        !finite(reinterpret_cast<const float*>(at + detailVerts), 3 * static_cast<size_t>(h.detailVertCount)))
        return "a number that is not finite";

    const auto* poly = reinterpret_cast<const dtPoly*>(at + polys);
    const auto* detail = reinterpret_cast<const dtPolyDetail*>(at + details);
    const auto* tris = at + detailTris;
    for (int i = 0; i < h.polyCount; ++i, ++poly, ++detail) {
        if (poly->vertCount < 3 || poly->vertCount > DT_VERTS_PER_POLYGON ||
            poly->getType() != DT_POLYTYPE_GROUND)
            return "a polygon of a bad shape";
        for (int j = 0; j < poly->vertCount; ++j) {
            const unsigned nei = poly->neis[j];
            if (poly->verts[j] >= h.vertCount ||
                (!(nei & DT_EXT_LINK) && nei > static_cast<unsigned>(h.polyCount)))
                return "a polygon index out of range";
        }
        if (uint64_t{detail->vertBase} + detail->vertCount > static_cast<uint64_t>(h.detailVertCount) ||
            uint64_t{detail->triBase} + detail->triCount > static_cast<uint64_t>(h.detailTriCount))
            return "a detail mesh out of range";
        for (unsigned t = 0; t < detail->triCount; ++t)
            for (int k = 0; k < 3; ++k)
                if (tris[(detail->triBase + t) * 4 + static_cast<unsigned>(k)] >=
                    poly->vertCount + detail->vertCount)
                    return "a detail triangle out of range";
    }
    const auto* node = reinterpret_cast<const dtBVNode*>(at + nodes);
    for (int i = 0; i < h.bvNodeCount; ++i, ++node)
        if (node->i >= h.polyCount || (node->i < 0 && i - node->i > h.bvNodeCount))
            return "a tree node out of range";
    return std::nullopt;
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
