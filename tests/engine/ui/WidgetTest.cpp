/*
 * Tests the slider, scroll view, dropdown and image by mixing direct setter calls with pointer
 * presses and drags that are stepped frame by frame. Each test builds its widget by hand under one
 * root canvas and connects the child rects itself. Pointer positions follow from the layout: the
 * screen is 1080 x 1920, so a centred rect has its middle at (540, 960). Listeners collect the
 * reported values, which shows both what was notified and what stayed silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class WidgetTest : public ui_test::UiTest {
  protected:
    // The base constructor has run by now, so the components are registered and the screen size is
    // set before the canvas is made.
    WidgetTest() : canvas(NewCanvas("root")) {}

    // A rect stretched over its parent.
    template <class Parent>
    GameObject& Stretched(const std::string& name, Parent& parent) {
        // The size is what a rect has beyond its anchors, so zero size with anchors at 0 and 1
        // gives exactly the parent's rect.
        GameObject& go = NewRect(name, parent, {0, 0});
        RectOf(go).anchorMin = {0, 0};
        RectOf(go).anchorMax = {1, 1};
        return go;
    }

    engine::Canvas& canvas;
};

TEST_F(WidgetTest, ASliderKeepsItsValueInRangeAndFollowsThePointer) {
    engine::Image& track = NewImage("slider", canvas, {400, 40});  // x 340 .. 740 on screen
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    GameObject& fill = Stretched("fill", Stretched("fillArea", track));
    fill.AddComponent<engine::Image>();
    GameObject& handle = NewImage("handle", Stretched("handleArea", track), {20, 0}).gameObject();
    slider.fillRect = fill.rectTransform();
    slider.handleRect = handle.rectTransform();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    // 3.6 rounds to 4, and 4 of 10 gives the normalized 0.4 that places both the fill and the
    // handle.
    slider.SetValue(3.6f);
    EXPECT_EQ(slider.value(), 4);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.4f);
    EXPECT_FLOAT_EQ(RectOf(fill).anchorMax.x, 0.4f) << "the fill ends at the value";
    EXPECT_FLOAT_EQ(RectOf(handle).anchorMin.x, 0.4f);
    slider.SetValue(4.4f);  // rounds to the value it has: no change
    slider.SetValue(20);
    EXPECT_EQ(slider.value(), 10);
    EXPECT_EQ(changes, (std::vector<float>{4, 10}));
    // The silent setter leaves two entries in the list: 4, and 10 for the 20 that was cut to the
    // maximum.
    slider.SetValueWithoutNotify(0);
    EXPECT_EQ(changes.size(), 2u);

    // With whole numbers still on, the fractions expected below would be rounded away. The press
    // at x 440 is 100 into the 400 wide track: a quarter of 10, so 2.5.
    slider.wholeNumbers = false;
    input().PointerDown({440, 960});
    StepFrames(1);
    EXPECT_FLOAT_EQ(slider.value(), 2.5f) << "a press on the track jumps there";
    MoveTo({440, 960}, {640, 960}, 2);
    EXPECT_FLOAT_EQ(slider.value(), 7.5f);
    // x 900 is beyond the track's end at 740; the drag still belongs to the slider, and the value
    // stops at 10.
    MoveTo({640, 960}, {900, 960}, 1);
    EXPECT_FLOAT_EQ(slider.value(), 10) << "held at the end";
    input().PointerUp({900, 960});
    StepFrames(1);
}

TEST_F(WidgetTest, AScrollViewMovesItsContentWithinTheViewport) {
    GameObject& view = NewImage("view", canvas, {300, 400}).gameObject();  // y 760 .. 1160
    view.AddComponent<engine::RectMask2D>();
    GameObject& content = NewRect("content", view, {0, 1000});
    RectTransform& crt = RectOf(content);
    // Anchors and pivot at the top make anchoredPosition.y the distance scrolled: 0 at the top,
    // 600 at the bottom, as 1000 of content sits in a 400 high view.
    crt.anchorMin = {0, 1};
    crt.anchorMax = {1, 1};
    crt.pivot = {0.5f, 1};
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = &crt;
    scroll.horizontal = false;
    scroll.movementType = engine::MovementType::Clamped;
    // Without inertia the content stays where the release left it, so exact positions can be
    // compared.
    scroll.inertia = false;
    std::vector<Vector2> changes;
    scroll.onValueChanged.AddListener([&](Vector2 p) { changes.push_back(p); });
    StepFrames(1);

    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1) << "at the top";
    // The normalized position runs from 1 at the top to 0 at the bottom: y = (1 - p) * 600, hence
    // 600 for 0 and 300 for 0.5.
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(crt.anchoredPosition.y, 600);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(crt.anchoredPosition.y, 300);
    EXPECT_TRUE(changes.empty()) << "reported in the late update";
    StepFrames(1);
    // Two changes within one frame are reported once, with the final position.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].y, 0.5f);

    // A drag moves the content by what the pointer moved after the drag began.
    input().PointerDown({540, 960});
    StepFrames(1);
    // Four steps of 25: the first one starts the drag and does not count, the other three add 75
    // to 300.
    MoveTo({540, 960}, {540, 1060}, 4);
    input().PointerUp({540, 1060});
    StepFrames(1);
    EXPECT_FLOAT_EQ(crt.anchoredPosition.y, 375);

    scroll.dragEnabled = false;
    input().PointerDown({540, 960});
    StepFrames(1);
    MoveTo({540, 960}, {540, 1060}, 4);
    input().PointerUp({540, 1060});
    StepFrames(1);
    EXPECT_FLOAT_EQ(crt.anchoredPosition.y, 375) << "dragging switched off";
    scroll.dragEnabled = true;

    // Clamped: the content never leaves the viewport's top.
    scroll.SetVerticalNormalizedPosition(1);
    input().PointerDown({540, 960});
    StepFrames(1);
    // Pulling down from the top would take y below 0, so the clamp has to hold it there.
    MoveTo({540, 960}, {540, 700}, 4);
    input().PointerUp({540, 700});
    StepFrames(1);
    EXPECT_FLOAT_EQ(crt.anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
}

TEST_F(WidgetTest, ADropdownChoosesAnOptionFromItsOpenList) {
    engine::Image& box = NewImage("dp_langs", canvas, {300, 60});
    auto& dropdown = box.gameObject().AddComponent<engine::Dropdown>();
    auto& caption = NewRect("Label", box, {300, 60}).AddComponent<engine::Text>();
    // The caption is as large as the box and would otherwise be hit by the tap on its middle.
    caption.raycastTarget = false;
    GameObject& list = NewRect("Template", box, {300, 300}, {0, -200});
    // The list reaches 150 above its middle, so a 50 high entry centred at 125 lies flush with its
    // top edge.
    GameObject& item = NewImage("Item", list, {300, 50}, {0, 125}).gameObject();
    NewRect("Item Label", item, {300, 50}).AddComponent<engine::Text>();
    item.SetActive(false);
    list.SetActive(false);
    dropdown.captionText = &caption;
    dropdown.listTemplate = list.rectTransform();
    dropdown.itemTemplate = item.rectTransform();
    dropdown.options = {"Simplified Chinese", "Traditional Chinese", "English", "Japanese", "Korean"};
    std::vector<int32_t> changes;
    dropdown.onValueChanged.AddListener([&](int32_t v) { changes.push_back(v); });

    // Options count from 0, so 2 is "English"; the caption follows although the listener hears
    // nothing.
    dropdown.SetValueWithoutNotify(2);
    EXPECT_EQ(caption.text, "English");
    dropdown.SetValue(9);
    EXPECT_EQ(dropdown.value(), 4) << "kept within the options";

    Tap({540, 960});
    ASSERT_TRUE(dropdown.IsExpanded());
    EXPECT_EQ(list.transform().childCount(), 6) << "the template and one entry per option";
    // The list's middle is at 960 - 200 = 760 and its top at 910. Entries are 50 high, so the
    // second spans 810 to 860, with 835 in its middle.
    Tap({540, 835});  // the second entry
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(caption.text, "Traditional Chinese");
    EXPECT_EQ(changes, (std::vector<int32_t>{4, 1}));
    EXPECT_FALSE(list.activeSelf());
    // Closing removes the five entries and leaves the template for the next opening.
    EXPECT_EQ(list.transform().childCount(), 1);

    Tap({540, 960});
    Tap({100, 100});  // beside the list
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.value(), 1);
}

}  // namespace

namespace {

TEST_F(WidgetTest, AnImageKeepsItsSpriteWhenSetFromItsOwnNames) {
    engine::Image& image = NewImage("icon", canvas.gameObject(), {48, 48});
    // Longer than the inline string buffer, so a view of the old member would dangle.
    ASSERT_TRUE(image.SetSprite("Test/UI/AtlasWithALongName", "icon_gold"));
    // Both arguments refer to the very members that the call assigns, so the setter may not lose
    // one while storing the other.
    EXPECT_TRUE(image.SetSprite(image.atlas, image.spriteName));
    EXPECT_EQ(image.atlas, "Test/UI/AtlasWithALongName");
    EXPECT_EQ(image.spriteName, "icon_gold");
}

}  // namespace
