/*
 * Turns a local-to-world matrix plus local dimensions into a world-space box, sphere or capsule,
 * and answers ray and overlap queries on the result. The three factories fill in the fields for
 * their kind and a world-aligned bounding box, and the queries then read those fields without the
 * matrix. Spheres and capsules share one form, a core segment with a radius, so every overlap
 * comes down to a distance from a segment compared with a radius. The ray tests solve for the
 * entry distance directly, which holds only for a unit direction. Nothing here keeps state between
 * calls.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Length of each basis column: the scale along that axis.
Vector3 AxisScale(const glm::mat4& m) {
    // A length has no sign, so a mirrored axis gives a positive scale and the radii and extents
    // built from it cannot turn negative.
    return {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
}

Vector3 PointOf(const glm::mat4& m, const Vector3& p) {
    return Vector3(m * glm::vec4(p, 1.0f));
}

// The fallback also covers a NaN length, since the comparison is then false.
Vector3 UnitOr(const Vector3& v, const Vector3& fallback) {
    const float len = glm::length(v);
    return len > 1e-12f ? v / len : fallback;
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A sphere's core has both ends at one point; returning it here avoids a division by zero.
    if (len2 <= 1e-12f) return a;
    const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// A point in the box's own frame (its centre at the origin, along its axes).
Vector3 InBoxFrame(const ColliderShape& box, const Vector3& p) {
    const Vector3 d = p - box.center;
    return {glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2])};
}

// Distance from a point in the box's frame to the box (0 inside).
float BoxDistance(const Vector3& halfExtents, const Vector3& local) {
    // Only the excess beyond each face counts: half extents (1, 1, 1) and the point (3, 0, 2)
    // leave (2, 0, 1), a distance of about 2.24.
    return glm::length(glm::max(glm::abs(local) - halfExtents, Vector3(0)));
}

// Whether a segment comes within `reach` of the box, in the box's frame.
bool BoxSegmentWithin(const ColliderShape& box, const Vector3& a, const Vector3& b, float reach) {
    const Vector3 la = InBoxFrame(box, a), lb = InBoxFrame(box, b), h = box.halfExtents;
    const Vector3 lo = glm::min(la, lb), hi = glm::max(la, lb);
    const Vector3 d = lb - la;
    if ((d.x != 0) + (d.y != 0) + (d.z != 0) <= 1) {
        // A point, or along one of the box's axes (an upright character in a box turned about the
        // vertical): the other offsets stay, and along that axis the gap is the intervals' gap.
        const Vector3 gap = glm::max(glm::max(lo - h, -h - hi), Vector3(0));
        return glm::length(gap) <= reach;
    }
    // Farther than reach along one axis over the whole segment: apart.
    for (int i = 0; i < 3; ++i)
        if (lo[i] - h[i] > reach || -h[i] - hi[i] > reach) return false;
    // The ends are tried first because the search below samples only the inside of the segment and
    // would merely approach a minimum that lies at an end.
    const float fa = BoxDistance(h, la), fb = BoxDistance(h, lb);
    if (fa <= reach || fb <= reach) return true;
    // Otherwise the distance to a convex set is convex along the segment, so a golden-section
    // search finds its minimum; it stops once within reach.
    constexpr float kRatio = 0.618033988f;
    float tLo = 0, tHi = 1;
    float x1 = tHi - kRatio * (tHi - tLo), x2 = tLo + kRatio * (tHi - tLo);
    float f1 = BoxDistance(h, la + d * x1), f2 = BoxDistance(h, la + d * x2);
    // Each round keeps one of the two samples and computes one new one. From 0..1 the samples are
    // 0.382 and 0.618; if the first is nearer, the bracket becomes 0..0.618, 0.382 serves as the
    // upper sample and 0.236 is the new lower one. Thirty rounds shrink the bracket to under a
    // millionth of the segment.
    for (int i = 0; i < 30 && f1 > reach && f2 > reach; ++i) {
        if (f1 < f2) {
            tHi = x2;
            x2 = x1;
            f2 = f1;
            x1 = tHi - kRatio * (tHi - tLo);
            f1 = BoxDistance(h, la + d * x1);
        } else {
            tLo = x1;
            x1 = x2;
            f1 = f2;
            x2 = tLo + kRatio * (tHi - tLo);
            f2 = BoxDistance(h, la + d * x2);
        }
    }
    return std::min(f1, f2) <= reach;
}

// Segment-to-segment distance (closest points of two segments).
float SegmentSegmentDistance(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    // Finds the parameters s and t, each in 0..1, of the closest points on the two segments. A
    // segment of no length keeps its parameter at 0, so spheres pass through the same code as
    // capsules.
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a <= 1e-12f && e <= 1e-12f) return glm::length(r);
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            // A denominator near zero means parallel segments, where any s will do to start from;
            // t follows from it and the clamps below correct s.
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped to an end, s must be found again for that end. With segments x =
            // 0..2 and x = 5..7 side by side, s starts at 0, t comes out as -2.5 and is set to 0,
            // and s then becomes 1: the facing ends.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return glm::length((p1 + d1 * s) - (p2 + d2 * t));
}

// Solves t² + 2bt + c = 0, where the leading 1 relies on d being a unit vector. From (-3, 0, 0)
// along +x at a unit sphere about the origin, b = -3, c = 8 and the root is 1, so t = 2.
std::optional<ShapeHit> RaySphere(const Vector3& center, float radius, const Vector3& o, const Vector3& d) {
    const Vector3 m = o - center;
    const float b = glm::dot(m, d);
    const float c = glm::dot(m, m) - radius * radius;
    if (c > 0 && b > 0) return std::nullopt;  // outside and pointing away
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    // From inside, the nearer crossing lies behind the origin, so the ray misses rather than
    // reporting its exit.
    if (t < 0) return std::nullopt;
    return ShapeHit{t, UnitOr(o + d * t - center, -d)};
}

// Clips the ray against the three pairs of parallel faces. The entry is the latest of the three
// entries, and the face crossed there gives the normal. Starting the far limit at maxDistance
// drops boxes out of range on the way.
std::optional<ShapeHit> RayBox(const ColliderShape& box, const Vector3& o, const Vector3& d,
                               float maxDistance) {
    const Vector3 rel = o - box.center;
    float tMin = 0, tMax = maxDistance;
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        const Vector3 axis = box.axes[i];
        const float oi = glm::dot(rel, axis), di = glm::dot(d, axis), h = box.halfExtents[i];
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, and otherwise the pair sets no limit.
        if (std::abs(di) < 1e-12f) {
            if (oi < -h || oi > h) return std::nullopt;
            continue;
        }
        float t1 = (-h - oi) / di, t2 = (h - oi) / di;
        // With di positive the face at -h is met first, and its outward normal is minus the axis;
        // the swap below marks the opposite case.
        float sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tMin) {
            tMin = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    // No entry distance was greater than 0; a start exactly on a face, heading in, ends here too.
    if (enterAxis < 0) return std::nullopt;  // started inside
    return ShapeHit{tMin, box.axes[enterAxis] * enterSign};
}

std::optional<ShapeHit> RayCapsule(const ColliderShape& cap, const Vector3& o, const Vector3& d) {
    const Vector3 a = cap.segmentA, b = cap.segmentB;
    const float r = cap.radius;
    // This has to come before the parts are tested: from inside the capsule, a ray could still
    // enter one of the end spheres and report a hit within the shape.
    if (glm::length(o - ClosestOnSegment(a, b, o)) <= r) return std::nullopt;  // started inside
    // The first entry into a union of convex parts is the earliest entry into any of them.
    std::optional<ShapeHit> best = RaySphere(a, r, o, d);
    if (auto hb = RaySphere(b, r, o, d); hb && (!best || hb->distance < best->distance)) best = hb;
    const Vector3 axis = b - a;
    const float len = glm::length(axis);
    if (len > 1e-6f) {
        const Vector3 u = axis / len;
        const Vector3 m = o - a;
        // Dropping the parts along the axis leaves a ray against a circle of radius r, the side of
        // an endless cylinder.
        const Vector3 mp = m - u * glm::dot(m, u), dp = d - u * glm::dot(d, u);
        const float A = glm::dot(dp, dp), B = 2 * glm::dot(mp, dp), C = glm::dot(mp, mp) - r * r;
        const float disc = B * B - 4 * A * C;
        // A near zero means the ray runs along the axis and cannot enter through the side; the end
        // spheres alone decide.
        if (A > 1e-12f && disc >= 0) {
            const float t = (-B - std::sqrt(disc)) / (2 * A);
            const float s = glm::dot(m + d * t, u);
            // Entries beyond either end of the core belong to the endless cylinder and not to the
            // capsule, so they are dropped.
            if (t >= 0 && s >= 0 && s <= len && (!best || t < best->distance))
                best = ShapeHit{t, UnitOr(mp + dp * t, -d)};
        }
    }
    return best;
}

}  // namespace

ColliderShape ColliderShape::Box(const glm::mat4& m, const Vector3& center, const Vector3& size) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = PointOf(m, center);
    const Vector3 scale = AxisScale(m);
    // An axis scaled to nothing has no direction, so it takes the matching world axis, and its
    // half extent becomes 0.
    for (int i = 0; i < 3; ++i)
        s.axes[i] = UnitOr(Vector3(m[i]), Vector3(i == 0, i == 1, i == 2));
    s.halfExtents = glm::abs(size) * scale * 0.5f;
    // Absolute axes add up how far the box reaches along each world axis. A cube of side 2 turned
    // 45 degrees about Y reaches 1.41 along X and Z and 1 along Y, so its bounds measure about
    // 2.83 by 2 by 2.83.
    const glm::mat3 absAxes(glm::abs(s.axes[0]), glm::abs(s.axes[1]), glm::abs(s.axes[2]));
    s.bounds = Bounds{s.center, 2.0f * (absAxes * s.halfExtents)};
    return s;
}

ColliderShape ColliderShape::Sphere(const glm::mat4& m, const Vector3& center, float radius) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.center = PointOf(m, center);
    const Vector3 scale = AxisScale(m);
    // A sphere stays round under uneven scale by taking the largest: radius 0.5 under scale (1, 2,
    // 3) becomes 1.5.
    s.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    s.segmentA = s.segmentB = s.center;
    s.bounds = Bounds{s.center, Vector3(2 * s.radius)};
    return s;
}

ColliderShape ColliderShape::Capsule(const glm::mat4& m, const Vector3& center, float radius, float height) {
    ColliderShape s;
    s.kind = Kind::Capsule;
    s.center = PointOf(m, center);
    const Vector3 scale = AxisScale(m);
    s.radius = std::abs(radius) * std::max(scale.x, scale.z);
    // The caps are taken off the height: height 2 and radius 0.5 leave a half core of 0.5. If the
    // height is less than the diameter the core shrinks to a point, and the shape is a sphere
    // taller than the height given.
    const float half = std::max(0.0f, std::abs(height) * scale.y * 0.5f - s.radius);
    const Vector3 up = UnitOr(Vector3(m[1]), Vector3(0, 1, 0));
    s.segmentA = s.center - up * half;
    s.segmentB = s.center + up * half;
    s.bounds = Bounds::FromMinMax(glm::min(s.segmentA, s.segmentB) - Vector3(s.radius),
                                  glm::max(s.segmentA, s.segmentB) + Vector3(s.radius));
    return s;
}

bool ColliderShape::finite() const {
    // Every part of the shape feeds its bounds: a NaN anywhere shows there.
    return Finite(bounds.center) && Finite(bounds.size) && std::isfinite(radius);
}

std::optional<ShapeHit> IntersectRay(const ColliderShape& shape, const Vector3& origin,
                                     const Vector3& direction, float maxDistance) {
    std::optional<ShapeHit> hit;
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            hit = RayBox(shape, origin, direction, maxDistance);
            break;
        case ColliderShape::Kind::Sphere:
            hit = RaySphere(shape.center, shape.radius, origin, direction);
            break;
        case ColliderShape::Kind::Capsule:
            hit = RayCapsule(shape, origin, direction);
            break;
    }
    // Sphere and capsule tests know no range, so it is applied here. The negated comparison also
    // rejects a NaN distance. A hit at exactly maxDistance stays, which Physics::Cast needs to
    // settle ties between equally near colliders.
    if (hit && !(hit->distance <= maxDistance)) return std::nullopt;
    return hit;
}

// Neither shape may be a box, whose segment ends do not describe it.
float CoreDistance(const ColliderShape& a, const ColliderShape& b) {
    return SegmentSegmentDistance(a.segmentA, a.segmentB, b.segmentA, b.segmentB);
}

// `round` must be a sphere or capsule, while `shape` may be of any kind. Shapes that just touch
// count as overlapping.
bool OverlapsRound(const ColliderShape& shape, const ColliderShape& round) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            return BoxSegmentWithin(shape, round.segmentA, round.segmentB, round.radius);
        case ColliderShape::Kind::Sphere:
        case ColliderShape::Kind::Capsule:
            return CoreDistance(shape, round) <= shape.radius + round.radius;
    }
    return false;
}

}  // namespace engine
