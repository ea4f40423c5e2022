#pragma once
// Geometry of rect transforms: the rectangle of each one from its anchors, pivot, anchored position
// and size under its parent's rectangle, and its world corners.
//
// A rect transform holds both a local position (as every transform) and an anchored position.
// They are kept in agreement: localPosition.xy = anchor reference point + anchoredPosition, the
// anchor reference point being where the anchors, blended by the pivot, fall in the parent's
// rectangle. Whichever of the two was changed since they last agreed wins (the anchored position
// when both were); when neither was, the local position follows a moved anchor reference (a parent
// that was resized). A rect transform seen for the first time takes its anchored position, unless
// only its local position is set. Every helper here brings the object and its ancestors into
// agreement first; the canvas pass does it for everything on a canvas.

#include "engine/base/EnumNames.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class UISystem;

enum class RectAxis { Horizontal, Vertical };
const EnumTable<RectAxis>& EnumNames(RectAxis);
enum class RectEdge { Left, Right, Top, Bottom };
const EnumTable<RectEdge>& EnumNames(RectEdge);

class RectLayout {
  public:
    // The rectangle in the object's own space (the pivot at the origin).
    static Rect GetRect(const RectTransform& rt);
    // The size of the parent's rectangle (zero without a rect parent); a screen-space root canvas
    // measures the screen instead.
    static Vector2 ParentSize(const RectTransform& rt);
    // Corners in the object's own space and in the world: bottom-left, top-left, top-right,
    // bottom-right.
    static void GetLocalCorners(const RectTransform& rt, Vector3 corners[4]);
    static void GetWorldCorners(RectTransform& rt, Vector3 corners[4]);

    static void SetSizeWithCurrentAnchors(RectTransform& rt, RectAxis axis, float size);
    // Anchors the edge to the parent's edge, `inset` in from it, with this size along the axis.
    static void SetInsetAndSizeFromParentEdge(RectTransform& rt, RectEdge edge, float inset, float size);
    // The corners relative to the anchors: lower-left and upper-right.
    static Vector2 OffsetMin(const RectTransform& rt);
    static Vector2 OffsetMax(const RectTransform& rt);
    static void SetOffsetMin(RectTransform& rt, Vector2 value);
    static void SetOffsetMax(RectTransform& rt, Vector2 value);

    // Brings local and anchored positions into agreement for the object and its ancestors; a
    // screen-space root canvas on the way is placed and sized to the screen.
    static void Sync(RectTransform& rt);

    // For the canvas pass: the parent's rectangle is known. Returns the object's rectangle.
    static Rect SyncUnder(RectTransform& rt, const Rect& parentRect);
    // Places and sizes a root canvas's rect transform; returns its rectangle. False when the
    // canvas keeps its own transform (world space).
    static bool DriveRootCanvas(RectTransform& rt, Rect& rect);
};

}  // namespace engine
