// The canvas pass lays out only where something changed: an idle interface is not laid out again,
// and every kind of change (a rectangle, a text, activity, the hierarchy, a component) is seen
// by the next pass, by a hit test in the same frame and by the draw list.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Holds a canvas with a 400 by 400 panel and a 100 by 100 button inside it, both centred on the
// screen at (540, 960). Tests compare the counter of layout passes, the hit results or the draw
// list before and after a change.
class LayoutPassTest : public ui_test::UiTest {
  protected:
    LayoutPassTest() {
        canvas = &NewCanvas("canvas");
        panel = &NewImage("panel", *canvas, {400, 400}, {0, 0}).gameObject();
        button = &NewImage("button", *panel, {100, 100}, {0, 0}).gameObject();
        // This frame uses up the pass that building the tree calls for. Without it the first count
        // taken in a test would include the setup.
        StepFrames(1);
    }

    // Returns how many passes the change and the one frame after it cost together. A pass that the
    // change itself forces, before the frame is stepped, is counted as well, so a result of 1 also
    // rules out a second pass in the frame.
    int64_t PassesDuring(const std::function<void()>& change) {
        const int64_t before = ui().rebuilds();
        change();
        StepFrames(1);
        return ui().rebuilds() - before;
    }

    // Names come in the order RaycastAll gives them, topmost first, so a child is listed before
    // the parent it is drawn over. No frame is stepped here, which lets a test ask about a change
    // made a moment ago.
    std::vector<std::string> HitsAt(Vector2 p) {
        std::vector<std::string> names;
        for (const auto& r : engine::EventSystem::Get().RaycastAll(p))
            names.push_back(r.gameObject->name());
        return names;
    }

    engine::Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* button = nullptr;
};

TEST_F(LayoutPassTest, AnIdleInterfaceIsNotLaidOutAgain) {
    EXPECT_EQ(PassesDuring([] {}), 0);
    EXPECT_EQ(PassesDuring([] {}), 0);
    // Writing the value it already has is no change either.
    EXPECT_EQ(PassesDuring([&] { RectOf(*button).sizeDelta = Vector2(100, 100); }), 0);
    EXPECT_EQ(PassesDuring([&] { button->transform().SetLocalScale({1, 1, 1}); }), 0);
}

// Runs a list of changes one after another on the same tree. Each must cost exactly one pass, and
// the idle frame after it none, so that a change is neither missed nor left marked as pending.
TEST_F(LayoutPassTest, EveryKindOfChangeIsLaidOutOnce) {
    GameObject& other = NewRect("other", *panel, {10, 10});
    auto& label = NewRect("label", *panel, {100, 40}).AddComponent<engine::Text>();
    auto& mask = panel->AddComponent<engine::Mask>();
    // The objects and components added above need a pass of their own, which has to be over before
    // the first change is counted.
    StepFrames(1);
    // The entries build on one another and their order matters. The button is deactivated before
    // it is activated, and its image disabled before it is enabled, so that each step is a real
    // change. The image added to other is the one destroyed next, and other itself is destroyed
    // only after the last entry that uses it. The lambdas capture by reference and do nothing
    // until the loop calls them.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"size", [&] { RectOf(*button).sizeDelta = Vector2(120, 100); }},
        {"anchors", [&] { RectOf(*button).anchorMin = Vector2(0.4f, 0.5f); }},
        {"pivot", [&] { RectOf(*button).pivot = Vector2(0, 0); }},
        {"anchored position", [&] { RectOf(*button).anchoredPosition = Vector2(5, 5); }},
        {"local position",
         [&] {
             button->transform().SetLocalPosition({7, 7, 0});
         }},
        {"world position",
         [&] {
             panel->transform().SetPosition({500, 900, 0});
         }},
        {"scale",
         [&] {
             panel->transform().SetLocalScale({2, 2, 1});
         }},
        {"rotation",
         [&] {
             panel->transform().SetLocalEulerAngles({0, 0, 10});
         }},
        {"deactivated", [&] { button->SetActive(false); }},
        {"activated", [&] { button->SetActive(true); }},
        {"disabled", [&] { button->GetComponent<engine::Image>()->SetEnabled(false); }},
        {"enabled", [&] { button->GetComponent<engine::Image>()->SetEnabled(true); }},
        {"component added", [&] { other.AddComponent<engine::Image>(); }},
        {"component destroyed", [&] { engine::Destroy(other.GetComponent<engine::Image>()); }},
        {"sibling order", [&] { other.transform().SetAsFirstSibling(); }},
        {"reparented", [&] { other.transform().SetParent(&button->transform(), false); }},
        {"destroyed", [&] { engine::Destroy(&other); }},
        {"screen resized", [] { engine::Screen::SetResolution(1080, 2000); }},
        {"text", [&] { label.text = "changed"; }},
        {"font size", [&] { label.fontSize = 30; }},
        {"rich text", [&] { label.supportRichText = false; }},
        {"sorting order", [&] { canvas->sortingOrder = 3; }},
        {"mask graphic hidden", [&] { mask.showMaskGraphic = false; }},
    };
    for (const auto& [what, change] : changes) {
        EXPECT_EQ(PassesDuring(change), 1) << what;
        EXPECT_EQ(PassesDuring([] {}), 0) << "after " << what;
    }
}

