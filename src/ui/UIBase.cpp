/*
 * Takes a page from binding through showing to closing. Init must come first: it binds the root,
 * hides the view and lets the subclass register; Awake waits for the first ShowMe. A show then
 * runs on two tracks: the scale tweens end in OnOpened or OnClosed, while the view's own
 * notifications end in OnUIViewOpened or OnUIViewClosed. m_customReadyEvent selects which track
 * sends the UIViewOpened and UIViewClosed events. The first refresh comes a frame after the show,
 * and SetOrder places the page above the others in its band.
 */
#include "ui/UIBase.h"

#include <exception>
#include <utility>

#include "core/GameTool.h"
#include "core/QEventSystem.h"
#include "core/SoundMgr.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "services/CrashlyticsMgr.h"
#include "ui/ButtonCtrl.h"
#include "ui/EventTriggerListener.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"

namespace {

const engine::Vector3 kOffScreen{50000, 0, 0};
// The pop overshoots by 15% in width and height; depth stays at 1.
const engine::Vector3 kPopPeak{1.15f, 1.15f, 1};

}  // namespace

UIBase::UIBase(std::string_view pageName) : m_pageName(pageName) {}

UIBase::~UIBase() = default;

void UIBase::Init(engine::GameObject& object) {
    gameObject = &object;
    transform = object.rectTransform();
    engine::UIView* view = object.GetComponent<engine::UIView>();
    // A template without a view gets one here, so the rest of Init can rely on it.
    if (!view) view = &object.AddComponent<engine::UIView>();
    m_uiView = view;
    view->viewCategory = std::string(engine::ToString(m_pageType));
    view->viewName = m_pageName;
    // Hidden before the notifications are heard: a page that was never shown does not report a close.
    view->Hide(true);
    view->onShowFinished.AddListener([this] { OnUIViewOpened(); });
    view->onHideFinished.AddListener([this] { OnUIViewClosed(); });
    SetParent();
    engine::Scheduler::Get().EveryFrame(
        [this] {
            // Update runs only while the page is open, its view is visible and Awake has
            // completed; the timer itself ticks from Init on.
            if (IsActive() && m_initFinish) Update();
        },
        {.owner = gameObject});
    // Both hooks run at load time, before Awake. Components come first, so that event handlers
    // registered next can count on the widgets.
    RegisterComponents();
    RegisterEvents();
}

void UIBase::Awake() {
    AttachTouchRelay();
    UpdateIphoneXAdjust();
    // An override of Awake has to reach this line through the base version. Otherwise the flag
    // stays false, Update is not called, and every ShowMe runs Awake again.
    m_initFinish = true;
}

void UIBase::Refresh() {
    SetOrder();
}

void UIBase::Show(engine::Value pageData, ShowCallback callback) {
    // Stored before anything else, so that Refresh and the callback see the new argument.
    m_pageData = std::move(pageData);
    // An open page is refreshed on the spot, without animation, and its callback runs after the
    // refresh. A page that is closing has isOpen cleared, so it takes the full ShowMe path again.
    if (IsActive()) {
        Refresh();
        if (callback) callback(this);
    } else {
        ShowMe(std::move(callback));
    }
    // Set last, so IsActive is still false while ShowMe and its callback run for a page that was
    // closed.
    isOpen = true;
}

void UIBase::ShowMe(ShowCallback callback) {
    if (!m_initFinish) Awake();
    // Raised before the view is shown: a view that finishes at once calls OnUIViewOpened, which
    // reads this flag to decide whether to hold the event back.
    m_firstRefreshPending = true;
    engine::Scheduler::Get().NextFrame(
        [this] {
            m_firstRefreshPending = false;
            Refresh();
            // Reads and clears the flag in one step, so the event held back by OnUIViewOpened goes
            // out once, after the content is refreshed.
            if (std::exchange(m_readyAfterRefresh, false))
                QEventSystem::SendEvent(UIEvent::UIViewOpened, {engine::Value(m_pageName)});
        },
        {.owner = gameObject});
    if (m_uiView) m_uiView->Show();
    ShowDoTween();
    // Runs before the first refresh, which is due only on the next frame.
    if (callback) callback(this);
}

