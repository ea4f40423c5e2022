#pragma once
// The scale of a root canvas: a constant factor, or the screen measured against a reference
// resolution (the game's portrait 1080 x 1920), matching its width (0), its height (1) or a
// blend of both in logarithmic space.

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class UIScaleMode { ConstantPixelSize, ScaleWithScreenSize };
const EnumTable<UIScaleMode>& EnumNames(UIScaleMode);

class CanvasScaler final : public UIBehaviour {
  public:
    CanvasScaler() : UIBehaviour(kCanvasScaler) {}

    // Writing a setting lays the canvas out again.
    LayoutInput<UIScaleMode> uiScaleMode{*this, UIScaleMode::ConstantPixelSize};
    LayoutInput<float> scaleFactor{*this, 1};
    LayoutInput<Vector2> referenceResolution{*this, {800, 600}};
    LayoutInput<float> matchWidthOrHeight{*this, 0};

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFactorFor(Vector2 screenSize) const;

  private:
    // The last answer and what it was worked out from: the root canvas asks several times a
    // frame, and the logarithms cost more than the rest of placing it.
    struct Answer {
        Vector2 screen{-1, -1};
        Vector2 reference{0, 0};
        float match = 0;
        float result = 1;
    };
    mutable Answer last_;
};

}  // namespace engine