// No frame is stepped between a change and the hit test after it, so the raycast has to bring the
// layout up to date by itself rather than answer from the rectangles of the last frame.
TEST_F(LayoutPassTest, AHitTestInTheSameFrameSeesTheChange) {
    EXPECT_EQ(HitsAt({540, 960}), (std::vector<std::string>{"button", "panel"}));
    RectOf(*button).anchoredPosition = Vector2(150, 150);
    EXPECT_EQ(HitsAt({540, 960}), (std::vector<std::string>{"panel"})) << "the button moved away";
    // The button's centre is now (540 + 150, 960 + 150). The panel reaches from 340 to 740 across
    // and from 760 to 1160 up, so it still lies under that point and is hit too.
    EXPECT_EQ(HitsAt({690, 1110}), (std::vector<std::string>{"button", "panel"}));
    button->SetActive(false);
    EXPECT_EQ(HitsAt({690, 1110}), (std::vector<std::string>{"panel"})) << "the button is hidden";
}

// A label's text and font size decide its preferred height, which the group uses to place the
// labels and the fitter to size the column. The test follows that chain by comparing each result
// with the one before it, so it doesn't depend on the exact metrics of the font.
TEST_F(LayoutPassTest, ATextChangeLaysOutItsGroupAgain) {
    // The column and both labels start with a height of 0, so whatever height they have later
    // comes from the group and the fitter.
    GameObject& column = NewRect("column", *panel, {400, 0});
    auto& group = column.AddComponent<engine::VerticalLayoutGroup>();
    group.childControlHeight = true;
    group.childForceExpandHeight = false;
    column.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
    auto& first = NewRect("first", column, {400, 0}).AddComponent<engine::Text>();
    first.fontSize = 20;
    first.text = "one line";
    GameObject& second = NewRect("second", column, {400, 0});
    second.AddComponent<engine::Text>().text = "below";
    StepFrames(1);
    const float secondY = RectOf(second).anchoredPosition.y;
    const float height = RectOf(column).sizeDelta.y;

    first.text = "one line\nand another";
    StepFrames(1);
    // Positions are negative below the top, so moving down means a smaller y.
    EXPECT_LT(RectOf(second).anchoredPosition.y, secondY) << "the second label moved down";
    EXPECT_GT(RectOf(column).sizeDelta.y, height) << "the column grew to fit";

    const float grown = RectOf(column).sizeDelta.y;
    first.fontSize = 40;
    StepFrames(1);
    const float larger = RectOf(column).sizeDelta.y;
    EXPECT_GT(larger, grown) << "a larger font";
    // This empties the string in place instead of assigning a new one, and the next frame has to
    // notice it all the same.
    first.text.clear();
    StepFrames(1);
    EXPECT_LT(RectOf(column).sizeDelta.y, larger) << "an emptied label";
}

