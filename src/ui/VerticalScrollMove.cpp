/*
 * Fills a scroll view with a small ring of cell rows and keeps that ring lined up with the data
 * while the content moves. InitListData records the entry count, measures the viewport and hooks
 * the scroll view; initScrollview then sizes the content for the whole list and InitPrefabList
 * builds the rows. After that, OnScrollValueChanged compares the content's y with the previous one
 * and has UpdateListviewPos recycle a row at a time. upIndex and botomIndex hold the data rows at
 * the two ends of the ring, so they must change together with its rotation.
 */
#include "ui/VerticalScrollMove.h"

#include <algorithm>
#include <cmath>

#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/time/Tweens.h"
#include "engine/ui/RectLayout.h"

namespace {

constexpr float kSlideDuration = 0.2f;

engine::Vector2 RectSize(const engine::RectTransform* rect) {
    return rect ? engine::RectLayout::GetRect(*rect).size() : engine::Vector2{0, 0};
}

}  // namespace

// ---- ring of rows ------------------------------------------------------------------------------

void VerticalScrollMove::LoopList::Init(std::vector<Row> rows) {
    allItemList = std::move(rows);
    maxCount = static_cast<int32_t>(allItemList.size());
    curIndex = 0;
}

// The modulo divides by maxCount, so the ring must hold at least one row; callers test Empty or
// loop below maxCount. With 6 rows and curIndex 4, display row 3 is storage row (3 + 4) % 6 = 1.
VerticalScrollMove::Row& VerticalScrollMove::LoopList::GetRow(int32_t displayIndex) {
    return allItemList[static_cast<size_t>((displayIndex + curIndex) % maxCount)];
}

// Turns the first row into the last without moving a cell in memory: with 6 rows, going from
// curIndex 0 to 1 puts storage row 0 at display position 5.
void VerticalScrollMove::LoopList::RotateDown() {
    if (++curIndex >= maxCount) curIndex = 0;
}

// The opposite turn makes the last row the first, so in a ring of 6 curIndex 0 wraps to 5.
void VerticalScrollMove::LoopList::RotateUp() {
    if (--curIndex < 0) curIndex = maxCount - 1;
}

// Ownership passes to the caller, and a caller that ignores the result frees the cells on the
// spot.
std::vector<std::unique_ptr<ItemCell>> VerticalScrollMove::LoopList::Clear() {
    std::vector<std::unique_ptr<ItemCell>> cells;
    for (Row& row : allItemList)
        for (auto& cell : row)
            cells.push_back(std::move(cell));
    allItemList.clear();
    maxCount = 0;
    curIndex = 0;
    return cells;
}

// ---- component ---------------------------------------------------------------------------------

void VerticalScrollMove::RegisterComponentType() {
    engine::ComponentTypes::Register<VerticalScrollMove>("VerticalScrollMove", [](auto& f) {
        f.Add("scrollRect", &VerticalScrollMove::scrollRect)
            .Add("gridRect", &VerticalScrollMove::gridRect)
            .Add("cellTemplate", &VerticalScrollMove::cellTemplate)
            .Add("spacing", &VerticalScrollMove::spacing)
            .Add("colCount", &VerticalScrollMove::colCount)
            .Add("itemYCount", &VerticalScrollMove::itemYCount);
    });
}

// Walks the rows in storage order, which matches the order on screen only while curIndex is 0.
template <class F>
void VerticalScrollMove::ForEachCell(F&& f) {
    for (Row& row : loopPrefabList.allItemList)
        for (auto& cell : row)
            if (cell) f(*cell);
}

template <class F>
void VerticalScrollMove::ForEachCellInDisplayOrder(F&& f) {
    for (int32_t i = 0; i < loopPrefabList.maxCount; ++i)
        for (auto& cell : loopPrefabList.GetRow(i))
            if (cell) f(*cell);
}

void VerticalScrollMove::Start() {
    // isEditor is still true only if InitListData has not run, so a list filled before Start keeps
    // its cells. With MaxCount at 0 this pass builds no rows; it sizes the content for itemYCount
    // rows and hides the template.
    if (isEditor) {
        initScrollview([] { return std::make_unique<ItemCell>(); });
        TakeViewportSize();
        HookScroll();
    }
    QEventSystem::RegisterEvent(GameEvent::SwitchLanguage, this, &VerticalScrollMove::OnSwitchLanguage);
}

