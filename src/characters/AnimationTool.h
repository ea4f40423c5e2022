#pragma once
// The placement effect shown where a department's models change.

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class AnimationTool {
  public:
    // The effect at the transform's world position, back in its pool after 1.2 s.
    static engine::GameObject* PlayDepartmentShowAni(const engine::Transform& at);
};
