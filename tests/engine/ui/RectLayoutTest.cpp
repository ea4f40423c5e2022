/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into
 * rectangles, local positions and world corners, and the way back from screen points into a
 * rectangle. The first tests work on bare parents at the world origin, the later ones on canvases,
 * where the screen size, the scaler and a camera also take part. Expected values are worked out by
 * hand from the parent's size, so changing a parent or the screen resolution means redoing the
 * numbers that follow from it.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/time/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectLayout;
using engine::RectTransform;
using engine::RectTransformUtility;
using engine::Vector2;
using engine::Vector3;

// Compares within 0.001 on each axis, as positions pass through scales and matrices that may
// round. The label tells which case of a table failed.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class RectLayoutTest : public ui_test::UiTest {};

// A 400 x 300 parent, pivot centred, at the world origin (no canvas).
TEST_F(RectLayoutTest, RectanglesAndCornersFollowAnchorsPivotAndPosition) {
    // The rect is relative to the child's own pivot, local is the pivot's place seen from the
    // parent's pivot, and worldMin and worldMax are the lower-left and upper-right corners.
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect rect;
        Vector2 local, worldMin, worldMax;
    };
    // Size is the anchor span of the parent plus sizeDelta: stretched with a margin gives 400 - 20
    // by 300 - 10, or 380 x 290. The local position is the anchor point plus anchoredPosition: the
    // parent's top-left corner (-200, 150) plus (5, -5) gives (-195, 145). With the pivot at the
    // top-left, that rectangle runs 50 down from there, hence y = -50 in its rect.
    const Case cases[] = {
        {"centred point anchors",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {10, 20},
         {-40, -5},
         {60, 45}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {-190, -145, 380, 290},
         {0, 0},
         {-190, -145},
         {190, 145}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {5, -5},
         {100, 50},
         {0, -50, 100, 50},
         {-195, 145},
         {-195, 95},
         {-95, 145}},
        {"stretched across, pivot at the bottom",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0},
         {0, 10},
         {-40, 30},
         {-180, 0, 360, 30},
         {0, 10},
         {-180, 10},
         {180, 40}},
    };
    GameObject& parent = GameObject::Create("parent", nullptr, true);
    RectOf(parent).sizeDelta = {400, 300};
    for (const Case& c : cases) {
        GameObject& child = GameObject::Create(c.what, &parent.transform(), true);
        RectTransform& rt = RectOf(child);
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        EXPECT_EQ(RectLayout::GetRect(rt), c.rect) << c.what;
        Vector3 corners[4];
        RectLayout::GetWorldCorners(rt, corners);
        // Only the anchored fields were set, so this shows that they have reached the local
        // position without an explicit Sync.
        ExpectNear(Vector2(rt.localPosition()), c.local, c.what);
        ExpectNear(Vector2(corners[0]), c.worldMin, c.what);
        ExpectNear(Vector2(corners[2]), c.worldMax, c.what);
        // Corners run from the lower left (0) through the upper left (1) to the upper right (2).
        ExpectNear(Vector2(corners[1]), {c.worldMin.x, c.worldMax.y}, c.what);
    }
}

TEST_F(RectLayoutTest, NestedRectsTakeTheirParentsScaleAndPlace) {
    GameObject& outer = GameObject::Create("outer", nullptr, true);
    RectOf(outer).sizeDelta = {400, 400};
    GameObject& middle = GameObject::Create("middle", &outer.transform(), true);
    RectOf(middle).anchorMin = {0, 0};
    RectOf(middle).anchorMax = {0.5f, 0.5f};  // the lower-left quarter: 200 x 200
    RectOf(middle).sizeDelta = {0, 0};
    middle.transform().SetLocalScale({2, 2, 1});
    GameObject& inner = GameObject::Create("inner", &middle.transform(), true);
    RectOf(inner).anchorMin = RectOf(inner).anchorMax = {1, 1};
    RectOf(inner).sizeDelta = {10, 10};

    // The rectangle is in the object's own units: the scale of 2 leaves it at 200 x 200 and shows
    // only in the world corners, where the inner 10 x 10 becomes 20 x 20, from 90 to 110.
    EXPECT_EQ(RectLayout::GetRect(RectOf(middle)).size(), Vector2(200, 200));
    Vector3 corners[4];
    RectLayout::GetWorldCorners(RectOf(inner), corners);
    // The middle's centre is at (-100, -100); its top-right corner, scaled twice, at (100, 100).
    ExpectNear(Vector2(corners[0]), {90, 90}, "inner lower-left");
    ExpectNear(Vector2(corners[2]), {110, 110}, "inner upper-right");
}

