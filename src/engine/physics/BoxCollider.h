#pragma once
// A box of the given size around the centre, turned and scaled with its object.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vector3 size{1, 1, 1};

    std::array<float, 3> ShapeSettings() const override { return {size.x, size.y, size.z}; }
    ColliderShape ShapeFrom(const glm::mat4& localToWorld) const override {
        return ColliderShape::Box(localToWorld, center, size);
    }
};

}  // namespace engine
