#pragma once
// The collision capsule of a character or vehicle: upright along its object's Y axis. It is what
// enters trigger volumes; it is never a trigger itself. The movement settings are kept for the
// game, which moves characters through navigation agents.

#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
  public:
    CharacterController() : Collider(BodyKind{}) {}
    float radius() const { return radius_; }
    void radius(float value) {
        radius_ = value;
        SettingsMoved();
    }
    float height() const { return height_; }
    void height(float value) {
        height_ = value;
        SettingsMoved();
    }
    float slopeLimit = 45.0f;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    bool RoundAboutUp() const override { return center().x == 0 && center().z == 0; }
    std::array<float, 3> ShapeSettings() const override { return {radius_, height_, 0}; }
    ColliderShape ShapeFrom(const glm::mat4& localToWorld) const override {
        return ColliderShape::Capsule(localToWorld, center(), radius_, height_);
    }

  private:
    friend class Physics;
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