void VerticalScrollMove::OnDestroy() {
    ReleaseCells();
}

void VerticalScrollMove::ReleaseCells() {
    // The ring's cells join the retired ones first, so a single pass gives each BeforeDestory
    // while all of them are still alive. Their scene objects are not destroyed here, unlike in
    // RemoveAllItems.
    for (auto& cell : loopPrefabList.Clear())
        retiredCells.push_back(std::move(cell));
    for (auto& cell : retiredCells)
        cell->BeforeDestory();
    retiredCells.clear();
}

// ---- filling -----------------------------------------------------------------------------------

void VerticalScrollMove::InitListData(int32_t count, const CellFactory& makeCell) {
    isEditor = false;
    // Old objects are hidden before the refill; a single-column fill switches on again those it
    // reuses.
    ForEachCell([](ItemCell& cell) {
        if (engine::GameObject* go = cell.gameObject()) go->SetActive(false);
    });
    count = std::max(count, 0);
    const int32_t columns = std::max(colCount, 1);
    // Rounds up so that a partly filled last row counts: 10 entries in 3 columns give (10 + 2) / 3
    // = 4 rows.
    itemYCount = (count + columns - 1) / columns;
    SetListCount(count);
    // Must come before initScrollview, which derives the number of rows and the column positions
    // from the viewport size.
    TakeViewportSize();
    HookScroll();
    initScrollview(makeCell);
}

void VerticalScrollMove::SetListCount(int32_t count) {
    MaxCount = count;
    const engine::Vector2 size = RectSize(cellTemplate.Get());
    itemHeight = size.y + spacing.y;
    itemWidth = size.x + spacing.x;
    const int32_t columns = std::max(colCount, 1);
    SetContentHeight(itemHeight * static_cast<float>((count + columns - 1) / columns));
}

void VerticalScrollMove::TakeViewportSize() {
    const engine::Vector2 size = RectSize(scrollRect ? scrollRect->viewRect() : nullptr);
    scrollRectWidth = size.x;
    scrollRectHeight = size.y;
}

void VerticalScrollMove::HookScroll() {
    if (!scrollRect) return;
    // Each fill hooks again, so the old listener is dropped first to keep handlers from piling up.
    scrollRect->onValueChanged.RemoveAllListeners();
    engine::Ref<VerticalScrollMove> self(this);
    scrollRect->onValueChanged.AddListener([self](engine::Vector2 position) {
        // The reference is resolved on every call, so a scroll event that arrives when the list is
        // gone does nothing.
        if (VerticalScrollMove* list = self.Get()) list->OnScrollValueChanged(position);
    });
}

void VerticalScrollMove::initScrollview(const CellFactory& makeCell) {
    const engine::Vector2 size = RectSize(cellTemplate.Get());
    itemHeight = size.y + spacing.y;
    itemWidth = size.x + spacing.x;
    SetContentHeight(itemHeight * static_cast<float>(itemYCount));
    int32_t rowCount = 0;
    if (MaxCount > 0) {
        if (itemHeight > 0) {
            // Enough rows to cover the viewport, plus one because a scrolled viewport cuts a row
            // at both edges. A viewport of 500 with rows of 120 gives ceil(4.17) + 1 = 6.
            rowCount = static_cast<int32_t>(std::ceil(scrollRectHeight / itemHeight)) + 1;
            rowCount = std::min(rowCount, MaxCount);
        } else {
            engine::log::Warning("VerticalScrollMove {}: the cell template has no height",
                                 gameObject().name());
        }
    }
    InitPrefabList(rowCount, makeCell);
    postionY = ContentY();
    // Baseline for the first scroll event: at y = 0 the quotient is -0.5, whose absolute value
    // floors to 0.
    oldMoveIndex = itemHeight > 0
                       ? static_cast<int32_t>(std::floor(std::fabs((postionY - itemHeight / 2) / itemHeight)))
                       : 0;
}

engine::GameObject& VerticalScrollMove::NewCellObject(const engine::Template& cell) {
    engine::GameObject& object =
        engine::Engine::Current().Service<engine::Assets>().Instantiate(cell, gridRect.Get());
    // InitPrefabList switches the template off after a fill, so new objects are switched on here
    // rather than relying on the template's state.
    object.SetActive(true);
    return object;
}