void UIBase::ShowDoTween() {
    // Without the scale animation the page counts as opened immediately, still ahead of its first
    // refresh.
    if (!m_bgScaleInOut) {
        OnOpened();
        return;
    }
    // Second leg, from the peak back to normal size. Only at its end is the page reported open and
    // the close button popped in.
    auto grow = [this] {
        engine::tweens::Value(kPopPeak, engine::Vector3{1, 1, 1}, 0.16f,
                              [this](const engine::Vector3& s) { SetRootScale(s); })
            .SetEase(engine::Ease::InOutSine)
            .SetLink(gameObject)
            .OnComplete([this] {
                CrashlyticsMgr::Reported([this] {
                    OnOpened();
                    ShowCloseBtnDoTween(true);
                });
            });
    };
    // First leg, from nothing to the peak. The legs take 0.12 s and 0.16 s, so OnOpened comes
    // about 0.28 s after the show.
    engine::tweens::Value(engine::Vector3{0, 0, 0}, kPopPeak, 0.12f,
                          [this](const engine::Vector3& s) { SetRootScale(s); })
        .SetEase(engine::Ease::InOutSine)
        .SetLink(gameObject)
        .OnComplete(grow);
    // Parked off screen until the view reports that it is shown; OnUIViewOpened then moves it back
    // at the end of that frame.
    SetUIViewOfScreen();
    // The close button stays at zero until ShowCloseBtnDoTween brings it in after the second leg.
    if (engine::Transform* close = FindChild(kCloseButtonPath); close && close != transform.Get())
        close->SetLocalScale({0, 0, 0});
}

void UIBase::HideDoTween(CloseCallback callback) {
    // The caller's callback runs before OnClosed, so it comes ahead of the ClosePage event.
    auto finish = [this, callback = std::move(callback)] {
        CrashlyticsMgr::Reported([&] {
            if (callback) callback();
            OnClosed();
        });
    };
    if (m_bgScaleInOut) {
        auto shrink = [this, finish] {
            engine::tweens::Value(kPopPeak, engine::Vector3{0, 0, 1}, 0.17f,
                                  [this](const engine::Vector3& s) { SetRootScale(s); })
                .SetEase(engine::Ease::InOutSine)
                .SetLink(gameObject)
                .OnComplete(finish);
        };
        // The mirror of the opening: 0.08 s up to the peak, then 0.17 s down to zero width and
        // height, so `finish` runs after about 0.25 s.
        engine::tweens::Value(engine::Vector3{1, 1, 1}, kPopPeak, 0.08f,
                              [this](const engine::Vector3& s) { SetRootScale(s); })
            .SetEase(engine::Ease::InSine)
            .SetLink(gameObject)
            .OnComplete(shrink);
    } else {
        finish();
    }
    HideCloseBtnDoTween(true);
    // For a scaled page this happens while the shrink is still running, so IsActive turns false
    // and Update stops at once. For an unscaled page `finish` has already run by now.
    isOpen = false;
}

void UIBase::OnOpened() {
    if (m_attachResGroup) UIManager::GetInstance().AttachTopResGroup(m_pageName);
    QEventSystem::SendEvent(UIEvent::OpenPage, {engine::Value(m_pageName)});
    // OpenPage goes out for every page; the ready event is left to OnUIViewOpened when the page
    // asks for a custom one.
    if (!m_customReadyEvent) QEventSystem::SendEvent(UIEvent::UIViewOpened, {engine::Value(m_pageName)});
}

void UIBase::OnClosed() {
    if (m_attachResGroup) UIManager::GetInstance().DetachTopResGrop(m_pageName);
    // Carries the argument of the latest show along with the name, so listeners can tell what the
    // page was opened with.
    QEventSystem::SendEvent(UIEvent::ClosePage, {engine::Value(m_pageName), m_pageData});
    if (!m_customReadyEvent) QEventSystem::SendEvent(UIEvent::UIViewClosed, {engine::Value(m_pageName)});
}

