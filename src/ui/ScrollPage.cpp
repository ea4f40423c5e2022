/*
 * Turns a horizontal scroll rect into pages that it snaps to. UpdatePagesPercent spreads the
 * active pages evenly over the scroll range, ChangePage picks one of those positions as the
 * target, and Update moves the rect there whenever no drag is in progress. Awake has to find the
 * rect before Start can lay out the pages.
 */
#include "ui/ScrollPage.h"

#include <algorithm>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/LayoutElement.h"

void ScrollPage::RegisterComponentType() {
    engine::ComponentTypes::Register<ScrollPage>("ScrollPage", [](auto& f) {
        f.Add("SmoothSpeed", &ScrollPage::SmoothSpeed)
            .Add("Width", &ScrollPage::Width)
            .Add("Height", &ScrollPage::Height)
            .Add("Sensitivity", &ScrollPage::Sensitivity);
    });
}

void ScrollPage::Awake() {
    rect = gameObject().GetComponent<engine::ScrollRect>();
}

void ScrollPage::Start() {
    startime = static_cast<float>(engine::Time::GameTime());
    InitLayout();
    UpdatePagesPercent();
    SetHorizontal(0);
}

// PageCount includes inactive children, unlike the count in UpdatePagesPercent. Only active pages
// without a LayoutElement are given the configured size, so a page that brings its own keeps it.
void ScrollPage::InitLayout() {
    if (!rect || !rect->content) return;
    const engine::Transform& content = *rect->content;
    PageCount = content.childCount();
    for (engine::Transform* child : content.children()) {
        engine::GameObject& page = child->gameObject();
        if (!page.activeSelf() || page.GetComponent<engine::LayoutElement>()) continue;
        auto& layout = page.AddComponent<engine::LayoutElement>();
        layout.SetPreferredWidth(static_cast<float>(Width));
        layout.SetPreferredHeight(static_cast<float>(Height));
    }
}

void ScrollPage::UpdatePagesPercent() {
    if (!rect || !rect->content) return;
    const auto& children = rect->content->children();
    const auto n = static_cast<int32_t>(std::count_if(
        children.begin(), children.end(), [](engine::Transform* c) { return c->gameObject().activeSelf(); }));
    if (n == PageTotal()) return;
    if (n > 0) {
        _pagesPercent.assign(static_cast<size_t>(n), 0.0f);
        // Three pages get positions 0, 0.5 and 1. A single page stays at 0, since n - 1 would make
        // the divisor zero.
        for (int32_t i = 0; i < n && n > 1; ++i)
            _pagesPercent[static_cast<size_t>(i)] = static_cast<float>(i) / static_cast<float>(n - 1);
    }
    // A changed page count ends with an artificial drag end, which also selects the first page
    // when none is current.
    engine::PointerEventData none;
    OnEndDrag(none);
}

void ScrollPage::Update() {
    if (static_cast<float>(engine::Time::GameTime()) - startime < delay) return;
    UpdatePagesPercent();
    if (isDrag || _pagesPercent.empty()) return;
    if (_enableAction) {
        // Moves a fraction of the remaining distance, so the motion slows near the target. The
        // clamp to 1 keeps a long frame from overshooting.
        const float t = std::clamp(engine::Time::DeltaTime() * SmoothSpeed, 0.0f, 1.0f);
        const float current = Horizontal();
        SetHorizontal(current + (targethorizontal - current) * t);
    } else {
        SetHorizontal(targethorizontal);
    }
}

void ScrollPage::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    _starDragPosX = Horizontal();
    isDrag = true;
}

void ScrollPage::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    isDrag = false;
    const float delta = Horizontal() - _starDragPosX;
    // With Sensitivity 5 and PageCount 4 the threshold is 1 / 20 = 0.05: a drag from 0.30 to 0.37
    // steps one page on, while one to 0.33 slides back. A drag moves by one page at most.
    const float threshold =
        PageCount > 0 && Sensitivity > 0 ? 1.0f / static_cast<float>(Sensitivity * PageCount) : 0.0f;
    int32_t step = 0;
    if (delta > threshold)
        step = 1;
    else if (delta < -threshold)
        step = -1;
    ChangePage(CurrentPageIndex + step, true);
    // With index -1 and no step, the call above returns early because the page equals the index,
    // so page 0 is chosen here.
    if (CurrentPageIndex == -1) ChangePage(0, true);
}

void ScrollPage::ChangePage(int32_t page, bool animated) {
    // Set before the early return, so a drag too short to change the page still glides back to the
    // old target.
    _enableAction = animated;
    // The empty test must stay ahead of the clamp, whose upper bound would otherwise be -1, below
    // its lower bound.
    if (page == CurrentPageIndex || _pagesPercent.empty()) return;
    page = std::clamp(page, 0, PageTotal() - 1);
    CurrentPageIndex = page;
    isDrag = false;
    targethorizontal = _pagesPercent[static_cast<size_t>(page)];
    // Runs after the index and target are set, so a listener sees the new page.
    if (PageChangeAction) PageChangeAction();
}

void ScrollPage::NextPage(bool animated) {
    if (HaveNextPage()) ChangePage(CurrentPageIndex + 1, animated);
}

// Goes to the previous page; FinalPage is the one that goes to the end.
void ScrollPage::LastPage(bool animated) {
    if (CurrentPageIndex > 0) ChangePage(CurrentPageIndex - 1, animated);
}

void ScrollPage::FinalPage(bool animated) {
    ChangePage(PageTotal() - 1, animated);
}

bool ScrollPage::HaveNextPage() const {
    return CurrentPageIndex < PageTotal() - 1;
}

bool ScrollPage::HaveLastPage() const {
    return CurrentPageIndex > 0;
}

float ScrollPage::Horizontal() const {
    return rect ? rect->horizontalNormalizedPosition() : 0.0f;
}

void ScrollPage::SetHorizontal(float value) {
    if (rect) rect->SetHorizontalNormalizedPosition(value);
}
