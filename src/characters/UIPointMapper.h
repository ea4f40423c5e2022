#pragma once
// Maps world points of the scene to points of the interface root, as
// CSUtils::Convert3DWorldPosToUIPos does, with what every title of a frame shares (the cameras,
// the root's plane and its inverse) looked up once: the overhead titles map hundreds a frame.

#include <optional>

#include "engine/base/Math.h"

namespace engine {
class Camera;
}

class UIPointMapper {
  public:
    // None without a scene camera that can see (after the frozen-scene backdrop, which holds the
    // camera off, has been closed as any projection closes it) or without an interface root.
    static std::optional<UIPointMapper> ForThisFrame();

    engine::Vector2 Map(const engine::Vector3& world) const;

  private:
    const engine::Camera* camera_ = nullptr;
    const engine::Camera* uiCamera_ = nullptr;
    engine::Vector3 rootOrigin_{0, 0, 0};
    engine::Vector3 rootNormal_{0, 0, -1};
    glm::mat4 toRoot_{1.0f};
};
