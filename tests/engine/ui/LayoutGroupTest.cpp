/*
 * Builds small interface trees, lets the layout groups arrange the children, and compares the
 * result with sizes and positions worked out by hand. Every test hangs its rectangles under the
 * canvas the fixture makes, sets fields on a group and its layout elements, and asks for a rebuild
 * before reading sizeDelta or anchoredPosition, which hold the group's result only after a pass.
 * The expected positions are centres of children measured from the top left corner of their group
 * with y pointing up, so a child below the top edge has a negative y.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class LayoutGroupTest : public ui_test::UiTest {
  protected:
    LayoutGroupTest() : canvas(NewCanvas("root")) {}
    engine::Canvas& canvas;
};

TEST_F(LayoutGroupTest, AColumnStacksItsChildrenAndItsFitterTakesTheirHeight) {
    GameObject& list = NewRect("list", canvas, {200, 300});
    auto& column = list.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {10, 10, 20, 10};
    column.spacing = 5;
    // With height control and forced expansion both off, the rows keep the heights they were made
    // with, while their width of 50 is still replaced by the inner width, 200 - 10 - 10 = 180.
    column.childControlHeight = false;
    column.childForceExpandHeight = false;
    GameObject* rows[3];
    const float heights[3] = {30, 40, 50};
    for (int i = 0; i < 3; ++i)
        rows[i] = &NewRect("row" + std::to_string(i), list, {50, heights[i]});
    GameObject& ignored = NewRect("badge", list, {10, 10}, {77, 77});
    ignored.AddComponent<engine::LayoutElement>().ignoreLayout = true;

    ui().Rebuild();
    // Each centre lies at top padding, plus the rows and gaps above, plus half its own height: 20
    // + 15 = 35, 20 + 30 + 5 + 20 = 75, and 20 + 30 + 5 + 40 + 5 + 25 = 125.
    const float expectedY[3] = {-35, -75, -125};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(RectOf(*rows[i]).sizeDelta, Vector2(180, heights[i])) << "full inner width, own height";
        EXPECT_FLOAT_EQ(RectOf(*rows[i]).anchoredPosition.x, 100) << i;
        EXPECT_FLOAT_EQ(RectOf(*rows[i]).anchoredPosition.y, expectedY[i]) << i;
    }
    EXPECT_EQ(RectOf(ignored).anchoredPosition, Vector2(77, 77)) << "left where it was";

    // Rows, gaps and padding take 120 + 10 + 30 = 160 of the 300, so centring shifts the rows by
    // half of the spare 140: 20 + 70 + 15 = 105.
    column.childAlignment = engine::TextAnchor::MiddleCenter;
    ui().Rebuild();
    EXPECT_FLOAT_EQ(RectOf(*rows[0]).anchoredPosition.y, -105) << "the column centred in 300";

    auto& fitter = list.AddComponent<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::FitMode::PreferredSize;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(list));
    // The fitted height is the same 160 and has no share for the badge, which ignores layout. The
    // list is centred on y = 960, so its top edge is now at 960 + 80 = 1040, the figure used
    // below.
    EXPECT_FLOAT_EQ(engine::RectLayout::GetRect(RectOf(list)).height, 160);
    Vector3 corners[4];
    engine::RectLayout::GetWorldCorners(RectOf(*rows[0]), corners);
    EXPECT_FLOAT_EQ(corners[1].y, 1040 - 20) << "the first row starts below the top padding";
}

TEST_F(LayoutGroupTest, ARowSharesSpareRoomByFlexibility) {
    GameObject& bar = NewRect("bar", canvas, {300, 50});
    auto& row = bar.AddComponent<engine::HorizontalLayoutGroup>();
    row.childForceExpandWidth = false;
    auto& a = NewRect("a", bar, {10, 10}).AddComponent<engine::LayoutElement>();
    a.SetPreferredWidth(100);
    a.SetFlexibleWidth(1);
    auto& b = NewRect("b", bar, {10, 10}).AddComponent<engine::LayoutElement>();
    b.SetPreferredWidth(50);
    b.SetFlexibleWidth(3);

    ui().Rebuild();
    EXPECT_FLOAT_EQ(RectOf(a.gameObject()).sizeDelta.x, 137.5f);
    EXPECT_FLOAT_EQ(RectOf(b.gameObject()).sizeDelta.x, 162.5f);
    EXPECT_FLOAT_EQ(RectOf(a.gameObject()).anchoredPosition.x, 68.75f);
    EXPECT_FLOAT_EQ(RectOf(b.gameObject()).anchoredPosition.x, 218.75f);
    EXPECT_EQ(RectOf(b.gameObject()).sizeDelta.y, 50) << "forced to the row's height";
    EXPECT_FLOAT_EQ(RectOf(b.gameObject()).anchoredPosition.y, -25);
}

// The minimum heights add up to 270 and the preferred ones to 470, so a column of 400 lies (400 -
// 270) / (470 - 270) = 0.65 of the way between them. The squeezable child gets 100 + 0.65 * 200 =
// 230, while the sized one cannot shrink because its minimum equals its preferred height.
TEST_F(LayoutGroupTest, AColumnThatSizesItsChildrenGivesThemTheirLayoutSizes) {
    GameObject& list = NewRect("list", canvas, {360, 400});
    auto& column = list.AddComponent<engine::VerticalLayoutGroup>();
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    auto& sized = NewRect("sized", list, {10, 10}).AddComponent<engine::LayoutElement>();
    sized.SetPreferredWidth(300);
    sized.SetMinHeight(170);
    sized.SetPreferredHeight(170);
    auto& squeezable = NewRect("squeezable", list, {10, 10}).AddComponent<engine::LayoutElement>();
    squeezable.SetMinHeight(100);
    squeezable.SetPreferredHeight(300);
    GameObject& bare = NewRect("bare", list, {120, 40});

    ui().Rebuild();
    EXPECT_EQ(RectOf(sized.gameObject()).sizeDelta, Vector2(300, 170)) << "its preferred size";
    EXPECT_FLOAT_EQ(RectOf(squeezable.gameObject()).sizeDelta.y, 230)
        << "short of room: between its minimum and preferred height, as the column's are";
    EXPECT_EQ(RectOf(bare).sizeDelta, Vector2(0, 0)) << "no layout sizes: collapsed, its own size ignored";
}

TEST_F(LayoutGroupTest, AGridFillsRowsFromItsStartCorner) {
    struct Case {
        engine::GridCorner corner;
        Vector2 first, last;
    };
    // Five cells in two columns make three rows, so the last cell stands alone in the third row,
    // in the same column as the first. Columns are 110 apart and rows 60 apart, which gives
    // centres at x = 50 or 160 and at y = -25 down to -145.
    const Case cases[] = {
        {engine::GridCorner::UpperLeft, {50, -25}, {50, -145}},
        {engine::GridCorner::UpperRight, {160, -25}, {160, -145}},
        {engine::GridCorner::LowerLeft, {50, -145}, {50, -25}},
    };
    GameObject& panel = NewRect("panel", canvas, {300, 300});
    auto& grid = panel.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    grid.constraint = engine::GridConstraint::FixedColumnCount;
    grid.constraintCount = 2;
    GameObject* cells[5];
    for (int i = 0; i < 5; ++i)
        cells[i] = &NewRect("cell" + std::to_string(i), panel, {1, 1});
    // The same panel is reused for each corner, so a later case also shows that cells already
    // placed are moved when only startCorner changes.
    for (const Case& c : cases) {
        grid.startCorner = c.corner;
        ui().Rebuild();
        EXPECT_EQ(RectOf(*cells[0]).anchoredPosition, c.first) << engine::ToString(c.corner);
        EXPECT_EQ(RectOf(*cells[4]).anchoredPosition, c.last) << engine::ToString(c.corner);
        EXPECT_EQ(RectOf(*cells[1]).sizeDelta, Vector2(100, 50));
    }
}

}  // namespace
