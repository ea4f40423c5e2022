#pragma once
// A scene controller that adds nothing to the base; no scene of the game carries it.

#include <string_view>

#include "core/SceneBase.h"

class SurgeryScene final : public SceneBase {
  public:
    // Template type "SurgeryScene".
    static void RegisterComponentType();
    std::string_view TypeName() const override { return "SurgeryScene"; }

    void Init() {}
};
