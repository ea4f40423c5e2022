#pragma once
// The view kit's button: a component over the button widget of its object, through which pages add
// click listeners.

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Button;

class UIButton final : public UIBehaviour {
  public:
    // The button widget of its object (added when it has none).
    Button& button();

    void Awake() override { button(); }
};

}  // namespace engine
