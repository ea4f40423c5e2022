/*
 * Keeps the list of enabled cameras, picks the main one from it, and converts between world space
 * and screen pixels. Both conversions take the size of the view from HalfExtentAt, which follows
 * the aspect of the current texture or screen, so results hold only for the picture size at the
 * time of the call.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/camera/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// The cameras that are enabled on active objects, for Camera::main.
class Cameras final : public EngineService {
  public:
    ServiceOrder Order() const override { return ServiceOrder::Cameras; }
    std::vector<Camera*> list;
};

}  // namespace

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    Cameras* cameras = Engine::Current().FindService<Cameras>();
    if (!cameras) return nullptr;
    Camera* found = nullptr;
    // The list is in the order of enabling, which changes as cameras are toggled, so the lowest
    // CreationIndex decides instead.
    for (Camera* c : cameras->list)
        if (c->gameObject().tag() == "MainCamera" && c->isActiveAndEnabled() &&
            (!found || c->CreationIndex() < found->CreationIndex()))
            found = c;
    return found;
}

void Camera::OnEnable() {
    // Keeps a repeated enable from listing the camera twice.
    if (registered_) return;
    Engine::Current().Service<Cameras>().list.push_back(this);
    registered_ = true;
}

void Camera::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    if (Cameras* cameras = Engine::Current().FindService<Cameras>()) std::erase(cameras->list, this);
}

void Camera::RegisterComponentType() {
    ComponentTypes::Register<Camera>("Camera", [](Fields<Camera>& f) {
        f.Add("orthographic", &Camera::orthographic)
            .Add("orthographicSize", &Camera::orthographicSize)
            .Add("fieldOfView", &Camera::fieldOfView)
            .Add("nearClipPlane", &Camera::nearClipPlane)
            .Add("farClipPlane", &Camera::farClipPlane)
            .Add("depth", &Camera::depth)
            .Add("cullingMask", &Camera::cullingMask);
    });
}

int32_t Camera::pixelWidth() const {
    return targetTexture_ && targetTexture_->width > 0 ? targetTexture_->width : Screen::width();
}

// Only a height above zero counts, which keeps aspect from dividing by zero.
int32_t Camera::pixelHeight() const {
    return targetTexture_ && targetTexture_->height > 0 ? targetTexture_->height : Screen::height();
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// Orthographic views ignore the distance. In perspective, 60 degrees at distance 10 give a half
// height of 10 * tan(30) = 5.77, and on a 1080 x 1920 picture a half width of 5.77 * 0.5625 =
// 3.25.
Vector2 Camera::HalfExtentAt(float distance) const {
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

// Measures the offset along the camera's axes, scales it to -1..1 across the view and then to
// pixels: nx = 0 on a 1080 wide picture gives x = 540. With perspective, use x and y only when z
// is above zero.
Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Quaternion rot = t.rotation();
    const Vector3 d = world - t.position();
    const float z = glm::dot(d, rot * math::Forward());
    const Vector2 half = HalfExtentAt(z);
    const float nx = glm::dot(d, rot * math::Right()) / half.x;
    const float ny = glm::dot(d, rot * math::Up()) / half.y;
    return {(nx + 1) * 0.5f * static_cast<float>(pixelWidth()),
            (ny + 1) * 0.5f * static_cast<float>(pixelHeight()), z};
}

// Runs the steps of WorldToScreenPoint backwards; screen.z must carry the distance, which sets the
// extent in perspective.
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Transform& t = transform();
    const Quaternion rot = t.rotation();
    const Vector2 half = HalfExtentAt(screen.z);
    const float nx = screen.x / static_cast<float>(pixelWidth()) * 2 - 1;
    const float ny = screen.y / static_cast<float>(pixelHeight()) * 2 - 1;
    return t.position() + rot * Vector3(nx * half.x, ny * half.y, screen.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 onNear = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane));
    if (orthographic) return Ray(onNear, transform().rotation() * math::Forward());
    // Perspective rays fan out from the camera's position, so a nearClipPlane of zero would leave
    // the direction without length.
    return Ray(onNear, onNear - transform().position());
}

}  // namespace engine
