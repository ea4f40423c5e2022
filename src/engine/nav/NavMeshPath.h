#pragma once
// Results of navigation queries: a path with its status, and a point found on the mesh.

#include <cstdint>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

namespace engine {

// Complete: the path ends at the target. Partial: the target cannot be reached (off the mesh, in
// an area the mask excludes, or cut off), the path ends at the reachable point nearest to it.
// Invalid: no path at all (the start is not on the mesh).
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };
const EnumTable<NavMeshPathStatus>& EnumNames(NavMeshPathStatus);

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    // The start, the turning points, then the end.
    std::vector<Vector3> corners;

    float Length() const;
};

struct NavMeshHit {
    Vector3 position{0, 0, 0};
    float distance = 0;
    int32_t area = 0;
};

}  // namespace engine