// Colour and group alpha don't affect any rectangle, so they are picked up when the draw list is
// asked for. The pass counter is read before the changes and again after the list was fetched, so
// a pass started by drawList() itself would show up too.
TEST_F(LayoutPassTest, FadesAndTintsReachTheDrawListWithoutALayout) {
    auto& group = panel->AddComponent<engine::CanvasGroup>();
    StepFrames(1);
    const int64_t passes = ui().rebuilds();
    group.alpha = 0.5f;
    button->GetComponent<engine::Image>()->color = engine::Color{1, 0, 0, 1};
    const auto& list = ui().drawList();
    // The entries are read by index below, so the test stops here if the count is wrong. The panel
    // comes first because a parent is drawn before its children.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FLOAT_EQ(list[0].color.a, 0.5f) << "the panel fades";
    EXPECT_FLOAT_EQ(list[1].color.r, 1.0f);
    EXPECT_FLOAT_EQ(list[1].color.g, 0.0f) << "the button turned red";
    // The alpha in the list is the graphic's own times that of the group above it: 1 * 0.5.
    EXPECT_FLOAT_EQ(list[1].color.a, 0.5f) << "and fades with its panel";
    EXPECT_EQ(ui().rebuilds(), passes);
}

// Apart from one frame after the first check of the group, nothing is stepped here.
// IsInteractable() has to follow the group's flag, the button's place in the hierarchy and whether
// the group is enabled at the moment it is called.
TEST_F(LayoutPassTest, AButtonKnowsAtOnceWhenAGroupAboveItForbidsInput) {
    auto& target = button->AddComponent<engine::Button>();
    EXPECT_TRUE(target.IsInteractable());
    auto& group = panel->AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    EXPECT_FALSE(target.IsInteractable()) << "a group was added above it";
    StepFrames(1);
    group.interactable = true;
    EXPECT_TRUE(target.IsInteractable()) << "the group allows input again";
    group.interactable = false;
    // The panel's parent is the canvas, so the button becomes a sibling of the panel and the group
    // is no longer among its ancestors.
    button->transform().SetParent(&panel->transform().parent()->gameObject().transform(), false);
    EXPECT_TRUE(target.IsInteractable()) << "moved out from under the group";
    button->transform().SetParent(&panel->transform(), false);
    EXPECT_FALSE(target.IsInteractable()) << "moved back under it";
    group.SetEnabled(false);
    EXPECT_TRUE(target.IsInteractable()) << "the group is disabled";
}

