/*
 * Tests two scrolling widgets: VerticalScrollMove, which shows a long list with a few recycled
 * cells, and ScrollPage, which snaps a horizontal view to pages. The list tests build a view with
 * MakeList, fill it with NamedCell objects and move the content, then read which entries are shown
 * from the names of the active children. The pager tests build three pages with MakePager and send
 * drags or page changes, then compare the page index with the normalized scroll position. Both
 * fixtures remember the parts of the list or pager built last, so their helpers refer to that one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ScrollPage.h"
#include "ui/UIFixture.h"
#include "ui/VerticalScrollMove.h"

namespace {

// Names its object after the entry it shows, so tests can read the list's state off the objects.
class NamedCell final : public ItemCell {
  public:
    // The base call comes first and handles the index; the rename then makes a recycled cell carry
    // the name of its new entry, such as "entry9" after "entry2".
    void updateItem(int32_t index) override {
        ItemCell::updateItem(index);
        gameObject()->SetName("entry" + std::to_string(index));
    }
};

// Sizes for MakeList. The defaults give one column and a view that ends halfway through a row, so
// a cut-off row is part of the ordinary case.
struct ListShape {
    int32_t columns = 1;
    float viewWidth = 600;
    float viewHeight = 550;  // 5.5 rows of 100
    float cellHeight = 100;
};

class ScrollListTest : public UITest {
  protected:
    ScrollListTest() { VerticalScrollMove::RegisterComponentType(); }

    // Builds the view, the content and the cell template, then hands them to the list. The list
    // stays empty until a test calls InitListData or lets it start on its own.
    VerticalScrollMove& MakeList(ListShape shape = {}) {
        engine::GameObject& view = engine::GameObject::Create("scroll", nullptr, true);
        view.rectTransform()->sizeDelta = {shape.viewWidth, shape.viewHeight};
        engine::GameObject& content = engine::GameObject::Create("content", &view.transform(), true);
        engine::RectTransform& c = *content.rectTransform();
        c.anchorMin = {0, 1};
        c.anchorMax = {1, 1};
        c.pivot = {0.5f, 1};
        c.sizeDelta = {0, 0};
        engine::GameObject& cell = engine::GameObject::Create("cell", &content.transform(), true);
        // Centred on the top edge of the content, so a cell's x is measured from the middle and
        // its y is negative going down.
        cell.rectTransform()->anchorMin = cell.rectTransform()->anchorMax = {0.5f, 1};
        cell.rectTransform()->sizeDelta = {180, shape.cellHeight};
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.content = &c;
        scroll.horizontal = false;
        auto& list = view.AddComponent<VerticalScrollMove>();
        list.scrollRect = &scroll;
        list.gridRect = &c;
        list.cellTemplate = cell.rectTransform();
        list.colCount = shape.columns;
        // Replaces the content of an earlier list, so after a second MakeList in one test
        // ShownEntries reads the newer list.
        content_ = &c;
        return list;
    }

    // Names of the active cells, without the hidden template.
    std::set<std::string> ShownEntries() const {
        std::set<std::string> names;
        for (engine::Transform* child : content_->children())
            if (child->gameObject().activeSelf() && child->gameObject().name() != "cell")
                names.insert(child->gameObject().name());
        return names;
    }
    // Both ends are included. A range that ends before it starts gives an empty set, which is how
    // Entries(0, -1) stands for an empty list.
    static std::set<std::string> Entries(int32_t from, int32_t to) {
        std::set<std::string> names;
        for (int32_t i = from; i <= to; ++i)
            names.insert("entry" + std::to_string(i));
        return names;
    }
    // A missing cell is reported without ending the test, and the returned {-1, -1} matches none
    // of the positions the tests expect.
    static engine::Vector2 At(VerticalScrollMove& list, int32_t index) {
        ItemCell* cell = list.GetItemByIndex(index);
        EXPECT_NE(cell, nullptr) << "no cell shows entry " << index;
        return cell ? cell->rectTransform()->anchoredPosition : engine::Vector2{-1, -1};
    }
    // Moves the content and reports the move by hand, without waiting for a frame. The argument is
    // the same for any y, so the list has to take its position from the content.
    void ScrollTo(VerticalScrollMove& list, float y) {
        content_->anchoredPosition = {0, y};
        list.OnScrollValueChanged({0, 0});
    }

    engine::RectTransform* content_ = nullptr;
};

TEST_F(ScrollListTest, BuildsTheRowsThatFitPlusOne) {
    struct Case {
        int32_t entries;
        int32_t rows;
    };
    // 550 / 100 is 5.5, so six rows are at least partly visible and one more is kept ready: seven.
    // With fewer entries than that, the entries set the number of rows.
    for (const Case c : {Case{100, 7}, Case{3, 3}, Case{0, 0}}) {
        VerticalScrollMove& list = MakeList();
        list.InitListData<NamedCell>(c.entries);
        EXPECT_EQ(list.GetCount(), c.rows) << c.entries << " entries";
        EXPECT_EQ(ShownEntries(), Entries(0, c.rows - 1)) << c.entries << " entries";
        // The content is as high as all entries together, not just the rows that exist as cells:
        // 100 entries give 10000.
        EXPECT_FLOAT_EQ(list.GetGridHeight(), 100.0f * static_cast<float>(c.entries));
        EXPECT_FALSE(list.cellTemplate->gameObject().activeSelf());
    }
}

TEST_F(ScrollListTest, CellsStandOneRowApartFromTheTop) {
    VerticalScrollMove& list = MakeList();
    list.InitListData<NamedCell>(100);
    // Positions are cell centres, so entry i lies at -(100 * i + 50): -50 for entry 0 and -650 for
    // entry 6.
    EXPECT_EQ(At(list, 0), (engine::Vector2{0, -50}));
    EXPECT_EQ(At(list, 6), (engine::Vector2{0, -650}));
    EXPECT_EQ(list.GetFirstItem(), list.GetItemByIndex(0));
    EXPECT_TRUE(list.GetFirstItem()->selected()) << "the first cell is selected after filling";
    EXPECT_EQ(list.getCurSelectedIndex(), 0);
}

TEST_F(ScrollListTest, AFlingRecyclesOneRowPerBoundaryAndScrollingBackRestoresThem) {
    VerticalScrollMove& list = MakeList();
    list.InitListData<NamedCell>(100);
    // Seven cells and the template. The count must not change while scrolling, since rows are
    // moved and not created.
    const int children = content_->childCount();

    // 350 / 100 gives three whole rows above the view, so the rows 0 to 2 become 7 to 9 and the
    // window runs from 3 to 3 + 6 = 9.
    ScrollTo(list, 350);  // three row boundaries in one event
    EXPECT_EQ(list.upIndex, 3);
    EXPECT_EQ(list.botomIndex, 9);
    EXPECT_EQ(ShownEntries(), Entries(3, 9));
    EXPECT_EQ(At(list, 9), (engine::Vector2{0, -950}));
    EXPECT_EQ(content_->childCount(), children) << "scrolling creates no objects";

    ScrollTo(list, 0);
    EXPECT_EQ(list.upIndex, 0);
    EXPECT_EQ(ShownEntries(), Entries(0, 6));
    EXPECT_EQ(At(list, 0), (engine::Vector2{0, -50}));
}

// Here OnScrollValueChanged is not called by the test: the list has to learn of the move during
// the frame. With 250 two whole rows lie above the view, which leaves entries 2 to 8.
TEST_F(ScrollListTest, FollowsTheScrollViewsOwnMoves) {
    VerticalScrollMove& list = MakeList();
    list.InitListData<NamedCell>(100);
    // One frame passes before the content moves, so the list has started and the move is a change
    // of its own.
    StepFrames(1);
    content_->anchoredPosition = {0, 250};
    StepFrames(1);
    EXPECT_EQ(ShownEntries(), Entries(2, 8));
}

// A page popping in grows from scale 0: its scroll view measures nothing while it is that small.
TEST_F(ScrollListTest, AViewScaledToNothingKeepsItsContentWhereItWas) {
    VerticalScrollMove& list = MakeList();
    list.InitListData<NamedCell>(100);
    StepFrames(1);
    list.transform().SetLocalScale({0, 0, 0});
    // Several frames at scale zero, so a shift that built up from frame to frame would show in the
    // position below.
    StepFrames(3);
    EXPECT_EQ(content_->anchoredPosition, (engine::Vector2{0, 0}));
    EXPECT_EQ(list.upIndex, 0);
    list.transform().SetLocalScale({1, 1, 1});
    StepFrames(1);
    EXPECT_EQ(ShownEntries(), Entries(0, 6));
}

TEST_F(ScrollListTest, ColumnsShareTheViewportAndMissingCellsAreNeverMade) {
    VerticalScrollMove& list = MakeList({.columns = 3});
    list.InitListData<NamedCell>(7);
    EXPECT_EQ(ShownEntries(), Entries(0, 6));
    EXPECT_EQ(content_->childCount(), 8) << "seven cells and the template";
    // Three columns share 600, so their centres are 200 apart at -200, 0 and 200; the cell width
    // of 180 does not matter. Entry 4 is in row 1, column 1, and entry 6 starts row 2.
    EXPECT_EQ(At(list, 0), (engine::Vector2{-200, -50}));
    EXPECT_EQ(At(list, 4), (engine::Vector2{0, -150}));
    EXPECT_EQ(At(list, 6), (engine::Vector2{-200, -250})) << "the last row starts at the left column";
    // Seven entries in three columns fill two rows and begin a third, so the height is 3 * 100.
    EXPECT_FLOAT_EQ(list.GetGridHeight(), 300);
}

TEST_F(ScrollListTest, ARecycledRowShowsOnlyCellsWithEntries) {
    // 250 / 100 is 2.5, so three visible rows and a spare one make four rows of three cells.
    VerticalScrollMove& list = MakeList({.columns = 3, .viewHeight = 250});
    list.InitListData<NamedCell>(20);  // 7 data rows, 4 rows of cells
    ASSERT_EQ(list.GetCount(), 4);
    ScrollTo(list, 300);
    EXPECT_EQ(list.botomIndex, 6);
    // Rows 3 to 6 are shown, which would be entries 9 to 20. The last row has only 18 and 19, so
    // its third cell is hidden.
    EXPECT_EQ(ShownEntries(), Entries(9, 19));
    EXPECT_EQ(At(list, 19), (engine::Vector2{0, -650}));
    // Twelve cells and the template: the cell without an entry is still there, only inactive.
    EXPECT_EQ(content_->childCount(), 13);
}

TEST_F(ScrollListTest, JumpsToAnEntryWithinTheScrollRange) {
    VerticalScrollMove& list = MakeList();
    list.InitListData<NamedCell>(100);
    struct Case {
        int32_t index;
        float y;
    };
    // Entry 10 begins at 1000 and the view stops at 900, so one row remains visible above it.
    // Entry 0 is held at the top. Entry 99 is held at the bottom, where the content's 10000 minus
    // the view's 550 leaves 9450.
    for (const Case c : {Case{10, 900}, Case{0, 0}, Case{99, 9450}}) {
        list.MakeItemScrollToCenter(c.index);
        EXPECT_FLOAT_EQ(content_->anchoredPosition.y, c.y) << "entry " << c.index;
    }
    list.ScrollToTop();
    EXPECT_FLOAT_EQ(content_->anchoredPosition.y, 0);
    list.ScrollToBottom();
    EXPECT_FLOAT_EQ(content_->anchoredPosition.y, 9450);
}

TEST_F(ScrollListTest, EmptyingAndRefillingRelaysTheList) {
    VerticalScrollMove& list = MakeList();
    list.InitListData<NamedCell>(100);
    ScrollTo(list, 350);
    // Refs to the cells without the template, so their destruction can be seen after
    // RemoveAllItems without touching freed objects.
    std::vector<engine::Ref<engine::GameObject>> old;
    for (engine::Transform* child : content_->children())
        if (child->gameObject().name() != "cell") old.emplace_back(&child->gameObject());

    // Called while the list is scrolled to row 3, to show that the position and upIndex start from
    // zero again.
    list.RemoveAllItems();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FLOAT_EQ(content_->anchoredPosition.y, 0);
    for (const auto& go : old)
        EXPECT_EQ(go, nullptr) << "emptying destroys the cells";

    list.InitListData<NamedCell>(3);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.upIndex, 0);
    EXPECT_FLOAT_EQ(list.GetGridHeight(), 300);
    EXPECT_EQ(ShownEntries(), Entries(0, 2));
}

TEST_F(ScrollListTest, ASingleColumnRefillReusesTheObjectsOfItsRows) {
    VerticalScrollMove& list = MakeList();
    list.InitListData<NamedCell>(100);
    const int children = content_->childCount();
    // Filled again without emptying first: the seven cells stay, four get entries and the other
    // three are hidden.
    list.InitListData<NamedCell>(4);
    EXPECT_EQ(content_->childCount(), children);
    EXPECT_EQ(ShownEntries(), Entries(0, 3)) << "the rows it no longer needs stay hidden";
    // A refresh of the visible cells must not bring back the hidden rows.
    list.UpdateAllShow();
    EXPECT_EQ(ShownEntries(), Entries(0, 3));
}

TEST_F(ScrollListTest, SlideMovesTheRowsFromTheIndexUpByOneRow) {
    VerticalScrollMove& list = MakeList();
    list.InitListData<NamedCell>(10);
    // Row 2 belongs at -250. The slide first puts it one row lower at -350 and then lets it rise,
    // while row 1 above the index does not move.
    list.UpdateMovePos(2);
    EXPECT_EQ(At(list, 1), (engine::Vector2{0, -150}));
    EXPECT_EQ(At(list, 2), (engine::Vector2{0, -350})) << "starts one row lower";
    // The slide has ended by now, so the rows stand exactly at their normal places.
    StepSeconds(0.3);
    EXPECT_EQ(At(list, 2), (engine::Vector2{0, -250}));
    EXPECT_EQ(At(list, 6), (engine::Vector2{0, -650}));
}

TEST_F(ScrollListTest, AnUnfilledListSizesItsContentWhenItStarts) {
    VerticalScrollMove& list = MakeList();
    // Without InitListData the number of rows is taken from this field when the list starts: 4 *
    // 100 = 400, with no cells made.
    list.itemYCount = 4;
    StepFrames(1);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FLOAT_EQ(list.GetGridHeight(), 400);
}

// ---- pager ------------------------------------------------------------------------------------

class ScrollPageTest : public UITest {
  protected:
    // Three pages of 300 in a 300-wide view; `hidden` adds an inactive fourth child.
    ScrollPage& MakePager(bool hidden = false) {
        engine::GameObject& view = engine::GameObject::Create("pager", nullptr, true);
        view.rectTransform()->sizeDelta = {300, 300};
        engine::GameObject& content = engine::GameObject::Create("content", &view.transform(), true);
        engine::RectTransform& c = *content.rectTransform();
        // Anchor and pivot are on the left edge. The content is 900 wide in a 300 view, so 600 can
        // be scrolled and one page is half of the normalized range.
        c.anchorMin = c.anchorMax = {0, 0.5f};
        c.pivot = {0, 0.5f};
        c.sizeDelta = {900, 300};
        for (int i = 0; i < (hidden ? 4 : 3); ++i)
            engine::GameObject::Create("page" + std::to_string(i), &content.transform(), true);
        if (hidden) c.GetChild(3)->gameObject().SetActive(false);
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.content = &c;
        scroll.vertical = false;
        // Without inertia and with unrestricted movement the scroll view neither coasts nor
        // springs back, so the positions seen come from the test or the pager.
        scroll.inertia = false;
        scroll.movementType = engine::MovementType::Unrestricted;
        auto& pager = view.AddComponent<ScrollPage>();
        scroll_ = &scroll;
        // Gives the pager time for its first layout. The tests rely on the page positions and the
        // current page being set when this returns.
        StepSeconds(0.2);
        return pager;
    }
    // The start position has to be set before OnBeginDrag and the end position before OnEndDrag,
    // because the pager compares the two. The event data stays empty.
    void Drag(ScrollPage& pager, float from, float to) {
        engine::PointerEventData data;
        scroll_->SetHorizontalNormalizedPosition(from);
        pager.OnBeginDrag(data);
        scroll_->SetHorizontalNormalizedPosition(to);
        pager.OnEndDrag(data);
    }
    engine::ScrollRect* scroll_ = nullptr;
};

TEST_F(ScrollPageTest, ActivePagesGetEvenPositionsAndInactiveOnesOnlyCount) {
    ScrollPage& pager = MakePager(true);
    EXPECT_EQ(pager._pagesPercent, (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(pager.PageCount, 4);
    EXPECT_EQ(pager.CurrentPageIndex, 0) << "the first layout settles on the first page";
    // With page 3 already inactive this leaves a single active page, and its position is 0.
    pager.rect->content->GetChild(1)->gameObject().SetActive(false);
    pager.rect->content->GetChild(2)->gameObject().SetActive(false);
    StepFrames(1);
    EXPECT_EQ(pager._pagesPercent, (std::vector<float>{0}));
}

TEST_F(ScrollPageTest, ADragPastTheThresholdTurnsOnePage) {
    struct Case {
        float from, to;
        int32_t start, page;
    };
    // Three pages, sensitivity 4: the threshold is 1/12 of the range.
    for (const Case c :
         {Case{0, 0.1f, 0, 1}, Case{0, 0.05f, 0, 0}, Case{0.5f, 0.4f, 1, 0}, Case{0.5f, 0.45f, 1, 1}}) {
        ScrollPage& pager = MakePager();
        // The drag turns one page from the current one, so the current page must match the
        // position the drag starts from.
        pager.ChangePage(c.start, false);
        // 1/12 is about 0.083, so a drag of 0.1 turns the page in either direction, while 0.05
        // falls back to the page it began on.
        Drag(pager, c.from, c.to);
        EXPECT_EQ(pager.CurrentPageIndex, c.page) << "drag " << c.from << " -> " << c.to;
        EXPECT_FLOAT_EQ(pager.targethorizontal, pager._pagesPercent[static_cast<size_t>(c.page)]);
    }
}

TEST_F(ScrollPageTest, EasesOrJumpsToThePageAndHoldsWhileDragging) {
    ScrollPage& pager = MakePager();
    int changes = 0;
    // Set after MakePager, so the first settling on page 0 is not counted.
    pager.PageChangeAction = [&] { ++changes; };
    pager.ChangePage(2, true);
    StepFrames(1);
    EXPECT_GT(scroll_->horizontalNormalizedPosition(), 0.0f);
    EXPECT_LT(scroll_->horizontalNormalizedPosition(), 0.5f) << "animated: eases, does not jump";
    StepSeconds(3);
    EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 1.0f, 0.01f);

    pager.ChangePage(1, false);
    StepFrames(1);
    EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 0.5f, 1e-4f);

    pager.EnableDrag(true);
    // No frame runs between this call and the next EnableDrag, so the view is still at 0.5 when
    // the hold begins, although the index is already 2.
    pager.ChangePage(5, false);  // beyond the last page: the last page
    EXPECT_EQ(pager.CurrentPageIndex, 2);
    pager.EnableDrag(true);
    StepFrames(2);
    EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 0.5f, 1e-4f) << "held while dragging";
    // One call for each ChangePage above: to page 2, to page 1, and to page 5 that became page 2.
    EXPECT_EQ(changes, 3);
}

TEST_F(ScrollPageTest, NextAndLastStopAtTheEnds) {
    ScrollPage& pager = MakePager();
    // LastPage goes to the previous page, while FinalPage goes to the end. At page 0 there is
    // nothing before it, so the index stays.
    pager.LastPage();
    EXPECT_EQ(pager.CurrentPageIndex, 0);
    EXPECT_FALSE(pager.HaveLastPage());
    pager.NextPage();
    pager.NextPage();
    pager.NextPage();
    EXPECT_EQ(pager.CurrentPageIndex, 2);
    EXPECT_FALSE(pager.HaveNextPage());
    pager.FinalPage();
    pager.LastPage();
    EXPECT_EQ(pager.CurrentPageIndex, 1);
}

TEST_F(ScrollPageTest, APagerWithoutPagesIgnoresPageChanges) {
    // Built by hand because MakePager creates pages. An empty content leaves the index at -1, and
    // page changes must not alter it.
    engine::GameObject& view = engine::GameObject::Create("pager", nullptr, true);
    engine::GameObject& content = engine::GameObject::Create("content", &view.transform(), true);
    view.AddComponent<engine::ScrollRect>().content = content.rectTransform();
    auto& pager = view.AddComponent<ScrollPage>();
    StepSeconds(0.2);
    pager.ChangePage(1, true);
    pager.NextPage();
    EXPECT_EQ(pager.CurrentPageIndex, -1);
    EXPECT_TRUE(pager._pagesPercent.empty());
}

}  // namespace
