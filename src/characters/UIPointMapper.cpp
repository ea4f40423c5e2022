#include "characters/UIPointMapper.h"

#include <cmath>

#include "core/CSUtils.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

std::optional<UIPointMapper> UIPointMapper::ForThisFrame() {
    engine::Camera* camera = CSUtils::MainCamera();
    if (!camera) return std::nullopt;
    if (!camera->isActiveAndEnabled()) {
        CSUtils::Convert3DWorldPosToUIPos(camera->transform().position());
        if (!camera->isActiveAndEnabled()) return std::nullopt;
    }
    UIManager& ui = UIManager::GetInstance();
    UIRoot* root = ui.GetUiRoot();
    engine::RectTransform* rect = root ? root->gameObject().rectTransform() : nullptr;
    if (!rect) return std::nullopt;
    engine::RectLayout::Sync(*rect);
    UIPointMapper mapper;
    mapper.camera_ = camera;
    const engine::Canvas* canvas = ui.GetCanvas();
    mapper.uiCamera_ = canvas ? canvas->worldCamera.Get() : nullptr;
    mapper.rootOrigin_ = rect->position();
    mapper.rootNormal_ = rect->rotation() * engine::Vector3(0, 0, -1);
    mapper.toRoot_ = rect->worldToLocalMatrix();
    return mapper;
}

engine::Vector2 UIPointMapper::Map(const engine::Vector3& world) const {
    const engine::Vector3 screen = camera_->WorldToScreenPoint(world);
    const engine::Ray ray = engine::RectTransformUtility::ScreenPointToRay(uiCamera_, {screen.x, screen.y});
    const float facing = glm::dot(rootNormal_, ray.direction);
    if (std::abs(facing) < 1e-6f) return {0, 0};
    const float distance = glm::dot(rootOrigin_ - ray.origin, rootNormal_) / facing;
    if (distance < 0) return {0, 0};
    return engine::Vector2(toRoot_ * glm::vec4(ray.GetPoint(distance), 1.0f));
}
