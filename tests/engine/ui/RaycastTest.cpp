/*
 * Checks which graphics a screen point hits and in what order, next to the list of graphics that
 * the UI draws. The tests build canvases and images through the fixture, and the hit tests go
 * through one helper that rebuilds the UI and returns the names of the hit objects from the top
 * down. Draw list and hits both follow the last rebuild, so a change to the scene needs another
 * one before either is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIView.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kCentre{540, 960};

// Lets hits through only on the right half of the screen.
class RightHalfOnly final : public engine::Component, public engine::ICanvasRaycastFilter {
  public:
    bool IsRaycastLocationValid(Vector2 p, const engine::Camera*) override { return p.x >= 540; }
};

class RaycastTest : public ui_test::UiTest {
  protected:
    // Rebuilds before casting, so a test can change flags, groups or the hierarchy and ask again
    // straight away. The order given by RaycastAll is kept, topmost first, and a point that hits
    // nothing gives an empty vector.
    std::vector<std::string> HitsAt(Vector2 p) {
        ui().Rebuild();
        std::vector<std::string> names;
        for (const auto& r : engine::EventSystem::Get().RaycastAll(p))
            names.push_back(r.gameObject->name());
        return names;
    }
};

TEST_F(RaycastTest, HitsComeTopDownBySortingOrderThenHierarchy) {
    engine::Canvas& low = NewCanvas("low", 0);
    engine::Canvas& high = NewCanvas("high", 5);
    NewImage("background", low, {1080, 1920});
    engine::Image& popupRoot = NewImage("popupRoot", low, {600, 600});
    // The nested canvas sits on the same object as the popupRoot image, so its own order of 10
    // lifts that image, as well as the button under it, above the canvas of order 5.
    auto& nested = popupRoot.gameObject().AddComponent<engine::Canvas>();
    nested.overrideSorting = true;
    nested.sortingOrder = 10;
    NewImage("popupButton", popupRoot, {100, 100});
    NewImage("button", high, {300, 300});
    NewImage("label", low, {200, 200});  // after the popup in the hierarchy, but below its canvas

    EXPECT_EQ(HitsAt(kCentre),
              (std::vector<std::string>{"popupButton", "popupRoot", "button", "label", "background"}));

    // The draw list is the same order from the bottom; every graphic knows its place in it.
    const auto& list = ui().drawList();
    // A wrong count has to end the test here, since front() and back() are undefined on an empty
    // list.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list.front().graphic->gameObject().name(), "background");
    // Depth counts from 0 at the bottom, so the last of five entries has 4.
    EXPECT_EQ(list.back().graphic->depth(), 4);
    EXPECT_EQ(list.back().sortingOrder, 10);

    // Off the button and the popup, only what covers that point.
    EXPECT_EQ(HitsAt({100, 100}), (std::vector<std::string>{"background"}));
}

TEST_F(RaycastTest, TargetsGroupsHiddenCanvasesAndFiltersDecideWhatCanBeHit) {
    engine::Canvas& canvas = NewCanvas("root");
    NewImage("back", canvas, {1080, 1920});
    engine::Image& decoration = NewImage("decoration", canvas, {400, 400});
    decoration.raycastTarget = false;

    GameObject& panel = NewRect("panel", canvas, {400, 400});
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    NewImage("blocked", panel, {400, 400});
    GameObject& island = NewRect("island", panel, {400, 400});
    auto& own = island.AddComponent<engine::CanvasGroup>();
    own.ignoreParentGroups = true;
    NewImage("reachable", island, {400, 400});
    EXPECT_EQ(HitsAt(kCentre), (std::vector<std::string>{"reachable", "back"}))
        << "a group that ignores its parents makes its subtree hittable again";

    // With the outer group blocking again, "blocked" can be hit too, but below "reachable", which
    // comes later in the hierarchy.
    group.blocksRaycasts = true;
    GameObject& view = NewRect("view", canvas, {400, 400});
    view.AddComponent<engine::UIView>();
    NewImage("onView", view, {400, 400});
    // The filter sits on the parent of the image it guards. The centre has x = 540 and just passes
    // p.x >= 540; ten units to the left, 530 fails, and only the graphic under this view drops
    // out.
    view.AddComponent<RightHalfOnly>();
    EXPECT_EQ(HitsAt(kCentre), (std::vector<std::string>{"onView", "reachable", "blocked", "back"}));
    EXPECT_EQ(HitsAt(kCentre - Vector2(10, 0)), (std::vector<std::string>{"reachable", "blocked", "back"}))
        << "a filter above a graphic rejects the left half";

    view.GetComponent<engine::UIView>()->Hide(true);
    EXPECT_EQ(HitsAt(kCentre), (std::vector<std::string>{"reachable", "blocked", "back"}))
        << "a hidden view is neither drawn nor hit";
    island.SetActive(false);
    EXPECT_EQ(HitsAt(kCentre), (std::vector<std::string>{"blocked", "back"}));
}

TEST_F(RaycastTest, AMaskClipsItsChildrenInDrawingAndHits) {
    engine::Canvas& canvas = NewCanvas("root");
    GameObject& viewport = NewRect("viewport", canvas, {200, 200});
    viewport.AddComponent<engine::RectMask2D>();
    NewImage("inside", viewport, {100, 100});
    // Covers x from 610 to 710 while the mask ends at 640, so a strip 30 wide stays visible. The
    // next image starts at y = 1310, well above the mask's top at 1060.
    NewImage("straddling", viewport, {100, 100}, {120, 0});  // half inside
    NewImage("outside", viewport, {100, 100}, {0, 400});

    ui().Rebuild();
    std::vector<std::string> drawn;
    for (const auto& e : ui().drawList())
        drawn.push_back(e.graphic->gameObject().name());
    EXPECT_EQ(drawn, (std::vector<std::string>{"inside", "straddling"})) << "wholly outside: not drawn";
    ASSERT_TRUE(ui().drawList()[1].clip.has_value());
    EXPECT_EQ(*ui().drawList()[1].clip, engine::Rect::MinMax(440, 860, 640, 1060));

    // x = 630 lies within the mask and past the right edge of "inside" at 590. The next point, x =
    // 680, is still on the straddling image but beyond the mask.
    EXPECT_EQ(HitsAt(kCentre + Vector2(90, 0)), (std::vector<std::string>{"straddling"}));
    EXPECT_TRUE(HitsAt(kCentre + Vector2(140, 0)).empty()) << "the part outside the mask is not hit";
}

TEST_F(RaycastTest, DrawColoursCarryTheGroupsOpacity) {
    engine::Canvas& canvas = NewCanvas("root");
    GameObject& outer = NewRect("outer", canvas, {100, 100});
    outer.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    GameObject& inner = NewRect("inner", outer, {100, 100});
    inner.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    engine::Image& image = NewImage("image", inner, {10, 10});
    image.color = {1, 0, 0, 0.8f};
    ui().Rebuild();
    ASSERT_EQ(ui().drawList().size(), 1u);
    // Nested groups multiply with the image's own alpha: 0.5 * 0.5 * 0.8 = 0.2. Red stays 1, so
    // the opacity is not multiplied into the other channels.
    EXPECT_NEAR(ui().drawList()[0].color.a, 0.2f, 1e-6f);
    EXPECT_EQ(ui().drawList()[0].color.r, 1);
}

}  // namespace