void VerticalScrollMove::InitPrefabList(int32_t rowCount, const CellFactory& makeCell) {
    std::vector<Row> rows(static_cast<size_t>(rowCount));
    ItemCell* first = nullptr;
    const auto add = [&](Row& row, engine::GameObject& object, int32_t dataRow, int32_t column,
                         bool columned) {
        std::unique_ptr<ItemCell> cell = makeCell();
        // Init binds the cell to its object and has to precede PlaceCell, which asks the cell for
        // its transform.
        cell->Init(object);
        PlaceCell(*cell, dataRow, column, columned);
        cell->updateItem(column + dataRow * colCount);
        // The raw pointer stays valid when the cell is moved into the row and the row into the
        // ring, since only the owning pointers move.
        if (!first) first = cell.get();
        row.push_back(std::move(cell));
    };
    // The cell template is read once per fill, not once per cell: reading it is most of a cell's cost.
    std::shared_ptr<const engine::Template> cell;
    if (cellTemplate)
        cell = engine::Engine::Current().Service<engine::Assets>().Capture(cellTemplate->gameObject());
    for (int32_t r = 0; r < rowCount && cell; ++r) {
        Row& row = rows[static_cast<size_t>(r)];
        if (colCount > 1) {
            // Stops at the entry count, so rows are not padded: 7 entries in 3 columns fill rows
            // of 3, 3 and 1 cells.
            for (int32_t j = 0; j < colCount && j + r * colCount < MaxCount; ++j)
                add(row, NewCellObject(*cell), r, j, true);
        } else if (colCount == 1) {
            // A refill of a single column puts new cells on the objects of the previous ring,
            // which is why the old ring must stay in place until this loop is done.
            engine::GameObject* reused = nullptr;
            if (r < static_cast<int32_t>(loopPrefabList.allItemList.size())) {
                const Row& old = loopPrefabList.allItemList[static_cast<size_t>(r)];
                if (!old.empty() && old[0]) reused = old[0]->gameObject();
            }
            engine::GameObject& object = reused ? *reused : NewCellObject(*cell);
            object.SetActive(true);
            add(row, object, r, 0, false);
        }
    }
    botomIndex = rowCount - 1;
    for (auto& cell : loopPrefabList.Clear())
        retiredCells.push_back(std::move(cell));
    loopPrefabList.Init(std::move(rows));
    if (cellTemplate) cellTemplate->gameObject().SetActive(false);
    // Has to follow the ring's Init, because setSelect walks the ring to update the other cells.
    // With no cells built, first is null and the call returns at once.
    setSelect(first);
}

// ---- geometry ----------------------------------------------------------------------------------

engine::Vector2 VerticalScrollMove::CellPosition(int32_t row, int32_t column, bool columned) const {
    // The half row is there because positions refer to a cell's centre: with itemHeight 120, row 2
    // stands at -60 - 240 = -300.
    const float y = -itemHeight / 2 - itemHeight * static_cast<float>(row);
    if (!columned || colCount <= 1) return {0, y};
    const float c = static_cast<float>(colCount);
    // A viewport 300 wide with 3 columns gives a share of 100 and x values of -100, 0 and 100.
    const float share = scrollRectWidth / c;
    return {share * static_cast<float>(column) - share * (c - 1) / 2, y};
}

void VerticalScrollMove::PlaceCell(ItemCell& cell, int32_t row, int32_t column, bool columned) const {
    const engine::Vector2 p = CellPosition(row, column, columned);
    if (engine::RectTransform* rect = cell.rectTransform())
        rect->anchoredPosition = p;
    else if (engine::Transform* t = cell.transform())
        t->SetLocalPosition({p.x, p.y, 0});
}

void VerticalScrollMove::SetContentHeight(float height) {
    if (!gridRect) return;
    engine::RectLayout::SetSizeWithCurrentAnchors(*gridRect, engine::RectAxis::Vertical, height);
}

float VerticalScrollMove::GetGridHeight() const {
    return RectSize(gridRect.Get()).y;
}

float VerticalScrollMove::ContentY() const {
    return gridRect ? gridRect->anchoredPosition.y : 0;
}

void VerticalScrollMove::SetContentPosition(float y) {
    if (gridRect) gridRect->anchoredPosition = {0, y};
}

// ---- scrolling ---------------------------------------------------------------------------------

