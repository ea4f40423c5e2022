#pragma once
// A collider's shape in world space, and the exact tests on it: ray entry and overlap with a
// capsule (a character) or a sphere.

#include <optional>

#include "engine/base/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vector3 center{0, 0, 0};
    glm::mat3 axes{1.0f};          // box: unit axes (columns)
    Vector3 halfExtents{0, 0, 0};  // box
    Vector3 segmentA{0, 0, 0};     // capsule: the core segment (a sphere has A = B = centre)
    Vector3 segmentB{0, 0, 0};
    float radius = 0;  // sphere, capsule
    Bounds bounds;

    static ColliderShape Box(const glm::mat4& localToWorld, const Vector3& center, const Vector3& size);
    static ColliderShape Sphere(const glm::mat4& localToWorld, const Vector3& center, float radius);
    // Upright capsule along the local Y axis; height includes both caps.
    static ColliderShape Capsule(const glm::mat4& localToWorld, const Vector3& center, float radius,
                                 float height);

    // Every number finite: a collider at a NaN position takes part in nothing.
    bool finite() const;
    // Sets the places of this shape to those of `base` (a shape alike but for them) carried by
    // `offset`. A shape made about the origin and then carried to its place is what the colliders
    // keep, so that a collider that only moved is carried again.
    void CarryFrom(const ColliderShape& base, const Vector3& offset) {
        center = base.center + offset;
        segmentA = base.segmentA + offset;
        segmentB = base.segmentB + offset;
        bounds.center = base.bounds.center + offset;
    }
};

struct ShapeHit {
    float distance;
    Vector3 normal;
};

// Entry of the ray (unit direction) into the shape within maxDistance. A ray that starts inside
// the shape does not hit it, as with the engine the game was made for.
std::optional<ShapeHit> IntersectRay(const ColliderShape& shape, const Vector3& origin,
                                     const Vector3& direction, float maxDistance);

// Whether the shape overlaps a capsule or sphere (`round`: segment plus radius).
bool OverlapsRound(const ColliderShape& shape, const ColliderShape& round);
// The distance between the cores of two round shapes (sphere or capsule): they overlap when it is
// within the sum of their radii, as OverlapsRound finds.
float CoreDistance(const ColliderShape& a, const ColliderShape& b);

}  // namespace engine