// A pass keeps the entries of branches where nothing changed and the rectangles of objects whose
// parent only moved; whatever it kept must be what a pass from scratch makes, after every kind of
// change, nested groups, clips, nested canvases and plain objects among the interface ones included.
TEST_F(LayoutPassTest, WhatAPassKeepsIsWhatAFreshPassMakes) {
    // The group on the panel and those on the labels multiply, so a label starts with an alpha of
    // 0.5 * 0.5 = 0.25 while the icons beside it have 0.5. A kept entry that missed a change in
    // either group would differ in alpha.
    auto& group = panel->AddComponent<engine::CanvasGroup>();
    group.alpha = 0.5f;
    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject& row =
            NewImage("row" + std::to_string(i), *panel, {300, 80}, {0, 120.0f - 120 * i}).gameObject();
        // The anchors span the full width of the panel, so a row's rectangle depends on the size
        // of its parent. This is what makes resizing the panel a different case from moving it,
        // where sizes can be kept.
        RectOf(row).anchorMin = {0, 0.5f};
        RectOf(row).anchorMax = {1, 0.5f};
        NewImage("icon", row, {40, 40}, {-100, 0});
        NewImage("label", row, {120, 40}, {40, 0}).gameObject().AddComponent<engine::CanvasGroup>().alpha =
            0.5f;
        rows.push_back(&row);
    }
    rows[1]->AddComponent<engine::RectMask2D>();
    // A canvas inside the last row with a sorting order of its own. Its badge is sorted apart from
    // the row's other images, yet has to move along whenever the row or the panel does.
    auto& nested = NewRect("popup", *rows[2], {100, 100}, {0, 0}).AddComponent<engine::Canvas>();
    nested.overrideSorting = true;
    nested.sortingOrder = 3;
    NewImage("badge", nested, {30, 30});
    // A holder without a graphic of its own: moving it hands its image the pose directly.
    GameObject& holder = NewRect("holder", *panel, {60, 60}, {-120, -100});
    NewImage("held", holder, {20, 20}, {10, 5});
    StepFrames(1);

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps are cumulative, each starting from the tree the one before it left. Several look
    // up children by index, such as the icon at 0 and the label at 1 in a row, so adding, removing
    // or reordering steps can make a later one act on a different object. The first row is
    // destroyed last because earlier steps still use it.
    const Step steps[] = {
        {"a row moved", [&] { RectOf(*rows[0]).anchoredPosition = Vector2(10, 130); }},
        {"the whole panel moved",
         [&] {
             panel->transform().SetLocalPosition({-50, 20, 0});
         }},
        {"the panel resized (rows stretch)", [&] { RectOf(*panel).sizeDelta = Vector2(500, 400); }},
        {"a row hidden", [&] { rows[0]->SetActive(false); }},
        {"the row shown again", [&] { rows[0]->SetActive(true); }},
        {"the outer group switched off", [&] { group.SetEnabled(false); }},
        {"the outer group back", [&] { group.SetEnabled(true); }},
        {"an image put first",
         [&] {
             NewImage("first", *panel, {20, 20}).transform().SetSiblingIndex(0);
         }},
        {"a row rotated and scaled",
         [&] {
             rows[2]->transform().SetLocalRotation(engine::math::Euler({0, 0, 30}));
             rows[2]->transform().SetLocalScale({1.5f, 1.5f, 1});
         }},
        {"the panel moved under its turned row",
         [&] {
             panel->transform().SetLocalPosition({30, -40, 0});
         }},
        {"the clipped icon moved within its row",
         [&] { RectOf(rows[1]->transform().GetChild(0)->gameObject()).anchoredPosition = Vector2(-60, 10); }},
        {"the clip switched off", [&] { rows[1]->GetComponent<engine::RectMask2D>()->SetEnabled(false); }},
        {"the clip back on", [&] { rows[1]->GetComponent<engine::RectMask2D>()->SetEnabled(true); }},
        {"the badge moved in its nested canvas",
         [&] { RectOf(nested.transform().GetChild(0)->gameObject()).anchoredPosition = Vector2(8, 8); }},
        {"a label faded and its row moved",
         [&] {
             rows[2]->transform().GetChild(1)->gameObject().GetComponent<engine::CanvasGroup>()->alpha =
                 0.25f;
             RectOf(*rows[2]).anchoredPosition = Vector2(0, -150);
         }},
        {"the clipped icon moved out of its row",
         [&] { RectOf(rows[1]->transform().GetChild(0)->gameObject()).anchoredPosition = Vector2(-400, 0); }},
        {"an image put between the rows as the last row moves",
         [&] {
             // Two changes in one frame: the new image pushes back the list places of what is
             // drawn after it, while the last row moves. Entries kept for the unchanged rows
             // between them have to end up at their new places.
             NewImage("between", *panel, {20, 20}).transform().SetSiblingIndex(1);
             RectOf(*rows[2]).anchoredPosition = Vector2(5, -160);
         }},
        {"the image between the rows gone as the last row's badge moves",
         [&] {
             // Index 1 is the image the step before put there, right behind the one placed at
             // index 0 earlier.
             engine::Destroy(&panel->transform().GetChild(1)->gameObject());
             RectOf(nested.transform().GetChild(0)->gameObject()).anchoredPosition = Vector2(-8, 0);
         }},
        {"a faded icon added to the first row as the last row moves",
         [&] {
             // The icon's group multiplies with the panel's, so its alpha in the list is 0.5 * 0.8
             // = 0.4.
             NewImage("added", *rows[0], {10, 10}, {60, 0})
                 .gameObject()
                 .AddComponent<engine::CanvasGroup>()
                 .alpha = 0.8f;
             RectOf(*rows[2]).anchoredPosition = Vector2(0, -140);
         }},
        {"the middle row's label group removed",
         [&] {
             // Only the CanvasGroup component goes and the label image stays, so its entry has to
             // return from 0.25 to the panel's 0.5.
             engine::Destroy(
                 rows[1]->transform().GetChild(1)->gameObject().GetComponent<engine::CanvasGroup>());
         }},
        {"the added icon shown under the last row instead",
         [&] { rows[0]->transform().Find("added")->SetParent(&rows[2]->transform(), false); }},
        {"the first row's icon hidden and the badge moved",
         [&] {
             rows[0]->transform().GetChild(0)->gameObject().SetActive(false);
             RectOf(nested.transform().GetChild(0)->gameObject()).anchoredPosition = Vector2(4, 4);
         }},
        {"the holder moved", [&] { RectOf(holder).anchoredPosition = Vector2(-110, -90); }},
        {"the holder placed by its local position and its image moved within it",
         [&] {
             holder.transform().SetLocalPosition({-30, -70, 0});
             RectOf(holder.transform().GetChild(0)->gameObject()).anchoredPosition = Vector2(-5, 0);
         }},
        {"the holder hidden (its image goes with it)", [&] { holder.SetActive(false); }},
        {"the holder shown again", [&] { holder.SetActive(true); }},
        {"a plain object put among the rows as a row moves",
         [&] {
             // A plain object draws nothing but takes up a place among the panel's children, so
             // child indices and draw list places no longer run in step.
             GameObject::Create("plain", &panel->transform(), false).transform().SetSiblingIndex(1);
             RectOf(*rows[2]).anchoredPosition = Vector2(0, -130);
         }},
        {"the rows move past the plain object",
         [&] {
             RectOf(*rows[0]).anchoredPosition = Vector2(10, 120);
             RectOf(*rows[2]).anchoredPosition = Vector2(0, -120);
         }},
        {"a plain object takes an image's place",
         [&] {
             // The holder keeps a single child while its kind changes, from an image to an object
             // that draws nothing. The next step turns it back, and by then index 0 is the plain
             // object.
             engine::Destroy(&holder.transform().GetChild(0)->gameObject());
             GameObject::Create("plain", &holder.transform(), false);
         }},
        {"an image takes the plain object's place",
         [&] {
             engine::Destroy(&holder.transform().GetChild(0)->gameObject());
             NewImage("held again", holder, {20, 20}, {-10, 0});
         }},
        {"a row destroyed", [&] { engine::Destroy(rows[0]); }},
    };
    // Each round takes the list that the incremental pass made, forces a pass from scratch, and
    // compares the two entry by entry. The fresh result is also where the next step starts from,
    // so a difference in one step isn't carried into the ones after it.
    for (const Step& step : steps) {
        step.change();
        StepFrames(1);
        // This has to be a copy, because the list it comes from is made anew when the canvas is
        // switched off and on below.
        const std::vector<engine::UISystem::DrawEntry> kept = ui().drawList();
        // An entry holds no depth, only its graphic, and the graphic reports its present depth.
        // The values are therefore noted now, before the fresh pass assigns them again.
        std::vector<int32_t> keptDepths;
        for (const auto& e : kept)
            keptDepths.push_back(e.graphic->depth());
        // A canvas switched off and on is laid out from scratch.
        canvas->SetEnabled(false);
        canvas->SetEnabled(true);
        // No frame is stepped after the canvas is switched back on, so asking for the list is what
        // brings it up to date.
        const std::vector<engine::UISystem::DrawEntry>& fresh = ui().drawList();
        // The loops below index both lists by the size of the kept one, so unequal sizes have to
        // end the test here.
        ASSERT_EQ(kept.size(), fresh.size()) << step.what;
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(keptDepths[i], fresh[i].graphic->depth()) << step.what << ", depth of entry " << i;
        for (size_t i = 0; i < kept.size(); ++i) {
            const auto& a = kept[i];
            const auto& b = fresh[i];
            const std::string at = std::string(step.what) + ", entry " + std::to_string(i);
            // The same graphic has to stand at the same place in both lists, which checks the
            // order as well as the contents.
            EXPECT_EQ(a.graphic.Get(), b.graphic.Get()) << at;
            EXPECT_EQ(a.sortingOrder, b.sortingOrder) << at;
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(a.corners[c], b.corners[c]) << at;
            EXPECT_EQ(a.rect, b.rect) << at;
            EXPECT_EQ(a.screenBounds, b.screenBounds) << at;
            EXPECT_EQ(a.localToWorld, b.localToWorld) << at;
            EXPECT_EQ(a.clip, b.clip) << at;
            // Only alpha is compared, since the steps change the groups a colour is multiplied by
            // and never a graphic's own colour.
            EXPECT_EQ(a.color.a, b.color.a) << at;
            EXPECT_EQ(a.visible, b.visible) << at;
        }
    }
}

