/*
 * Computes rectangles down a chain of rect transforms and keeps their two positions in agreement.
 * GetRect and Sync both walk from the outermost rect ancestor to the object, handing each
 * rectangle on as the next one's parent; GetRect only reads, while Sync also writes positions and
 * drives a screen canvas. The setters change anchors, sizes and anchored positions only, so the
 * local position follows at the next sync.
 */
#include "engine/ui/RectLayout.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

// The argument only selects the overload; the table is built on the first call and shared
// afterwards.
const EnumTable<RectAxis>& EnumNames(RectAxis) {
    static const EnumTable<RectAxis> table(
        "RectAxis", {{RectAxis::Horizontal, "Horizontal"}, {RectAxis::Vertical, "Vertical"}});
    return table;
}

const EnumTable<RectEdge>& EnumNames(RectEdge) {
    static const EnumTable<RectEdge> table("RectEdge", {{RectEdge::Left, "Left"},
                                                        {RectEdge::Right, "Right"},
                                                        {RectEdge::Top, "Top"},
                                                        {RectEdge::Bottom, "Bottom"}});
    return table;
}

namespace {

// A plain transform as parent ends the rect chain, so the object below it starts from an empty
// parent rectangle.
RectTransform* RectParent(const RectTransform& rt) {
    Transform* parent = rt.parent();
    return parent && parent->isRect() ? static_cast<RectTransform*>(parent) : nullptr;
}

// A parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of 100 give a width of 500. With the
// pivot at 0.5 it runs from -250 to 250.
Rect RectFor(const RectTransform& rt, Vector2 parentSize) {
    const Vector2 size = parentSize * (rt.anchorMax - rt.anchorMin) + rt.sizeDelta;
    return {-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
}

Vector2 AnchorReference(const RectTransform& rt, const Rect& parentRect) {
    const Vector2 anchor = rt.anchorMin + (rt.anchorMax - rt.anchorMin) * rt.pivot;
    return parentRect.min() + parentRect.size() * anchor;
}

// A canvas that sizes its rect transform to the screen: enabled and screen space. Callers know it
// is a root: the first canvas from the top of a rect chain.
const Canvas* ScreenCanvas(const RectTransform& rt) {
    const Canvas* c = Canvas::On(rt.gameObject());
    if (!c || !c->enabled() || c->renderMode == RenderMode::WorldSpace) return nullptr;
    return c;
}

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect ScreenCanvasRect(const Canvas& c, Vector2 screen = ScreenSize()) {
    // A 1920 pixel screen at scale 2 is 960 units wide, from -480 to 480.
    const Vector2 size = screen / c.rootScaleFactor();
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

// Calls `visit` on the object's outermost rect ancestor first, then down to the object (no list
// is made: the chain is short, and these run every frame).
template <class RT, class Visit>
void TopDown(RT& rt, Visit& visit) {
    if (RT* parent = RectParent(rt)) TopDown(*parent, visit);
    visit(rt);
}

}  // namespace

Rect RectLayout::GetRect(const RectTransform& rt) {
    Rect parent{};
    bool canvasSeen = false;
    auto visit = [&](const RectTransform& node) {
        // Only the first canvas from the top may take the screen's size. A canvas nested below it
        // is laid out like any other rect, as is a world-space or disabled one.
        if (!canvasSeen && Canvas::On(node.gameObject())) {
            canvasSeen = true;
            if (const Canvas* c = ScreenCanvas(node)) {
                parent = ScreenCanvasRect(*c);
                return;
            }
        }
        parent = RectFor(node, parent.size());
    };
    TopDown(rt, visit);
    return parent;
}

Vector2 RectLayout::ParentSize(const RectTransform& rt) {
    const RectTransform* parent = RectParent(rt);
    return parent ? GetRect(*parent).size() : Vector2(0, 0);
}

void RectLayout::GetLocalCorners(const RectTransform& rt, Vector3 corners[4]) {
    const Rect r = GetRect(rt);
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectLayout::GetWorldCorners(RectTransform& rt, Vector3 corners[4]) {
    // The matrix is built from the local position, which may lag behind a changed anchored
    // position until this sync.
    Sync(rt);
    GetLocalCorners(rt, corners);
    const glm::mat4 m = rt.localToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        corners[i] = Vector3(m * glm::vec4(corners[i], 1.0f));
}

void RectLayout::SetSizeWithCurrentAnchors(RectTransform& rt, RectAxis axis, float size) {
    const int a = axis == RectAxis::Horizontal ? 0 : 1;
    // Solves RectFor for sizeDelta: to be 500 wide in an 800 parent with anchors half the width
    // apart, it becomes 500 - 400 = 100.
    rt.sizeDelta.Set(a, size - ParentSize(rt)[a] * (rt.anchorMax[a] - rt.anchorMin[a]));
}

void RectLayout::SetInsetAndSizeFromParentEdge(RectTransform& rt, RectEdge edge, float inset, float size) {
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool farEdge = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = farEdge ? 1.0f : 0.0f;
    // With both anchors on one edge the parent's size drops out, so sizeDelta is the size itself.
    rt.anchorMin.Set(axis, anchor);
    rt.anchorMax.Set(axis, anchor);
    rt.sizeDelta.Set(axis, size);
    // The position is that of the pivot, measured from the edge. Inset 10, size 100 and pivot 0.5
    // give 60 from a near edge and -60 from a far one.
    rt.anchoredPosition.Set(axis,
                            farEdge ? -inset - size * (1 - rt.pivot[axis]) : inset + size * rt.pivot[axis]);
}

Vector2 RectLayout::OffsetMin(const RectTransform& rt) {
    return rt.anchoredPosition - rt.sizeDelta * rt.pivot;
}

Vector2 RectLayout::OffsetMax(const RectTransform& rt) {
    return rt.anchoredPosition + rt.sizeDelta * (Vector2(1, 1) - rt.pivot);
}

void RectLayout::SetOffsetMin(RectTransform& rt, Vector2 value) {
    // Taken before the writes below, since OffsetMin reads both fields they change. With size 100,
    // pivot 0.5 and position 0, moving the minimum from -50 to -30 gives size 80 and position 10,
    // and the maximum stays at 50.
    const Vector2 offset = value - OffsetMin(rt);
    rt.sizeDelta -= offset;
    rt.anchoredPosition += offset * (Vector2(1, 1) - rt.pivot);
}

void RectLayout::SetOffsetMax(RectTransform& rt, Vector2 value) {
    const Vector2 offset = value - OffsetMax(rt);
    rt.sizeDelta += offset;
    // Weighted by the pivot itself, the mirror of SetOffsetMin, so that the lower-left corner
    // stays put.
    rt.anchoredPosition += offset * rt.pivot;
}

void RectLayout::Sync(RectTransform& rt) {
    Rect parent{};
    bool canvasSeen = false;
    auto visit = [&](RectTransform& node) {
        if (!canvasSeen && Canvas::On(node.gameObject())) {
            canvasSeen = true;
            Rect driven;
            if (DriveRootCanvas(node, driven)) {
                parent = driven;
                return;
            }
        }
        parent = SyncUnder(node, parent);
    };
    TopDown(rt, visit);
}

// The parent must already be in agreement, as its rectangle fixes the reference point. Say
// reference 100, anchored 20 and local 120: if the reference moves to 150, local becomes 170; if
// local is then set to 200, anchored becomes 50.
Rect RectLayout::SyncUnder(RectTransform& rt, const Rect& parentRect) {
    const Vector2 reference = AnchorReference(rt, parentRect);
    const Vector3 local = rt.localPosition();
    Vector2 localXY(local);
    RectTransform::PositionSync& sync = rt.positionSync;
    if (!sync.seen) {
        sync.seen = true;
        const bool onlyLocalSet = rt.anchoredPosition.value() == Vector2(0, 0) && localXY != Vector2(0, 0);
        if (onlyLocalSet)
            rt.anchoredPosition = localXY - reference;
        else
            localXY = reference + rt.anchoredPosition;
    } else {
        const bool anchoredChanged = rt.anchoredPosition.value() != sync.anchored;
        const bool localChanged = localXY != sync.local;
        if (localChanged && !anchoredChanged)
            rt.anchoredPosition = localXY - reference;
        else
            localXY = reference + rt.anchoredPosition;
    }
    // Only x and y are laid out; z keeps what was set on the transform.
    if (localXY != Vector2(local)) rt.SetLocalPosition({localXY.x, localXY.y, local.z});
    // These are the values the next call compares against to tell which position was changed.
    sync.anchored = rt.anchoredPosition;
    sync.local = localXY;
    return RectFor(rt, parentRect.size());
}

// On false nothing is written, and Sync goes on to treat the object as an ordinary rect.
bool RectLayout::DriveRootCanvas(RectTransform& rt, Rect& rect) {
    const Canvas* c = ScreenCanvas(rt);
    if (!c) return false;
    const float scale = c->rootScaleFactor();
    const Vector2 screen = ScreenSize();
    rect = ScreenCanvasRect(*c, screen);
    // With the anchors together, RectFor gives back exactly this sizeDelta, whatever the parent's
    // size.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {0, 0};
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = rect.size();
    if (const Camera* cam = c->placingCamera()) {
        const Transform& ct = cam->transform();
        const Quaternion rotation = ct.rotation();
        const float viewHeight =
            cam->orthographic ? 2 * cam->orthographicSize
                              : 2 * c->planeDistance * std::tan(cam->fieldOfView * 0.5f * math::kDeg2Rad);
        // World size of one canvas unit at the plane's distance. An orthographic size of 5 over
        // 1000 pixels at scale 2 gives 0.02, so a canvas 500 units high fills the view height of
        // 10.
        const float unit = viewHeight / static_cast<float>(cam->pixelHeight()) * scale;
        rt.SetPosition(ct.position() + rotation * Vector3(0, 0, c->planeDistance));
        rt.SetRotation(rotation);
        rt.SetLocalScale({unit, unit, unit});
    } else {
        // Without a camera, world units are screen pixels: the pivot sits mid-screen and the scale
        // turns units back into pixels.
        rt.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
        rt.SetRotation(math::Identity());
        rt.SetLocalScale({scale, scale, scale});
    }
    // Read back only after SetPosition, which may change the local position. Recording both as
    // equal and seen keeps a later SyncUnder from taking this placement for a change made
    // elsewhere.
    rt.anchoredPosition = Vector2(rt.localPosition());
    rt.positionSync = {rt.anchoredPosition, rt.anchoredPosition, true};
    return true;
}

}  // namespace engine
