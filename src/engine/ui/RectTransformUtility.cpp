/*
 * Casts a screen point as a ray, cuts it with a rectangle's plane, then takes the hit into the
 * rectangle's local space for the containment test. Each step builds on the one before and passes
 * an empty result on, so a ray that misses the plane counts as not contained.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectLayout.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, Vector2 screenPoint) {
    if (cam) return cam->ScreenPointToRay(screenPoint);
    // The ray starts at z = -100, so a plane it would only cross behind that start gives no point.
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), math::Forward());
}

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* cam) {
    RectLayout::Sync(rect);
    const Ray ray = ScreenPointToRay(cam, screenPoint);
    const Vector3 normal = rect.rotation() * Vector3(0, 0, -1);
    const float facing = glm::dot(normal, ray.direction);
    // Dividing by a value this close to zero would throw the hit far away.
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    // The sign of facing cancels out, so a rectangle seen from behind is hit too. A ray along +z
    // from z = -100 onto an unrotated rectangle at z = 0 gives -100 / -1 = 100.
    const float distance = glm::dot(rect.position() - ray.origin, normal) / facing;
    if (distance < 0) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* cam) {
    const auto world = ScreenPointToWorldPointInRectangle(rect, screenPoint, cam);
    if (!world) return std::nullopt;
    return Vector2(rect.InverseTransformPoint(*world));
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* cam) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, cam);
    return local && RectLayout::GetRect(rect).Contains(*local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint) {
    if (!cam) return {worldPoint.x, worldPoint.y};
    return Vector2(cam->WorldToScreenPoint(worldPoint));
}

}  // namespace engine