// Root canvases draw by sorting order, and those of one order in the order they came.
TEST_F(LayoutPassTest, RootCanvasesOfOneOrderDrawInTheOrderTheyCame) {
    NewImage("first", NewCanvas("firstCanvas", 1), {50, 50});
    NewImage("second", NewCanvas("secondCanvas", 1), {50, 50});
    NewImage("under", NewCanvas("underCanvas", -1), {50, 50});
    StepFrames(1);
    // Hits are listed topmost first, the reverse of drawing. The two canvases of order 1 come out
    // as second, then first, because the later one is drawn over the earlier. The fixture's canvas
    // lies between them and the one of order -1.
    EXPECT_EQ(HitsAt({540, 960}), (std::vector<std::string>{"second", "first", "button", "panel", "under"}));
}

// A graphic's depth is its place in the draw list: it stands while things only move (those
// passes keep the list's order) and follows a change of order at once.
TEST_F(LayoutPassTest, DepthsStandThroughMovesAndFollowAReorder) {
    auto& a = NewImage("a", *panel, {50, 50});
    auto& b = NewImage("b", *panel, {50, 50});
    auto& c = NewImage("c", *panel, {50, 50});
    StepFrames(1);
    ASSERT_LT(a.depth(), b.depth());
    ASSERT_LT(b.depth(), c.depth());
    // The panel has depth 0 and the button 1, so a, b and c follow with 2, 3 and 4.
    const int32_t depthOfB = b.depth();
    for (int frame = 0; frame < 3; ++frame) {
        // The graphic and its panel are both given a position in the same frame: b goes to x = 10,
        // 20 and 30 while the panel goes to y = 0, 5 and 10.
        RectOf(b.gameObject()).anchoredPosition = Vector2(10.0f * static_cast<float>(frame + 1), 0);
        panel->transform().SetLocalPosition({0, 5.0f * static_cast<float>(frame), 0});
        StepFrames(1);
        EXPECT_EQ(b.depth(), depthOfB)
            << "a moved graphic keeps its place in the draw order, frame " << frame;
    }
    // First among the panel's children is still behind the panel itself, so c goes from depth 4 to
    // 1 and the button, a and b move back to 2, 3 and 4.
    c.transform().SetSiblingIndex(0);
    StepFrames(1);
    EXPECT_LT(c.depth(), a.depth()) << "a graphic put first is drawn before its siblings";
    EXPECT_LT(a.depth(), b.depth());
    // Depth is used directly as an index into the list here, which works only for a graphic that
    // is drawn, as a hidden one has -1.
    EXPECT_EQ(ui().drawList()[static_cast<size_t>(c.depth())].graphic.Get(), &c);
    c.gameObject().SetActive(false);
    StepFrames(1);
    EXPECT_EQ(c.depth(), -1) << "a hidden graphic is not in the draw list";
    // With c gone the graphics behind it close the gap, so b is back from 4 to 3 and its depth
    // still has to match its index.
    EXPECT_EQ(ui().drawList()[static_cast<size_t>(b.depth())].graphic.Get(), &b);
}

}  // namespace
