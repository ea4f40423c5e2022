/*
 * Works out the scale of a canvas from its settings and the screen size, and keeps the last
 * answer.
 */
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
    const Vector2 reference = referenceResolution;
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float match = matchWidthOrHeight;
    // The initial screen of -1 cannot match, since sizes of zero or less have already returned.
    if (last_.screen == screen && last_.reference == reference && last_.match == match) return last_.result;
    // For a reference of 1080 x 1920 and a screen of 2160 x 1920 the logarithms are 1 and 0; a
    // match of 0.5 gives 2^0.5, about 1.41.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float result = std::exp2(math::Lerp(logWidth, logHeight, math::Clamp01(match)));
    last_ = {screen, reference, match, result};
    return result;
}

}  // namespace engine
