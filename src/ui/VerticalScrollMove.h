#pragma once
// A recycling vertical list: shows any number of entries in one or more columns while keeping only
// the rows of cells that fit in the viewport plus one. When the content scrolls past a row
// boundary, the row that left the viewport moves to the other end and is redrawn for its entry.
// Cells derive from ItemCell; the list creates them and destroys them in RemoveAllItems.
//
// Geometry (anchored positions inside the content, whose reference point is its top centre and
// whose y grows as the list scrolls towards its end): data row r stands at
// y = -itemHeight / 2 - itemHeight * r; with c > 1 columns, column j at
// x = (w / c) * j - (w / c) * (c - 1) / 2, w being the viewport's width.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/QEventSystem.h"
#include "engine/assets/Template.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ItemCell.h"

class VerticalScrollMove final : public engine::Component {
  public:
    using Row = std::vector<std::unique_ptr<ItemCell>>;
    using CellFactory = std::function<std::unique_ptr<ItemCell>()>;

    // The ring of cell rows. Row i from the top (display order) is allItemList[(i + curIndex) % maxCount].
    class LoopList {
      public:
        std::vector<Row> allItemList;
        int32_t maxCount = 0;
        int32_t curIndex = 0;

        void Init(std::vector<Row> rows);
        bool Empty() const { return allItemList.empty(); }
        // Row `displayIndex` counted from the top.
        Row& GetRow(int32_t displayIndex);
        Row& GetFirst() { return GetRow(0); }
        Row& GetLast() { return GetRow(maxCount - 1); }
        void RotateDown();
        void RotateUp();
        // Empties the ring and hands back its cells; the cells' objects stay.
        std::vector<std::unique_ptr<ItemCell>> Clear();
    };

    static void RegisterComponentType();
    std::string_view TypeName() const override { return "VerticalScrollMove"; }

    // Set by the template.
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> gridRect;
    engine::Ref<engine::RectTransform> cellTemplate;
    engine::Vector2 spacing{0, 0};
    int32_t colCount = 1;
    int32_t itemYCount = 10;

    // Computed.
    float itemHeight = 0;
    float itemWidth = 0;
    int32_t upIndex = 0;
    int32_t botomIndex = 0;
    int32_t oldMoveIndex = 0;
    float postionY = 0;
    float scrollRectWidth = 0;
    float scrollRectHeight = 0;
    LoopList loopPrefabList;
    bool isEditor = true;
    int32_t MaxCount = 0;

    // Fills the list with `count` entries drawn by cells of class T. Expects a new list or one
    // emptied by RemoveAllItems.
    template <class T>
    requires std::derived_from<T, ItemCell>
    void InitListData(int32_t count) {
        InitListData(count, [] { return std::make_unique<T>(); });
    }
    void InitListData(int32_t count, const CellFactory& makeCell);

    // Destroys every cell and resets the list to its unfilled geometry.
    void RemoveAllItems();
    // Cells whose data index is below the entry count are shown and redrawn; the others hidden.
    void UpdateAllShow();
    // Slides the rows from `index` on up by one row (an entry at `index` left the list).
    // Single-column lists only; expects an unscrolled ring.
    void UpdateMovePos(int32_t index);
    // The first cell, in storage order, that shows data index `index`; none when no cell does.
    ItemCell* GetItemByIndex(int32_t index);
    template <class T>
    T* GetItemByIndex(int32_t index) {
        return dynamic_cast<T*>(GetItemByIndex(index));
    }
    // The first cell of the ring's first row; none when the list is empty.
    ItemCell* GetFirstItem();
    int32_t GetCount() const { return loopPrefabList.maxCount; }
    void EnableScroll(bool enable);
    float GetGridHeight() const;
    void setSelect(ItemCell* cell);
    int32_t getCurSelectedIndex();
    void Refresh();
    void ScrollToTop(bool animated = false);
    void ScrollToBottom(bool animated = false);
    void MakeItemScrollToCenter(int32_t index, bool animated = false);
    void MakeItemScrollToCenter(ItemCell* cell, bool animated = false);
    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& args);

    // Listener of the scroll view's position changes.
    void OnScrollValueChanged(engine::Vector2 normalizedPosition);
    // Moves the row that left the viewport to the other end: down = towards the list's end.
    void UpdateListviewPos(bool down);

    void Start() override;
    void OnDestroy() override;

  private:
    void SetListCount(int32_t count);
    void TakeViewportSize();
    void HookScroll();
    void initScrollview(const CellFactory& makeCell);
    void InitPrefabList(int32_t rowCount, const CellFactory& makeCell);
    engine::GameObject& NewCellObject(const engine::Template& cell);
    engine::Vector2 CellPosition(int32_t row, int32_t column, bool columned) const;
    void PlaceCell(ItemCell& cell, int32_t row, int32_t column, bool columned) const;
    void SetContentHeight(float height);
    float ContentY() const;
    void SetContentPosition(float y);
    template <class F>
    void ForEachCell(F&& f);
    template <class F>
    void ForEachCellInDisplayOrder(F&& f);
    // Gives every cell of the ring and every retired cell BeforeDestory and frees them.
    void ReleaseCells();

    // Cells dropped from the ring when it was rebuilt without being emptied first. Their objects
    // may still carry handlers bound to them, so they live until the list is emptied.
    std::vector<std::unique_ptr<ItemCell>> retiredCells;
};
