#pragma once
// An empty level widget: it hides its own object when it starts.

#include "engine/scene/Component.h"

class PlayerLevelProgress final : public engine::Component {
  public:
    static void RegisterComponentType();

    void Start() override;

    std::string_view TypeName() const override { return "PlayerLevelProgress"; }
};
