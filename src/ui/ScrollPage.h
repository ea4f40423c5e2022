#pragma once
// A horizontal pager on a scroll view: the content's children are the pages. After a drag it eases
// to the nearest page in the drag's direction; its owner can switch pages.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

class ScrollPage final : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IEndDragHandler {
  public:
    static void RegisterComponentType();
    std::string_view TypeName() const override { return "ScrollPage"; }

    engine::Ref<engine::ScrollRect> rect;
    std::vector<float> _pagesPercent;
    int32_t CurrentPageIndex = -1;
    float SmoothSpeed = 4;
    int32_t Width = 300;
    int32_t Height = 300;
    int32_t Sensitivity = 4;
    int32_t PageCount = 0;
    std::function<void()> PageChangeAction;
    float targethorizontal = 0;
    float startime = 0;
    float delay = 0.1f;
    bool isDrag = false;
    bool _enableAction = true;
    float _starDragPosX = 0;

    void ChangePage(int32_t page, bool animated = true);
    void NextPage(bool animated = true);
    void LastPage(bool animated = true);
    void FinalPage(bool animated = true);
    bool HaveNextPage() const;
    bool HaveLastPage() const;
    // True holds the pager where it is; false lets it move to its target again.
    void EnableDrag(bool drag) { isDrag = drag; }

    void InitLayout();
    void UpdatePagesPercent();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    int32_t PageTotal() const { return static_cast<int32_t>(_pagesPercent.size()); }
    float Horizontal() const;
    void SetHorizontal(float value);
};
