#pragma once
// The page manager: creates each page class once, on its first show, from "UIPage/<class name>",
// keeps it for the life of the process and shows and closes pages by class name. Around the page
// lifecycle it adds the dim layer behind dimmed pages, the frozen-scene backdrop behind ordinary
// pages, the top resource bar of the pages that carry it, the interface lock and the relay of
// language switches. Its Init builds the interface root, which survives scene changes.
//
//   UIManager::GetInstance().ShowPage<UISettings>();
//   UIManager::GetInstance().ClosePage<UISettings>();

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "ui/PageType.h"
#include "ui/UIBase.h"
#include "ui/UIBgLayer.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine
class UIRoot;

// Who holds the interface lock: each holder takes and releases only its own, and the blocker
// shows while any holds it (a camera glide ending does not undo a tutorial's lock).
enum class UILockOwner : uint8_t { Page = 0, Camera = 1, Guide = 2 };

class UIManager : public Strake::Common::Singleton<UIManager> {
  public:
    using PageFactory = std::function<std::unique_ptr<UIBase>()>;

    void Init() override;
    ~UIManager() override;

    template <class T>
    void ShowPage(engine::Value pageData = {}, UIBase::ShowCallback callback = nullptr, bool async = true) {
        RegisterPageClass(std::string(T::kClassName), [] { return std::make_unique<T>(); });
        ShowPage(std::string(T::kClassName), std::move(pageData), std::move(callback), async);
    }
    void ShowPage(const std::string& pageName, engine::Value pageData = {},
                  UIBase::ShowCallback callback = nullptr, bool async = true);
    // The show of a page that exists, kept for later while its template is still loading. Every
    // page shown, by class or by name, leaves its crash breadcrumb here, just before it shows.
    void ShowPage(UIBase* page, UIBase::ShowCallback callback, engine::Value pageData);
    // Whether ShowPage can show the page: it exists or its class is registered.
    bool CanShowPage(std::string_view pageName) const;
    void AddPage(const std::string& pageName, std::unique_ptr<UIBase> page);

    template <class T>
    void ClosePage() {
        ClosePage(std::string(T::kClassName), nullptr);
    }
    // Nothing for a page that is not registered or not active (the callback does not run).
    void ClosePage(const std::string& pageName, UIBase::CloseCallback callback);

    template <class T>
    T* GetPage() const {
        return dynamic_cast<T*>(GetPage(T::kClassName));
    }
    UIBase* GetPage(std::string_view pageName) const;

    template <class T>
    bool IsActive() const {
        return IsActive(T::kClassName);
    }
    bool IsActive(std::string_view pageName) const;
    bool IsAnyPageActive(PageType type) const;
    bool IsHavePageTypeActive(const UIBase& page) const;
    // The active page of the band with the highest order, `page` left out; none without one.
    UIBase* GetMaxSortingOrder(PageType type, const UIBase* page) const;
    int32_t GetShowPageMaxOrder(PageType type) const;

    // The back button. It closes the top page the player opened (the open page of the normal and
    // pop-up bands with the highest order, the loading page left out) as touching its backdrop
    // does. With none open it asks to quit: a first press shows "press again to exit", a second
    // one within kQuitAskSeconds quits through the application's quit path. While the interface
    // is locked it does nothing.
    static constexpr double kQuitAskSeconds = 2.5;  // about as long as the toast shows
    static constexpr const char* kQuitAskKey = "kq_tip15";
    void OnBackButton();
    // The top open page of the Normal and PopUp bands, by band then order; the back button closes
    // it when it closes on a touch. None without one.
    UIBase* GetBackPage() const;

    void GuideCloseOtherPages();
    void ClosePages();
    void DeletePage(const std::string& pageName);

    void ShowBgLayer(UIBase& page, std::function<void(UIBgLayer*)> callback);
    void GetOneBgLayer(UIBase& page, std::function<void(UIBgLayer*)> callback);
    void HideBgLayer(UIBase& page, std::function<void()> callback);

    void AttachTopResGroup(const std::string& pageName);
    void DetachTopResGrop(const std::string& pageName);

    engine::Transform* GetWidget(std::string_view pageName, std::string_view widgetName) const;

    void LockUI(bool locking, UILockOwner owner = UILockOwner::Page);
    bool IsLocking() const;
    bool IsLocking(UILockOwner owner) const;
    // The first touch is over an interface object.
    bool IsTouchedUI() const;

    engine::Camera* GetCamera() const;
    engine::Vector2 GetUISize() const;
    UIRoot* GetUiRoot() const;
    engine::Canvas* GetCanvas() const;
    // The band canvas object of the root; none without a root or for Null.
    engine::Transform* GetBandCanvas(PageType type) const;
    // Parents a page root (or a dim layer) under its band's canvas, stretched over it; Null is
    // placed under Fixed, with an error.
    void PlaceInBand(engine::RectTransform& root, PageType type) const;
    static void SetLayerUI(engine::Transform& transform);

    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& args);
    void OnUISetSortOrder(int32_t key, const QEventSystem::Args& args);

    // Page classes the manager can create by name.
    void RegisterPageClass(const std::string& pageName, PageFactory factory);
    // The names of the page classes it can create, in registration order.
    std::vector<std::string> PageClassNames() const { return factories_.Keys(); }
    // Every page created so far, in creation order.
    std::vector<UIBase*> AllPages() const;

  private:
    void BuildRoot();
    void Bind(UIBase& page, engine::GameObject* instance);
    void RecordOpenedPage(const std::string& pageName);
    std::vector<UIBase*> ActivePages() const;

    engine::Dictionary<std::string, std::unique_ptr<UIBase>> m_allPages;
    engine::Dictionary<PageType, engine::Dictionary<std::string, UIBase*>> m_pageTypePages;
    engine::Dictionary<std::string, std::unique_ptr<UIBgLayer>> m_bgLayers;
    engine::Ref<UIRoot> m_uIRoot;
    engine::Ref<engine::Canvas> m_uiCanvas;
    engine::Ref<engine::RectTransform> uiRootRectTransform;
    engine::Dictionary<std::string, PageFactory> factories_;
    struct PendingShow {
        engine::Value pageData;
        UIBase::ShowCallback callback;
    };
    // Show requests that came while a page's template was loading, in order.
    engine::Dictionary<std::string, std::vector<PendingShow>> pendingShows_;
    // Pages taken out of the registry by DeletePage; their objects still refer to them.
    std::vector<std::unique_ptr<UIBase>> deletedPages_;
    std::optional<double> quitAskedAt_;  // real time of the back press that asked to quit
    uint8_t lockOwners_ = 0;             // one bit per UILockOwner
};
