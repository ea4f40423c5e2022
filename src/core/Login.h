#pragma once
// The boot scene's controller: opens the loading page, which asks for the hospital scene.

#include <string_view>

#include "core/SceneBase.h"

class Login final : public SceneBase {
  public:
    // Template type "Login".
    static void RegisterComponentType();
    std::string_view TypeName() const override { return "Login"; }

    void Awake() override;
    void Init();
};
