#pragma once
// Clips what lies below it to its rectangle, in drawing and in hits; what lies wholly outside is
// not drawn at all.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectMask2D final : public UIBehaviour, public ICanvasRaycastFilter {
  public:
    RectMask2D() : UIBehaviour(kClip) {}
    ICanvasRaycastFilter* AsRaycastFilter() override { return this; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;
};

}  // namespace engine
