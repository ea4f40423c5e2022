#pragma once
// Turns the camera's hit tests into the scene-touch events ClickDown and ClickUp. A release sends
// its object only when the pointer stayed within a 48th of the screen height of its press.

#include "core/Singleton.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

class SceneClickControl : public Strake::Common::Singleton<SceneClickControl> {
  public:
    void Init() override {}

    // Sends ClickDown with [obj], or with no arguments for none.
    void CheckClickDown(engine::GameObject* obj, engine::Vector2 mousePos);
    // True when ClickUp was sent with the object.
    bool CheckClickUp(engine::GameObject* obj, engine::Vector2 mousePos);
    bool ClickUpNotMove(engine::Vector2 mousePos) const;
    bool CheckItemClickByName(engine::GameObject* /*obj*/) const { return true; }
    bool CheckItemClickByTag(engine::GameObject* obj) const;

    bool CanSceneClick() const { return canSceneClick; }
    void CanSceneClick(bool value) { canSceneClick = value; }

    bool canSceneClick = true;
    engine::Vector2 m_clickDowmPos{0, 0};
};
