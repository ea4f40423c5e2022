#pragma once
// Screen points against rect transforms. Without a camera a screen point is seen straight along
// the view axis (overlay canvases, where world units are screen pixels); with one, along the
// camera's ray through it.

#include <optional>

#include "engine/base/Math.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Transform.h"

namespace engine {

class RectTransformUtility {
  public:
    static Ray ScreenPointToRay(const Camera* cam, Vector2 screenPoint);
    // Where the ray through the screen point meets the rectangle's plane; none when it runs
    // along the plane or the plane lies behind it.
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(RectTransform& rect, Vector2 screenPoint,
                                                                     const Camera* cam);
    // The same point in the rectangle's own space (pivot at the origin).
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint,
                                                                     const Camera* cam);
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint,
                                             const Camera* cam = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);
};

}  // namespace engine
