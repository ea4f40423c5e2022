/*
 * Answers the hit tests of both Mask and RectMask2D through one shared check on their rectangles.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

bool Inside(const UIBehaviour& clip, Vector2 screenPoint, const Camera* eventCamera) {
    // A clip that is switched off, or has no rect transform, lets the point through instead of
    // blocking hits.
    if (!clip.isActiveAndEnabled()) return true;
    RectTransform* rt = clip.rectTransform();
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    return Inside(*this, screenPoint, eventCamera);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    return Inside(*this, screenPoint, eventCamera);
}

}  // namespace engine