TEST_F(RectLayoutTest, TheScalerFitsTheReferenceResolutionToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float scale;
        Vector2 canvasSize;
    };
    // Matching on width takes the scale from the width alone: 1536 / 1080 is about 1.422, and 2048
    // divided by that gives a canvas 1440 high. Matching on height gives 2048 / 1920, about 1.067,
    // and a canvas 1440 wide.
    const Case cases[] = {
        {1080, 1920, 0, 1, {1080, 1920}},
        {540, 960, 0, 0.5f, {1080, 1920}},
        {1536, 2048, 0, 1536.0f / 1080, {1080, 1440}},  // a tablet matched on width
        {1536, 2048, 1, 2048.0f / 1920, {1440, 1920}},  // and on height
    };
    engine::Canvas& canvas = NewCanvas("root");
    auto& scaler = canvas.gameObject().AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::UIScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    // One canvas serves all the cases, so the scale and size read here have to follow each new
    // resolution and match value without a rebuild.
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, c.height);
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height;
        // The size is in canvas units, while the corners below are in pixels: the 540 x 960 screen
        // still has a canvas of 1080 x 1920, drawn at half scale.
        ExpectNear(RectLayout::GetRect(RectOf(canvas.gameObject())).size(), c.canvasSize, "canvas size");
        Vector3 corners[4];
        RectLayout::GetWorldCorners(RectOf(canvas.gameObject()), corners);
        ExpectNear(Vector2(corners[0]), {0, 0}, "an overlay canvas covers the screen");
        ExpectNear(Vector2(corners[2]), {static_cast<float>(c.width), static_cast<float>(c.height)},
                   "top-right");
    }
}

TEST_F(RectLayoutTest, LocalAndAnchoredPositionsStayInAgreement) {
    engine::Canvas& canvas = NewCanvas("root");
    GameObject& panel = NewRect("panel", canvas, {200, 200});
    RectTransform& rt = RectOf(panel);
    rt.anchorMin = rt.anchorMax = {0, 0};  // anchored to the lower-left corner of the screen

    rt.anchoredPosition = {100, 50};
    // Sync settles the two positions in favour of the one changed since the last time. The
    // lower-left corner is at (-540, -960) from the canvas centre, so an anchored (100, 50)
    // becomes a local (-440, -910).
    RectLayout::Sync(rt);
    ExpectNear(Vector2(rt.localPosition()), {-440, -910}, "the anchored position moves the object");
    EXPECT_NEAR(rt.position().x, 100, 1e-3f);

    // The other direction: a local (0, 0) is the canvas centre, 540 right of and 960 above the
    // anchor. The z of 7 has no anchored counterpart and must survive the Sync.
    rt.SetLocalPosition({0, 0, 7});
    RectLayout::Sync(rt);
    ExpectNear(rt.anchoredPosition, {540, 960}, "a local move shows in the anchored position");
    EXPECT_EQ(rt.localPosition().z, 7) << "depth is the object's own";

    // A local move tween runs on the local position; the anchored position follows.
    engine::tweens::LocalMoveY(rt, 100, 0.1f).SetEase(engine::Ease::Linear);
    // Steps past the end of the 0.1 second tween. A local y of 100 lies 960 + 100 above the bottom
    // edge, and the test calls no Sync before reading it.
    StepSeconds(0.2);
    ExpectNear(rt.anchoredPosition, {540, 1060}, "after the tween");

    // A resized screen keeps the anchored position and moves the object with its anchor.
    engine::Screen::SetResolution(1080, 1000);
    RectLayout::Sync(rt);
    ExpectNear(rt.anchoredPosition, {540, 1060}, "kept");
    // The anchor corner is now 500 below the centre instead of 960, so the same anchored y of 1060
    // gives a local y of 1060 - 500 = 560.
    ExpectNear(Vector2(rt.localPosition()), {0, 560}, "moved with the corner");

    // Seen first with only a local position set, an object keeps it.
    GameObject& fresh = NewRect("fresh", canvas, {10, 10});
    fresh.transform().SetLocalPosition({0, 99999, 0});
    RectLayout::Sync(RectOf(fresh));
    ExpectNear(RectOf(fresh).anchoredPosition, {0, 99999}, "first sight takes the local position");
}

