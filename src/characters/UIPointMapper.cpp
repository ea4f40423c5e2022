/*
 * Turns world points into points on the interface root: through one folded matrix when the canvas
 * camera is orthographic or absent, through a ray per point when it is perspective.
 * TakeForThisFrame finds the cameras and the root, snapshots their settings and keeps the previous
 * mapper if nothing moved; otherwise Make builds a new one. Make multiplies the canvas-ray rows by
 * the scene camera's screen rows, and Map applies the product and divides by w. A mapper holds
 * plain camera pointers, so it has to be renewed through TakeForThisFrame before a later frame
 * uses it.
 */
#include "characters/UIPointMapper.h"

#include <cmath>

#include "core/CSUtils.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {

// Folded in double: the fold's entries are products of several frame values, and rounding them
// once keeps the folded points within a hair of the step-by-step ones.
void SetFoldRow(glm::dmat4& m, int row, const glm::dvec3& v, double constant) {
    // glm indexes by column first, so one row is spread over the four columns.
    m[0][row] = v.x;
    m[1][row] = v.y;
    m[2][row] = v.z;
    m[3][row] = constant;
}

// (world, 1) -> (screen x * w, screen y * w, w, 0), as Camera::WorldToScreenPoint gives them.
glm::dmat4 ScreenRows(const engine::Camera& camera) {
    const engine::Transform& t = camera.transform();
    const engine::Quaternion rot = t.rotation();
    const glm::dvec3 p(t.position());
    const glm::dvec3 right(rot * engine::math::Right());
    const glm::dvec3 up(rot * engine::math::Up());
    const glm::dvec3 forward(rot * engine::math::Forward());
    const double halfW = 0.5 * camera.pixelWidth();
    const double halfH = 0.5 * camera.pixelHeight();
    glm::dmat4 m(0.0);
    if (camera.orthographic) {
        const float halfHeight = camera.orthographicSize;
        // Pixels per world unit: a pixel width of 1000, size 5 and aspect 2 give 500 / 10 = 50, so
        // a point 3 units right of the camera lands at 500 + 150 = 650.
        const double kx = halfW / static_cast<double>(halfHeight * camera.aspect());
        const double ky = halfH / static_cast<double>(halfHeight);
        SetFoldRow(m, 0, kx * right, -kx * glm::dot(p, right) + halfW);
        SetFoldRow(m, 1, ky * up, -ky * glm::dot(p, up) + halfH);
        SetFoldRow(m, 2, glm::dvec3(0.0), 1.0);
    } else {
        // The view's half extent grows with the depth: the screen point is a ratio to it.
        const float slope = std::tan(camera.fieldOfView * 0.5f * engine::math::kDeg2Rad);
        const double kx = halfW / static_cast<double>(slope * camera.aspect());
        const double ky = halfH / static_cast<double>(slope);
        // Screen x is halfW + kx * side / depth, multiplied through by the depth to stay linear.
        // With halfW and kx 500, side 2 and depth 10 the row gives 1000 + 5000 = 6000, and
        // dividing by w = 10 gives pixel 600.
        SetFoldRow(m, 0, kx * right + halfW * forward,
                   -kx * glm::dot(p, right) - halfW * glm::dot(p, forward));
        SetFoldRow(m, 1, ky * up + halfH * forward, -ky * glm::dot(p, up) - halfH * glm::dot(p, forward));
        SetFoldRow(m, 2, forward, -glm::dot(p, forward));
    }
    return m;
}

}  // namespace

UIPointMapper::Settings UIPointMapper::SettingsOf(const engine::Camera& camera,
                                                  const engine::Camera* uiCamera, const engine::Object& root,
                                                  const engine::Canvas* canvas) {
    // Fields of an absent canvas or canvas camera keep their defaults, so two frames without one
    // still compare equal.
    Settings s;
    s.screenWidth = engine::Screen::width();
    s.screenHeight = engine::Screen::height();
    if (canvas) s.planeDistance = canvas->planeDistance;
    s.camera = camera.Handle();
    s.root = root.Handle();
    s.orthographic = camera.orthographic;
    s.size = camera.orthographicSize;
    s.fieldOfView = camera.fieldOfView;
    s.aspect = camera.aspect();
    s.pixelWidth = camera.pixelWidth();
    s.pixelHeight = camera.pixelHeight();
    if (uiCamera) {
        s.uiCamera = uiCamera->Handle();
        s.uiOrthographic = uiCamera->orthographic;
        s.uiSize = uiCamera->orthographicSize;
        s.uiAspect = uiCamera->aspect();
        s.uiNear = uiCamera->nearClipPlane;
        s.uiFieldOfView = uiCamera->fieldOfView;
        s.uiPixelWidth = uiCamera->pixelWidth();
        s.uiPixelHeight = uiCamera->pixelHeight();
    }
    return s;
}

