#pragma once
// Wobbles its object (usually a red dot) for as long as it exists: a scale pop and a swing, then
// a pause, over and over. Each dot starts after its own random delay so dots on one screen stay
// out of step.

#include "engine/scene/Component.h"

class DotShaking final : public engine::Component {
  public:
    static void RegisterComponentType();

    void Start() override;

    std::string_view TypeName() const override { return "DotShaking"; }
};
