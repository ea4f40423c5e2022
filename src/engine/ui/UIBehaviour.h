#pragma once
// Base of the UI components. Each says which parts of the canvas pass it takes part in, so that
// the pass reads a component's role with one cast.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Component {
  public:
    enum Part : uint32_t {
        kGraphic = 1u << 0,
        kCanvas = 1u << 1,
        kCanvasGroup = 1u << 2,
        kClip = 1u << 3,             // Mask and RectMask2D: clip what lies below them
        kLayoutGroup = 1u << 4,      // sets the size and place of its children
        kLayoutSelfFitter = 1u << 5  // sets its own size
    };

    // Enabled and on an active object.
    bool IsActive() const { return isActiveAndEnabled(); }
    uint32_t parts() const { return parts_; }
    // The object's rect transform; nullptr on an object without one.
    RectTransform* rectTransform() const;

  protected:
    explicit UIBehaviour(uint32_t parts = 0) : parts_(parts) {}

  private:
    uint32_t parts_;
};

}  // namespace engine
