#pragma once
// Maps world points of the scene to points of the interface root, as
// CSUtils::Convert3DWorldPosToUIPos does, with what every title of a frame shares worked out once:
// the scene camera's projection, the canvas camera's rays and the root's plane and inverse are
// folded into one matrix, so a point costs a few multiply-adds and a divide (the overhead titles
// map hundreds a frame).

#include <cstdint>
#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

class UIPointMapper {
  public:
    // None without a scene camera that can see (after the frozen-scene backdrop, which holds the
    // camera off, has been closed as any projection closes it) or without an interface root.
    // Given the last frame's mapper, it is taken again while the cameras and the root stand as
    // they did and their settings are the same (the fold would come out the same).
    static std::optional<UIPointMapper> ForThisFrame(const UIPointMapper* last = nullptr);
    // The same in place of the last frame's mapper (kept as it is while it stands).
    static void TakeForThisFrame(std::optional<UIPointMapper>& mapper);

    // What decides where every point maps to, comparable between frames: equal folds place a
    // title in the same place.
    struct Fold {
        // Rows, applied to (world, 1): the root point's x and y times w, then w (1 for an
        // orthographic scene camera, the depth for a perspective one), then the distance along the
        // canvas camera's ray times w.
        glm::mat4 matrix{1.0f};
        bool meets = true;  // the canvas camera's rays are not parallel to the root's plane
        friend bool operator==(const Fold&, const Fold&) = default;
    };

    engine::Vector2 Map(const engine::Vector3& world) const;
    // None for a perspective canvas camera, whose points are mapped one by one.
    std::optional<Fold> fold() const;

  private:
    // What the mapping is made from besides the poses of the cameras and the root.
    struct Settings {
        // By handle: a camera made where a destroyed one stood is another camera.
        engine::detail::HandleId camera, uiCamera, root;
        bool orthographic = true;
        float size = 0, fieldOfView = 0, aspect = 0;
        int32_t pixelWidth = 0, pixelHeight = 0;
        float uiSize = 0, uiAspect = 0, uiNear = 0;
        int32_t uiPixelWidth = 0, uiPixelHeight = 0;
        bool uiOrthographic = true;
        // What placing the interface root reads besides the canvas camera's pose.
        int32_t screenWidth = 0, screenHeight = 0;
        float planeDistance = 0, uiFieldOfView = 0;
        friend bool operator==(const Settings&, const Settings&) = default;
    };
    static Settings SettingsOf(const engine::Camera& camera, const engine::Camera* uiCamera,
                               const engine::Object& root, const engine::Canvas* canvas);
    static UIPointMapper Make(engine::Camera& camera, const engine::Camera* uiCamera,
                              const engine::RectTransform& rect, const Settings& settings);

    Settings settings_;
    uint64_t madeAt_ = 0;  // the pose clock when made
    Fold fold_;
    // A perspective canvas camera's rays fan out and do not fold: each point takes the long way.
    bool fanned_ = false;
    const engine::Camera* camera_ = nullptr;
    const engine::Camera* uiCamera_ = nullptr;
    engine::Vector3 rootOrigin_{0, 0, 0};
    engine::Vector3 rootNormal_{0, 0, -1};
    glm::mat4 toRoot_{1.0f};
};
