#pragma once
// A sphere around the centre; its radius grows with the largest scale of its object.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void radius(float value) {
        radius_ = value;
        SettingsMoved();
    }

    bool RoundAboutUp() const override { return center().x == 0 && center().z == 0; }
    std::array<float, 3> ShapeSettings() const override { return {radius_, 0, 0}; }
    ColliderShape ShapeFrom(const glm::mat4& localToWorld) const override {
        return ColliderShape::Sphere(localToWorld, center(), radius_);
    }

  private:
    friend class Physics;
    float radius_ = 0.5f;
};

}  // namespace engine
