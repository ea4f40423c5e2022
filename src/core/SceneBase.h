#pragma once
// Base of the scene controllers (the boot scene's Login, the hospital's MainScene). Creating a
// controller registers its bus events, then finds its components.

#include "engine/scene/Component.h"

class SceneBase : public engine::Component {
  public:
    void Awake() override;
    void Start() override {}
    void Update() override {}
    virtual void RegisterComponents() {}
    virtual void RegisterEvents() {}
};
