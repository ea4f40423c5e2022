#pragma once
// A box of the given size around the centre, turned and scaled with its object.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    const Vector3& size() const { return size_; }
    void size(const Vector3& value) {
        size_ = value;
        SettingsMoved();
    }

    std::array<float, 3> ShapeSettings() const override { return {size_.x, size_.y, size_.z}; }
    ColliderShape ShapeFrom(const glm::mat4& localToWorld) const override {
        return ColliderShape::Box(localToWorld, center(), size_);
    }

  private:
    friend class Physics;
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
