#pragma once
// Settings for a subtree: its opacity, whether its selectables take input and whether its
// graphics can be hit. Groups multiply down the tree unless one ignores the groups above it.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasGroup final : public UIBehaviour, public ICanvasRaycastFilter {
  public:
    CanvasGroup() : UIBehaviour(kCanvasGroup) {}
    ICanvasRaycastFilter* AsRaycastFilter() override { return this; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(Vector2, const Camera*) override { return blocksRaycasts; }
};

}  // namespace engine
