#pragma once
// The one binder of the interface's buttons. It owns the game-wide click throttle: one accepted
// click per clickSpacing seconds of play time over all buttons together.

#include <functional>
#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

class UIBase;

class ButtonCtrl : public Strake::Common::Singleton<ButtonCtrl> {
  public:
    using ClickHandler = std::function<void(const std::string& buttonName)>;

    void Init() override {}

    // True, and the slot taken, when clickSpacing seconds have passed since the last accepted click.
    bool TryClick();

    // Binds the button at `path` below `transform` (on `transform` itself for an empty or blank
    // path) and returns it; none when it cannot be bound. Binding again replaces the handler.
    static engine::Button* RegistBtnAndClick(engine::Transform* transform, std::string_view path,
                                             ClickHandler onClick, UIBase* uibase = nullptr,
                                             bool isScaleAnim = true, bool sync = false,
                                             bool enableSound = true);

    float lastClick = 0;
    float clickSpacing = 0.1f;
};