void UIBase::OnUIViewOpened() {
    // Only scaled pages were moved off screen by ShowDoTween, so only they need moving back.
    if (m_bgScaleInOut)
        engine::Scheduler::Get().EndOfFrame([this] { RestoreUIViewPosition(); }, {.owner = gameObject});
    if (!m_customReadyEvent) return;
    // A view shown at once is ready only with its content, after the first refresh.
    if (m_firstRefreshPending)
        m_readyAfterRefresh = true;
    else
        QEventSystem::SendEvent(UIEvent::UIViewOpened, {engine::Value(m_pageName)});
}

void UIBase::OnUIViewClosed() {
    if (m_customReadyEvent) QEventSystem::SendEvent(UIEvent::UIViewClosed, {engine::Value(m_pageName)});
}

void UIBase::OnTouchCloseMe() {
    CloseMe(nullptr);
}

void UIBase::OnTouchDown(engine::GameObject*) {}

void UIBase::OnTouchUp(engine::GameObject* object) {
    // Only a release on the root itself closes the page, not one on a child. The null check keeps
    // a missing object from matching a root that is gone.
    if (m_autoTouchClose && object && object == gameObject.Get()) OnTouchCloseMe();
}

void UIBase::OnLongTouch(engine::GameObject*) {}
void UIBase::OnBeginDrag(engine::PointerEventData&) {}
void UIBase::OnDrag(engine::PointerEventData&) {}
void UIBase::OnEndDrag(engine::PointerEventData&) {}

void UIBase::Hide() {
    // Hides the view alone: isOpen stays as it is, and neither the shrink nor OnClosed runs from
    // here.
    if (m_uiView) m_uiView->Hide();
}

engine::Transform* UIBase::GetGuideWidget(GuideType, int32_t) {
    return nullptr;
}

void UIBase::SetOrder() {
    const UIBase* top = UIManager::GetInstance().GetMaxSortingOrder(m_pageType, this);
    int32_t order = static_cast<int32_t>(m_pageType);
    // The band's enum value is the starting order, kept when no page is on top or the top has
    // order 0. A page already on top keeps its order; otherwise it goes 4 above. Over another page
    // at 104 it gets 108, which leaves 106 for its dim layer, still above the page below.
    if (top && top->GetOrder() != 0)
        order = top->m_pageName == m_pageName ? top->GetOrder() : top->GetOrder() + 4;
    if (m_uiView) {
        engine::Canvas& canvas = m_uiView->canvas();
        canvas.overrideSorting = true;
        canvas.sortingOrder = order;
    }
    QEventSystem::SendEvent(UIEvent::UISetSortOrder, {engine::Value(m_pageName), engine::Value(order)});
}

void UIBase::SetParent() {
    if (transform) UIManager::GetInstance().PlaceInBand(*transform, m_pageType);
}

bool UIBase::IsActive() const {
    return m_uiView && m_uiView->IsVisible() && isOpen;
}

bool UIBase::IsPlayViewAni() const {
    return m_uiView && (m_uiView->IsShowing() || m_uiView->IsHiding());
}

void UIBase::CloseMe(CloseCallback callback) {
    // Closing goes through the manager by name; the page does not start its own shrink here.
    UIManager::GetInstance().ClosePage(m_pageName, std::move(callback));
}

void UIBase::HideBgLayer() {
    UIManager::GetInstance().HideBgLayer(*this, nullptr);
}

int32_t UIBase::GetSortingOrder() const {
    return m_uiView ? m_uiView->canvas().sortingOrder : 0;
}

int32_t UIBase::GetOrder() const {
    if (!m_uiView) return 0;
    // Looks the canvas up instead of asking the view for it, so a view without a canvas also gives
    // 0.
    const engine::Canvas* canvas = engine::Canvas::On(m_uiView->gameObject());
    return canvas ? canvas->sortingOrder : 0;
}

std::string UIBase::GetAssetPath() const {
    return std::string(PagePath::UiPage) + m_pageName;
}

engine::Button* UIBase::RegistBtnAndClick(std::string_view path, ClickHandler onClick, bool isScaleAnim,
                                          bool sync, bool enableSound) {
    return ButtonCtrl::RegistBtnAndClick(transform.Get(), path, std::move(onClick), this, isScaleAnim, sync,
                                         enableSound);
}