std::optional<UIPointMapper> UIPointMapper::ForThisFrame(const UIPointMapper* last) {
    std::optional<UIPointMapper> mapper;
    // Works on a copy, so the caller's last mapper is left untouched.
    if (last) mapper = *last;
    TakeForThisFrame(mapper);
    return mapper;
}

void UIPointMapper::TakeForThisFrame(std::optional<UIPointMapper>& mapper) {
    engine::Camera* camera = CSUtils::MainCamera();
    if (camera && !camera->isActiveAndEnabled()) {
        // Called for its effect on the camera, not its result; the camera is then tested again
        // because it may still be off.
        CSUtils::Convert3DWorldPosToUIPos(camera->transform().position());
        if (!camera->isActiveAndEnabled()) camera = nullptr;
    }
    UIManager* ui = camera ? &UIManager::GetInstance() : nullptr;
    UIRoot* root = ui ? ui->GetUiRoot() : nullptr;
    engine::RectTransform* rect = root ? root->gameObject().rectTransform() : nullptr;
    if (!rect) {
        mapper.reset();
        return;
    }
    const engine::Canvas* canvas = ui->GetCanvas();
    const engine::Camera* uiCamera = canvas ? canvas->worldCamera.Get() : nullptr;
    const Settings settings = SettingsOf(*camera, uiCamera, *rect, canvas);
    const UIPointMapper* last = mapper ? &*mapper : nullptr;
    // Dereferences last, so it may be called only after last has been tested, as standing does.
    const auto stands = [&](const engine::Transform& t) { return t.PoseUnchangedSince(last->madeAt_); };
    const bool standing = last && last->settings_ == settings && stands(camera->transform()) &&
                          (!uiCamera || stands(uiCamera->transform()));
    // Bringing the root into agreement with the screen and the canvas camera changes nothing while
    // neither they nor the root changed since the last mapper brought it there (the settings hold
    // what placing the root reads besides the canvas camera's pose; the root's own values mark it).
    const bool topmost = !rect->parent() || !rect->parent()->isRect();
    if (standing && topmost && !rect->changed() && stands(*rect)) return;
    engine::RectLayout::Sync(*rect);
    // Sync may have moved the root, so its pose is tested again: unmoved, the old mapper still
    // holds; moved, Make reads the new pose.
    if (standing && stands(*rect)) return;
    mapper = Make(*camera, uiCamera, *rect, settings);
}

