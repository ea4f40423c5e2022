#pragma once
// Looks for buttons.

namespace engine {
class Button;
}

class ButtonExtension {
  public:
    static constexpr const char* kFlowShader = "Custom/UI/Flowlight";

    // A light sweep over the button's image; an image with a custom material of its own keeps
    // it. Disabling returns the image to the default material.
    static void EnableFlowEffect(engine::Button* button, bool enable);
};
