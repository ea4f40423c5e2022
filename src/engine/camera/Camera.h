#pragma once
// A camera: where it stands and looks comes from its transform (it looks along its forward, +Z);
// orthographic (half the view height is orthographicSize) or perspective. Its picture is the
// screen, or a texture when it renders into one; the aspect is that of its picture.
//
// Screen points are pixels from the bottom-left corner; their z is the distance in front of the
// camera along its forward.

#include <cstdint>
#include <optional>

#include "engine/base/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

// A picture a camera renders into instead of the screen.
struct RenderTexture {
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;  // bits of the depth buffer
    friend bool operator==(const RenderTexture&, const RenderTexture&) = default;
};

class Camera : public Component {
  public:
    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;  // vertical, degrees (perspective)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0;  // drawing order among cameras
    int32_t cullingMask = LayerMask::Everything;

    // The enabled camera (on an active object) tagged "MainCamera"; the one created first when
    // there are several; nullptr when there is none.
    static Camera* main();

    const std::optional<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::optional<RenderTexture> texture) { targetTexture_ = texture; }

    // Size of the picture in pixels: the texture's when rendering into one, else the screen's.
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the screen point (x, y; z is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3(screen, 0)); }

    // Template type "Camera".
    static void RegisterComponentType();

    void OnEnable() override;
    void OnDisable() override;

  private:
    // Half the view's width and height at `distance` in front of the camera.
    Vector2 HalfExtentAt(float distance) const;

    std::optional<RenderTexture> targetTexture_;
    bool registered_ = false;
};

}  // namespace engine
