#pragma once
// Clips what lies below it to its rectangle, in drawing and in hits. With showMaskGraphic false the
// mask's own graphic is not drawn (it can still be hit).

#include "engine/ui/EventHandlers.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Mask final : public UIBehaviour, public ICanvasRaycastFilter {
  public:
    Mask() : UIBehaviour(kClip | kMask) {}
    ICanvasRaycastFilter* AsRaycastFilter() override { return this; }

    LayoutInput<bool> showMaskGraphic{*this, true};

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;
};

}  // namespace engine