UIPointMapper UIPointMapper::Make(engine::Camera& camera, const engine::Camera* uiCamera,
                                  const engine::RectTransform& rect, const Settings& settings) {
    UIPointMapper mapper;
    mapper.settings_ = settings;
    mapper.madeAt_ = engine::Transform::PoseClock();
    mapper.camera_ = &camera;
    mapper.uiCamera_ = uiCamera;
    mapper.rootOrigin_ = rect.position();
    // The normal's sign has no effect on the mapping: it enters both the numerator and facing, and
    // cancels in the distance.
    mapper.rootNormal_ = rect.rotation() * engine::Vector3(0, 0, -1);
    mapper.toRoot_ = rect.worldToLocalMatrix();
    mapper.fanned_ = mapper.uiCamera_ && !mapper.uiCamera_->orthographic;
    // fold_ keeps its defaults here, which is why Map branches on fanned_ first and fold() returns
    // none.
    if (mapper.fanned_) return mapper;

    // The canvas camera's ray through a screen point: origin o0 + ox * x + oy * y, one direction.
    glm::dvec3 o0(0, 0, -100), ox(1, 0, 0), oy(0, 1, 0);
    // Without a canvas camera the defaults stand: pixel (x, y) starts its ray at world point (x,
    // y, -100).
    engine::Vector3 direction = engine::math::Forward();
    if (const engine::Camera* uiCamera = mapper.uiCamera_) {
        const engine::Transform& t = uiCamera->transform();
        const engine::Quaternion rot = t.rotation();
        const float halfHeight = uiCamera->orthographicSize;
        const float halfWidth = halfHeight * uiCamera->aspect();
        // The origin for pixel (0, 0) is the lower left corner of the near plane; ox and oy are
        // the world steps per pixel, so a half width of 10 over 1000 pixels gives 0.02.
        o0 = glm::dvec3(t.position()) +
             glm::dvec3(rot * engine::Vector3(-halfWidth, -halfHeight, uiCamera->nearClipPlane));
        ox = glm::dvec3(rot * engine::math::Right()) * (2.0 * halfWidth / uiCamera->pixelWidth());
        oy = glm::dvec3(rot * engine::math::Up()) * (2.0 * halfHeight / uiCamera->pixelHeight());
        direction = rot * engine::math::Forward();
    }
    const float facing = glm::dot(mapper.rootNormal_, direction);
    // Facing is the cosine between ray and normal; near zero the ray runs along the plane and the
    // divisions below would blow up.
    mapper.fold_.meets = std::abs(facing) >= 1e-6f;
    if (!mapper.fold_.meets) return mapper;

    // Where the ray meets the root's plane, and the root point there, both affine in the screen point.
    const glm::dvec3 normal(mapper.rootNormal_);
    const glm::dvec3 dir(direction);
    // The distance to the plane is d0 + dx * x + dy * y: with d0 90 and dx 0.1, pixel (100, 0) is
    // 100 away.
    const double d0 = glm::dot(glm::dvec3(mapper.rootOrigin_) - o0, normal) / facing;
    const double dx = -glm::dot(ox, normal) / facing;
    const double dy = -glm::dot(oy, normal) / facing;
    const glm::dmat4 toRoot(mapper.toRoot_);
    // The part without translation: lx and ly are steps between points, so only l0, a point, adds
    // the translation column.
    const glm::dmat3 linear(toRoot);
    const glm::dvec3 l0 = linear * (o0 + d0 * dir) + glm::dvec3(toRoot[3]);
    const glm::dvec3 lx = linear * (ox + dx * dir);
    const glm::dvec3 ly = linear * (oy + dy * dir);
    glm::dmat4 canvasRows(0.0);  // (x * w, y * w, w, 0) -> (root x * w, root y * w, w, distance * w)
    // The incoming vector is already scaled by w, so constant terms sit in the third column, where
    // they are multiplied by w too.
    SetFoldRow(canvasRows, 0, {lx.x, ly.x, l0.x}, 0);
    SetFoldRow(canvasRows, 1, {lx.y, ly.y, l0.y}, 0);
    SetFoldRow(canvasRows, 2, {0, 0, 1}, 0);
    SetFoldRow(canvasRows, 3, {dx, dy, d0}, 0);
    // The order matters: the screen rows act on the world point first, the canvas rows on their
    // result.
    mapper.fold_.matrix = glm::mat4(canvasRows * ScreenRows(camera));
    return mapper;
}

// Returns {0, 0} when the ray is parallel to the root's plane or meets it behind its origin, so a
// caller cannot tell such a miss from a hit at the root's own origin.
engine::Vector2 UIPointMapper::Map(const engine::Vector3& world) const {
    if (fanned_) {
        const engine::Vector3 screen = camera_->WorldToScreenPoint(world);
        const engine::Ray ray =
            engine::RectTransformUtility::ScreenPointToRay(uiCamera_, {screen.x, screen.y});
        const float facing = glm::dot(rootNormal_, ray.direction);
        // Tested for each point, since a perspective camera's rays differ in direction.
        if (std::abs(facing) < 1e-6f) return {0, 0};
        const float distance = glm::dot(rootOrigin_ - ray.origin, rootNormal_) / facing;
        if (distance < 0) return {0, 0};
        return engine::Vector2(toRoot_ * glm::vec4(ray.GetPoint(distance), 1.0f));
    }
    if (!fold_.meets) return {0, 0};
    const glm::vec4 v = fold_.matrix * glm::vec4(world, 1.0f);
    const float inverse = 1.0f / v.z;
    // v.w is the distance times w, so its sign means something only after the divide: w -5 and
    // distance 100 give -500, and -500 * -0.2 = 100 is accepted.
    if (v.w * inverse < 0) return {0, 0};
    return {v.x * inverse, v.y * inverse};
}

std::optional<UIPointMapper::Fold> UIPointMapper::fold() const {
    if (fanned_) return std::nullopt;
    // With meets false the matrix is still the identity, so meets has to be tested before the
    // matrix is used.
    return fold_;
}
