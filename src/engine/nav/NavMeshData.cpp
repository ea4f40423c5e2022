#include "engine/nav/NavMeshData.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxPathPolys = 512;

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

NavMeshData::NavMeshData(dtNavMesh* mesh, dtNavMeshQuery* query, const Vector3& boundsMin,
                         const Vector3& boundsMax)
    : mesh_(mesh), query_(query), boundsMin_(boundsMin), boundsMax_(boundsMax) {}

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