engine::Button* UIBase::RegistDozzyBtnAndClick(std::string_view path, ClickHandler onClick) {
    if (!transform) return nullptr;
    engine::Transform* child = FindChild(path);
    if (!child) {
        engine::log::Warning("{}", path);
        return nullptr;
    }
    auto* uiButton = child->gameObject().GetComponent<engine::UIButton>();
    // A child without a UIButton is neither bound nor recorded as a widget.
    if (!uiButton) return nullptr;
    AddToWidgetsDict(child);
    engine::Button& button = uiButton->button();
    // The name is copied at registration, so the handler keeps receiving it even if the object is
    // renamed later.
    button.onClick.AddListener([this, name = child->gameObject().name(), onClick = std::move(onClick)] {
        // The throttle is asked first, so a click that arrives during a show or hide animation
        // still passes through TryClick before being dropped.
        if (!ButtonCtrl::GetInstance().TryClick() || IsPlayViewAni()) return;
        if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound(SoundName::button, false);
        if (onClick) onClick(name);
    });
    return &button;
}

void UIBase::AddToWidgetsDict(engine::Transform* widget) {
    if (!widget) return;
    m_widgetsDict.Add(widget->gameObject().name(), engine::Ref<engine::Transform>(widget));
}

engine::Transform* UIBase::GetWidget(std::string_view name) const {
    if (name.empty()) return nullptr;
    const auto* found = m_widgetsDict.Find(std::string(name));
    return found ? found->Get() : nullptr;
}

void UIBase::ShowCloseBtnDoTween(bool isTween) {
    engine::Transform* close = FindChild(kCloseButtonPath);
    // Guards against scaling the page root in place of a button.
    if (!close || close == transform.Get()) return;
    if (!isTween) {
        close->SetLocalScale({1, 1, 1});
        return;
    }
    Game::GameTool::PlayScaleAnimale(close->gameObject(), 1.2f, 0.2f, 0.1f, nullptr, engine::Ease::InOutSine,
                                     engine::Ease::InOutSine);
}

void UIBase::HideCloseBtnDoTween(bool isTween) {
    engine::Transform* close = FindChild(kCloseButtonPath);
    if (!close || close == transform.Get()) return;
    if (!isTween) {
        close->SetLocalScale({0, 0, 0});
        return;
    }
    Game::GameTool::PlayScaleAnimale(close->gameObject(), 0.0f, 0.15f, 0.15f, nullptr,
                                     engine::Ease::InOutSine, engine::Ease::InOutSine);
}

void UIBase::SetUIViewOfScreen() {
    if (transform) transform->SetLocalPosition(kOffScreen);
}

void UIBase::RestoreUIViewPosition() {
    if (transform) transform->SetLocalPosition({0, 0, 0});
}

engine::Transform* UIBase::FindChild(std::string_view path) const {
    if (!transform) return nullptr;
    if (path.empty()) return transform.Get();
    return transform->Find(path);
}

void UIBase::SetRootScale(const engine::Vector3& scale) {
    if (transform) transform->SetLocalScale(scale);
}

// Forwards touches on the root to the virtual handlers, so overrides in a page class receive them.
// Called from Awake, so the relay is attached at the first show. The handlers are assigned, not
// added, so a repeated call replaces them.
void UIBase::AttachTouchRelay() {
    if (!gameObject) return;
    EventTriggerListener& relay = EventTriggerListener::Get(*gameObject);
    relay.onDown = [this](engine::GameObject* o) { OnTouchDown(o); };
    relay.onUp = [this](engine::GameObject* o) { OnTouchUp(o); };
    relay.onLongTouch = [this](engine::GameObject* o) { OnLongTouch(o); };
    relay.onBeginDrag = [this](engine::PointerEventData& d) { OnBeginDrag(d); };
    relay.onDrag = [this](engine::PointerEventData& d) { OnDrag(d); };
    relay.onEndDrag = [this](engine::PointerEventData& d) { OnEndDrag(d); };
}