TEST_F(RectLayoutTest, SizesAndOffsetsUnderStretchedAnchors) {
    GameObject& parent = GameObject::Create("parent", nullptr, true);
    RectOf(parent).sizeDelta = {400, 300};
    GameObject& child = GameObject::Create("child", &parent.transform(), true);
    RectTransform& rt = RectOf(child);
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {50, 50};
    rt.anchoredPosition = {30, 30};

    // The edges start at offsets 5 and 55, which is 30 minus and plus half of 50. Each call moves
    // one edge, and the second must leave the first in place for both fields to end at 0.
    RectLayout::SetOffsetMin(rt, {0, 0});
    RectLayout::SetOffsetMax(rt, {0, 0});
    EXPECT_EQ(rt.sizeDelta, Vector2(0, 0));
    EXPECT_EQ(rt.anchoredPosition, Vector2(0, 0));
    EXPECT_EQ(RectLayout::GetRect(rt).size(), Vector2(400, 300))
        << "edge offsets of 0 stretch over the parent";

    RectLayout::SetSizeWithCurrentAnchors(rt, engine::RectAxis::Horizontal, 100);
    EXPECT_EQ(RectLayout::GetRect(rt).width, 100);
    // The anchors still span the parent's 400, so a width of 100 is stored as 100 - 400.
    EXPECT_EQ(rt.sizeDelta.x, -300);

    RectLayout::SetInsetAndSizeFromParentEdge(rt, engine::RectEdge::Top, 10, 40);
    Vector3 corners[4];
    RectLayout::GetWorldCorners(rt, corners);
    EXPECT_NEAR(corners[1].y, 140, 1e-3f) << "10 below the parent's top";
    // The parent's top is at 150; an inset of 10 and a height of 40 put the lower edge at 100.
    EXPECT_NEAR(corners[0].y, 100, 1e-3f);
}

TEST_F(RectLayoutTest, ScreenPointsMapIntoRectanglesWithAndWithoutACamera) {
    engine::Screen::SetResolution(540, 960);
    engine::Canvas& canvas = NewCanvas("root");
    auto& scaler = canvas.gameObject().AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::UIScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    GameObject& box = NewRect("box", canvas, {100, 100}, {40, 80});

    // Half-size screen: one pixel is two canvas units; the box's centre is at pixel (290, 520).
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(box), {300, 530}, nullptr);
    ASSERT_TRUE(local.has_value());
    // The point is 10 pixels right of and above the box's centre, and at a scale of 0.5 that makes
    // 20 canvas units.
    ExpectNear(*local, {20, 20}, "local point");
    // The box covers 50 pixels, x from 265 to 315 and y from 495 to 545. The lower and left edges
    // belong to it, the upper and right ones do not, so two boxes side by side do not both claim
    // the shared edge.
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(RectOf(box), {265, 495}));  // lower-left edge
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(RectOf(box), {264, 495}));  // one pixel out
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(RectOf(box), {315, 530}));  // upper edge is out

    // A camera canvas in front of an orthographic camera that sees 960 units of height.
    GameObject& camGo = GameObject::Create("uiCamera");
    // Far from the origin, so a conversion that left out the camera's position would miss the
    // target.
    camGo.transform().SetPosition({5000, 0, 0});
    auto& cam = camGo.AddComponent<engine::Camera>();
    // Half of the visible height: 960 units over 960 pixels make one unit per pixel.
    cam.orthographicSize = 480;
    engine::Canvas& camCanvas = NewCanvas("cameraCanvas");
    camCanvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
    camCanvas.worldCamera = &cam;
    GameObject& target = NewRect("target", camCanvas, {100, 100}, {100, 0});  // no scaler: one unit a pixel
    Vector3 corners[4];
    RectLayout::GetWorldCorners(RectOf(target), corners);
    EXPECT_NEAR(corners[0].z, 100, 1e-3f) << "plane distance in front of the camera";
    const auto onTarget =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(target), {370, 480}, &cam);
    ASSERT_TRUE(onTarget.has_value());
    ExpectNear(*onTarget, {0, 0}, "the target's centre is 100 pixels right of the screen centre");
    // The screen centre is (270, 480), so the target, 100 units to the right, must project back to
    // the pixel used above.
    ExpectNear(RectTransformUtility::WorldToScreenPoint(&cam, target.transform().position()), {370, 480},
               "and back to the screen");
}

}  // namespace
