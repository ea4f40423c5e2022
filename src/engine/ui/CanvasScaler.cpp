#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

const EnumTable<UIScaleMode>& EnumNames(UIScaleMode) {
    static const EnumTable<UIScaleMode> table("UIScaleMode",
                                              {{UIScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                                               {UIScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}});
    return table;
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (uiScaleMode == UIScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution->x <= 0 || referenceResolution->y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    const float logWidth = std::log2(screen.x / referenceResolution->x);
    const float logHeight = std::log2(screen.y / referenceResolution->y);
    return std::exp2(math::Lerp(logWidth, logHeight, math::Clamp01(matchWidthOrHeight)));
}

}  // namespace engine
