#pragma once
// A page: one instance per page class for the life of the process, bound to one instance of the
// template "UIPage/<class name>". The page manager creates, shows and closes pages; this class
// fixes the lifecycle a page goes through (see the virtual operations below, in the order the
// framework calls them) and the pop-in / pop-out animations.
//
// A page class:
//   class UIHelp final : public UIBase {
//     public:
//       static constexpr std::string_view kClassName = "UIHelp";
//       UIHelp() : UIBase(kClassName) { m_bgScaleInOut = false; m_customReadyEvent = true; }
//       void RegisterComponents() override { RegistBtnAndClick("btn_close", [this](auto&) { CloseMe(); }); }
//   };
// and is listed in ui/UIPages.cpp so that the manager can create it by name.
//
// States: loading (no root yet) → hidden (Init done) → opening (show asked, view showing) → open
// (view visible, IsActive) → closing (isOpen cleared, shrink running) → hidden. Timers and streams
// a page starts are bound to its root object (TimerOptions{.owner = gameObject}).

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIView.h"
#include "tutorial/GuideType.h"
#include "ui/PageType.h"

namespace engine {
class Button;
}

class UIBase {
  public:
    using ShowCallback = std::function<void(UIBase*)>;
    using CloseCallback = std::function<void()>;
    using ClickHandler = std::function<void(const std::string& buttonName)>;

    // The root child of a page's close button; the pop animations look for it there.
    static constexpr std::string_view kCloseButtonPath = "bgImage/btn_close";

    explicit UIBase(std::string_view pageName);
    virtual ~UIBase();
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;

    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::RectTransform> transform;
    engine::Ref<engine::UIView> m_uiView;
    std::string m_pageName;
    engine::Value m_pageData;  // the argument of the latest show request
    bool m_bgShadeInOut = true;
    bool m_bgScaleInOut = true;
    bool m_attachResGroup = false;
    bool m_autoTouchClose = true;
    bool m_customReadyEvent = false;
    PageType m_pageType = PageType::Normal;
    engine::Dictionary<std::string, engine::Ref<engine::Transform>> m_widgetsDict;
    bool m_initFinish = false;
    bool isOpen = false;
    // The first refresh of a show is still to come; the view's ready waits for it.
    bool m_firstRefreshPending = false;
    bool m_readyAfterRefresh = false;

    // Virtual operations, in the order of their slots.
    virtual void Awake();
    virtual void Refresh();
    virtual void UpdateIphoneXAdjust() {}
    virtual void RegisterComponents() {}
    virtual void RegisterEvents() {}
    virtual void OnOpened();
    virtual void OnClosed();
    virtual void OnUIViewOpened();
    virtual void OnUIViewClosed();
    virtual void OnLocalize() {}
    virtual void OnTouchCloseMe();
    virtual void OnTouchDown(engine::GameObject* object);
    virtual void OnTouchUp(engine::GameObject* object);
    virtual void OnLongTouch(engine::GameObject* object);
    virtual void OnBeginDrag(engine::PointerEventData& eventData);
    virtual void OnDrag(engine::PointerEventData& eventData);
    virtual void OnEndDrag(engine::PointerEventData& eventData);
    virtual void Update() {}
    virtual void LateUpdate() {}  // never called by the framework
    virtual void Hide();
    virtual engine::Transform* GetGuideWidget(GuideType guideType, int32_t step);
    virtual void SetOrder();
    virtual void SetParent();

    // Binds the page to its freshly loaded template instance; once, by the page manager.
    void Init(engine::GameObject& object);
    void Show(engine::Value pageData, ShowCallback callback);
    void ShowMe(ShowCallback callback);
    void ShowDoTween();
    void HideDoTween(CloseCallback callback);

    // The view is fully shown and a show was asked since the last close.
    bool IsActive() const;
    // The view is showing or hiding.
    bool IsPlayViewAni() const;
    void CloseMe(CloseCallback callback = nullptr);
    void HideBgLayer();
    bool IsBgShadeInOut() const { return m_bgShadeInOut; }
    void EnableBgShadeInOut(bool enable) { m_bgShadeInOut = enable; }
    bool IsAttachTopResGroup() const { return m_attachResGroup; }
    int32_t GetSortingOrder() const;
    // As GetSortingOrder, or 0 without a view.
    int32_t GetOrder() const;
    const std::string& GetPageName() const { return m_pageName; }
    PageType GetPageType() const { return m_pageType; }
    std::string GetAssetPath() const;

    // The button at the child path (the root itself for an empty path), bound through
    // ButtonCtrl::RegistBtnAndClick with this page as owner; none when it cannot be bound.
    engine::Button* RegistBtnAndClick(std::string_view path, ClickHandler onClick, bool isScaleAnim = true,
                                      bool sync = false, bool enableSound = true);
    // A button of the view kit at the child path: throttled, with the click sound, nothing more.
    engine::Button* RegistDozzyBtnAndClick(std::string_view path, ClickHandler onClick);

    // The T component of the child at `path` below the root (none when the child or the component
    // is missing); the child is recorded as a widget either way.
    template <class T>
    T* RegistCompent(std::string_view path) {
        engine::Transform* child = FindChild(path);
        if (!child) return nullptr;
        AddToWidgetsDict(child);
        return child->gameObject().GetComponent<T>();
    }
    // Adds a new T to the child at `path` and records the child; none when the child is missing.
    template <class T>
    T* AddCompentInChildren(std::string_view path) {
        engine::Transform* child = FindChild(path);
        if (!child) return nullptr;
        AddToWidgetsDict(child);
        return &child->gameObject().AddComponent<T>();
    }
    // Records a widget under its object name; the first one recorded under a name stays.
    void AddToWidgetsDict(engine::Transform* widget);
    engine::Transform* GetWidget(std::string_view name) const;

    void ShowCloseBtnDoTween(bool isTween);
    void HideCloseBtnDoTween(bool isTween);
    void SetUIViewOfScreen();
    void RestoreUIViewPosition();

  protected:
    // The child at `path` below the root (the root for an empty path); none without a root.
    engine::Transform* FindChild(std::string_view path) const;

  private:
    void SetRootScale(const engine::Vector3& scale);
    void AttachTouchRelay();
};