void VerticalScrollMove::OnScrollValueChanged(engine::Vector2 /*normalizedPosition*/) {
    if (itemHeight <= 0) return;
    const float y = ContentY();
    // Converting NaN or infinity to an integer is undefined. Returning early also keeps
    // oldMoveIndex and postionY at the last finite position, from which the next event is
    // measured.
    if (!std::isfinite(y)) return;
    // One event may cross several row boundaries: with itemHeight 100, a jump from y = 250 to 470
    // takes m from 2 to 4, so the loop runs twice.
    const auto m = static_cast<int32_t>(std::floor(std::fabs(y / itemHeight)));
    const int32_t steps = std::abs(m - oldMoveIndex);
    for (int32_t i = 0; i < steps; ++i) {
        // Recycling downwards needs data below the ring and a first row that is wholly out of
        // view: at y = 80 with rows of 100, data row 0 is still partly visible and stays.
        if (botomIndex < itemYCount - 1 && y > itemHeight && y > postionY) {
            ++upIndex;
            ++botomIndex;
            UpdateListviewPos(true);
        } else if (upIndex > 0 && y < postionY &&
                   y + scrollRectHeight < itemHeight * static_cast<float>(itemYCount - 1)) {
            // Reached only while the viewport's lower edge is above the last data row: with 20
            // rows of 100 and a viewport of 400, y must be below 1500.
            --upIndex;
            --botomIndex;
            UpdateListviewPos(false);
        }
    }
    oldMoveIndex = m;
    postionY = y;
}

void VerticalScrollMove::UpdateListviewPos(bool down) {
    if (loopPrefabList.Empty()) return;
    // The row is picked before the rotation, which changes what first and last mean; the reference
    // itself stays good because only curIndex changes.
    Row& row = down ? loopPrefabList.GetFirst() : loopPrefabList.GetLast();
    if (down)
        loopPrefabList.RotateDown();
    else
        loopPrefabList.RotateUp();
    // The caller has already stepped both indexes, so they name the data row this ring row is
    // about to show.
    const int32_t dataRow = down ? botomIndex : upIndex;
    const bool columned = row.size() > 1;
    for (size_t j = 0; j < row.size(); ++j) {
        ItemCell& cell = *row[j];
        engine::GameObject* object = cell.gameObject();
        // Slots past the end are hidden, not removed: with 10 entries in 3 columns, data row 3
        // covers 9, 10 and 11, and just the first is shown.
        const int32_t d = static_cast<int32_t>(j) + dataRow * colCount;
        if (d < MaxCount) {
            PlaceCell(cell, dataRow, static_cast<int32_t>(j), columned);
            cell.updateItem(d);
            if (object) object->SetActive(true);
        } else if (object) {
            object->SetActive(false);
        }
    }
}

// ---- owners' operations ------------------------------------------------------------------------

void VerticalScrollMove::RemoveAllItems() {
    if (loopPrefabList.Empty()) return;
    ForEachCell([](ItemCell& cell) {
        cell.BeforeDestory();
        CSUtils::Destroy(cell.gameObject());
    });
    // The returned cells are dropped here and so freed, after their BeforeDestory and the
    // destruction of their objects above.
    loopPrefabList.Clear();
    // Cells left behind by a refill without emptying: their objects go with the rest.
    for (auto& cell : retiredCells) {
        cell->BeforeDestory();
        if (engine::GameObject* go = cell->gameObject()) CSUtils::Destroy(go);
    }
    retiredCells.clear();
    SetContentPosition(0);
    MaxCount = 0;
    // A fill does not set upIndex, so without this reset a list emptied while scrolled would start
    // its next fill with a wrong top row.
    upIndex = 0;
    botomIndex = 0;
    oldMoveIndex = 0;
    postionY = 0;
}

void VerticalScrollMove::UpdateAllShow() {
    ForEachCell([this](ItemCell& cell) {
        engine::GameObject* object = cell.gameObject();
        if (cell.index() < MaxCount) {
            if (object) object->SetActive(true);
            cell.updateItem(cell.index());
        } else if (object) {
            object->SetActive(false);
        }
    });
}

