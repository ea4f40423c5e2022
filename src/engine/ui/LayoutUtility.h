#pragma once
// The layout sizes of an object: of all its enabled layout elements, the one with the highest
// priority that has a say (a value of 0 or more) decides; ties take the largest value. Minimum
// and flexible default to 0; the preferred size is never below the minimum.

#include "engine/scene/Transform.h"

namespace engine {

class LayoutUtility {
  public:
    struct Sizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    // The three sizes on one axis at once.
    static Sizes GetSizes(const RectTransform& rect, int axis);

    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    // Whether it has an enabled layout element that ignores layout.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
