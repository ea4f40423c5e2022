/*
 * Works out the corners from centre and size on each call, so the tests follow a change of either
 * field. Faces count as inside, and sizes are expected not to be negative.
 */
#pragma once
// A world-aligned box: centre and size.

#include "engine/base/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 size{0, 0, 0};

    // Corners (0, 0, 0) and (4, 2, 6) give centre (2, 1, 3) and size (4, 2, 6).
    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, max - min};
    }

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // The point of the box nearest to p (p itself when inside).
    Vector3 ClosestPoint(const Vector3& p) const { return glm::clamp(p, min(), max()); }
    // Ranges must meet on all three axes; 0 to 2 and 2 to 5 do.
    bool Intersects(const Bounds& other) const {
        const Vector3 a0 = min(), a1 = max(), b0 = other.min(), b1 = other.max();
        return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
    }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
