/*
 * Remembers where a press happened and compares the release with it to tell a click from a drag.
 */
#include "core/SceneClickControl.h"

#include "core/QEventSystem.h"
#include "core/SceneEvent.h"
#include "engine/base/Log.h"
#include "engine/camera/Screen.h"

void SceneClickControl::CheckClickDown(engine::GameObject* obj, engine::Vector2 mousePos) {
    m_clickDowmPos = mousePos;
    if (obj)
        QEventSystem::SendEvent(SceneEvent::ClickDown, {engine::Value(obj)});
    else
        QEventSystem::SendEvent(SceneEvent::ClickDown);
}

bool SceneClickControl::CheckClickUp(engine::GameObject* obj, engine::Vector2 mousePos) {
    // Only releases are held back by this switch; presses are still sent.
    if (!canSceneClick) return false;
    if (!obj) {
        QEventSystem::SendEvent(SceneEvent::ClickUp);
        return false;
    }
    // A drag that ends on an object sends no ClickUp at all.
    if (!ClickUpNotMove(mousePos)) return false;
    QEventSystem::SendEvent(SceneEvent::ClickUp, {engine::Value(obj)});
    return true;
}

bool SceneClickControl::ClickUpNotMove(engine::Vector2 mousePos) const {
    // On a screen 960 high the limit is 20: a distance of 19 is a click, exactly 20 is not.
    return glm::distance(mousePos, m_clickDowmPos) < static_cast<float>(engine::Screen::height()) / 48.0f;
}

bool SceneClickControl::CheckItemClickByTag(engine::GameObject* obj) const {
    if (obj && obj->tag() == "Click_Tags") engine::log::Info("点中{}", obj->name());
    return true;
}
