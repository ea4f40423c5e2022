#pragma once
// The collision capsule of a character or vehicle: upright along its object's Y axis. It is what
// enters trigger volumes; it is never a trigger itself. The movement settings are kept for the
// game, which moves characters through navigation agents.

#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;
    float slopeLimit = 45.0f;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    std::array<float, 3> ShapeSettings() const override { return {radius, height, 0}; }
    ColliderShape ShapeFrom(const glm::mat4& localToWorld) const override {
        return ColliderShape::Capsule(localToWorld, center, radius, height);
    }
    bool IsBody() const override { return true; }
};

}  // namespace engine