void VerticalScrollMove::UpdateMovePos(int32_t index) {
    if (colCount > 1) return;
    const int32_t rows = static_cast<int32_t>(loopPrefabList.allItemList.size());
    for (int32_t r = 0; r < rows; ++r) {
        Row& row = loopPrefabList.allItemList[static_cast<size_t>(r)];
        for (size_t j = 0; j < row.size(); ++j) {
            ItemCell& cell = *row[j];
            if (engine::RectTransform* rect = cell.rectTransform()) {
                // Storage index r doubles as the data row here, hence the need for an unscrolled
                // ring. For index 2, row 2 starts in the slot of row 3 and slides up into its own,
                // while rows 0 and 1 stay put.
                rect->anchoredPosition = CellPosition(r >= index ? r + 1 : r, 0, false);
                engine::tweens::AnchorPos(*rect, CellPosition(r, 0, false), kSlideDuration);
            }
            cell.updateItem(static_cast<int32_t>(j) + r * colCount);
        }
    }
}

// Searches only the cells of the ring, so an entry scrolled far out of view yields null even
// though it exists in the data.
ItemCell* VerticalScrollMove::GetItemByIndex(int32_t index) {
    ItemCell* found = nullptr;
    ForEachCell([&](ItemCell& cell) {
        if (!found && cell.index() == index) found = &cell;
    });
    return found;
}

ItemCell* VerticalScrollMove::GetFirstItem() {
    if (loopPrefabList.Empty()) return nullptr;
    Row& row = loopPrefabList.GetFirst();
    // A row can be empty, for instance when the fill had no cell template.
    return row.empty() ? nullptr : row.front().get();
}

void VerticalScrollMove::EnableScroll(bool enable) {
    if (scrollRect) scrollRect->dragEnabled = enable;
}

void VerticalScrollMove::setSelect(ItemCell* cell) {
    // An already selected cell returns early, so its setSelect is not repeated; otherwise one pass
    // selects it and deselects all others in the ring.
    if (!cell || !cell->gameObject() || !cell->gameObject()->activeSelf() || cell->selected()) return;
    ForEachCellInDisplayOrder([cell](ItemCell& c) { c.setSelect(&c == cell); });
}

// Returns 0 both when entry 0 is selected and when nothing is, so callers cannot tell the two
// apart.
int32_t VerticalScrollMove::getCurSelectedIndex() {
    int32_t selected = -1;
    ForEachCellInDisplayOrder([&](ItemCell& c) {
        if (selected < 0 && c.selected()) selected = c.index();
    });
    return std::max(selected, 0);
}

void VerticalScrollMove::Refresh() {
    for (int32_t i = 0; i < loopPrefabList.maxCount; ++i) {
        Row& row = loopPrefabList.GetRow(i);
        // With upIndex 3 and 2 columns, display row 1, column 1 redraws entry (3 + 1) * 2 + 1 = 9.
        for (size_t j = 0; j < row.size(); ++j)
            row[j]->updateItem((upIndex + i) * colCount + static_cast<int32_t>(j));
    }
}

void VerticalScrollMove::ScrollToTop(bool /*animated*/) {
    SetContentPosition(0);
}

void VerticalScrollMove::ScrollToBottom(bool /*animated*/) {
    SetContentPosition(GetGridHeight() - scrollRectHeight);
}

void VerticalScrollMove::MakeItemScrollToCenter(int32_t index, bool /*animated*/) {
    // A single column leaves one row above the target: index 5 with rows of 100 gives y = 400, so
    // entry 4 is at the top. With 3 columns, index 7 lies in row 2, which itself goes to the top
    // at y = 200.
    const float rowsAbove =
        colCount > 1 ? static_cast<float>(index / colCount) : static_cast<float>(index - 1);
    float y = itemHeight * rowsAbove;
    y = std::min(y, GetGridHeight() - scrollRectHeight);
    // Applied after the upper limit so that content shorter than the viewport, whose limit is
    // negative, ends at 0; index 0 in a single column also gets here with -itemHeight.
    SetContentPosition(std::max(y, 0.0f));
}

void VerticalScrollMove::MakeItemScrollToCenter(ItemCell* cell, bool /*animated*/) {
    if (!cell || !cell->transform()) return;
    const float cellY = cell->rectTransform() ? cell->rectTransform()->anchoredPosition.y
                                              : cell->transform()->localPosition().y;
    float y = scrollRectHeight / 2 - cellY;
    y = std::min(y, GetGridHeight() - scrollRectHeight);
    SetContentPosition(std::max(y, 0.0f));
}

void VerticalScrollMove::OnSwitchLanguage(int32_t /*key*/, const QEventSystem::Args& /*args*/) {
    ForEachCell([](ItemCell& cell) { cell.OnLocalize(); });
}
