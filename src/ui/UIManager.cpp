/*
 * Carries a page request from name to screen: a factory makes the page object, its template is
 * loaded and bound, and requests queued meanwhile are replayed in order. m_allPages owns the pages
 * and m_pageTypePages holds plain pointers to them grouped by band, so the two change together.
 * Dim layers are kept apart, under the name of their page. Init comes before any show, since band
 * lookup, the lock and the size query all go through the root it builds. Walks that close or
 * relocalize pages run over a copied list.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/ResourceMgr.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "services/CrashlyticsMgr.h"
#include "ui/PromptText.h"
#include "ui/UICameraRenderTexture.h"
#include "ui/UIEvent.h"
#include "ui/UIMoneyGroup.h"
#include "ui/UIPages.h"
#include "ui/UIRoot.h"

namespace {
constexpr std::string_view kLoadingPage = "UILoading";
}

void UIManager::Init() {
    BuildRoot();
    RegisterPageClasses(*this);
    QEventSystem::RegisterEvent(GameEvent::SwitchLanguage, this, &UIManager::OnSwitchLanguage);
    QEventSystem::RegisterEvent(UIEvent::UISetSortOrder, this, &UIManager::OnUISetSortOrder);
}

// The event system was given this pointer, so both handlers registered in Init are taken off
// before the object goes.
UIManager::~UIManager() {
    QEventSystem::UnRegisterEvent(GameEvent::SwitchLanguage, this, &UIManager::OnSwitchLanguage);
    QEventSystem::UnRegisterEvent(UIEvent::UISetSortOrder, this, &UIManager::OnUISetSortOrder);
}

void UIManager::BuildRoot() {
    if (m_uIRoot) return;
    UIRoot* root = ResourceMgr::GetInstance().LoadPrefabFromRes<UIRoot>(std::string(UIRoot::Path));
    if (!root) {
        engine::log::Error("UIManager: the interface root \"{}\" could not be loaded", UIRoot::Path);
        return;
    }
    engine::Transform& rootTransform = root->transform();
    // The pool lives among the persistent objects; so do the root and every page under it.
    rootTransform.SetParent(nullptr, true);
    rootTransform.SetPosition({-9999, 0, 0});
    m_uIRoot = root;
    m_uiCanvas = root->gameObject().GetComponent<engine::Canvas>();
    uiRootRectTransform = root->gameObject().rectTransform();
    SetLayerUI(rootTransform);
    if (CSUtils::IsTabletDevice())
        if (auto* scaler = root->gameObject().GetComponent<engine::CanvasScaler>())
            scaler->matchWidthOrHeight = 1;
}

// The first factory for a name wins. The ShowPage template registers its class on each call, so a
// repeat has to be harmless.
void UIManager::RegisterPageClass(const std::string& pageName, PageFactory factory) {
    if (!factories_.ContainsKey(pageName)) factories_.Add(pageName, std::move(factory));
}

// A page already in the registry goes to the pointer overload, and async then has no effect.
// Otherwise the object is registered before its template is requested, so a second show during the
// load finds it and queues instead of building a twin.
void UIManager::ShowPage(const std::string& pageName, engine::Value pageData, UIBase::ShowCallback callback,
                         bool async) {
    if (UIBase* page = GetPage(pageName)) {
        ShowPage(page, std::move(callback), std::move(pageData));
        return;
    }
    const PageFactory* factory = factories_.Find(pageName);
    if (!factory) {
        engine::log::Error("UIManager: no page class named \"{}\"", pageName);
        return;
    }
    AddPage(pageName, (*factory)());
    UIBase* page = GetPage(pageName);
    if (!page) return;
    // The request waits with the page until its template is there.
    pendingShows_[pageName].push_back({std::move(pageData), std::move(callback)});
    const std::string path = page->GetAssetPath();
    if (!async) {
        Bind(*page, ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(path));
        return;
    }
    ResourceMgr::GetInstance().LoadPrefabFromResObservable<engine::GameObject>(
        path, [this, pageName](engine::GameObject* instance) {
            // Looked up again by name, because DeletePage may have taken the page out while its
            // template was loading; the instance is then not bound.
            if (UIBase* loaded = GetPage(pageName)) Bind(*loaded, instance);
        });
}

void UIManager::Bind(UIBase& page, engine::GameObject* instance) {
    if (!instance) {
        engine::log::Error("UIManager: the template \"{}\" could not be loaded", page.GetAssetPath());
        pendingShows_.Remove(page.m_pageName);
        return;
    }
    // The replay below relies on page.gameObject being set by now; while it is empty, the pointer
    // overload only queues the request again.
    page.Init(*instance);
    std::vector<PendingShow> pending;
    // The queue is moved out and its entry removed before the first show, so a callback that asks
    // for more shows cannot disturb the loop. Two requests made during the load give two shows.
    if (auto* queued = pendingShows_.Find(page.m_pageName)) pending = std::move(*queued);
    pendingShows_.Remove(page.m_pageName);
    for (PendingShow& show : pending)
        ShowPage(&page, std::move(show.callback), std::move(show.pageData));
    SetLayerUI(instance->transform());
}

void UIManager::ShowPage(UIBase* page, UIBase::ShowCallback callback, engine::Value pageData) {
    if (!page) return;
    if (!page->gameObject) {
        // Still loading: kept for when the template arrives (the request used to be dropped).
        pendingShows_[page->m_pageName].push_back({std::move(pageData), std::move(callback)});
        return;
    }
    RecordOpenedPage(page->m_pageName);
    page->Show(std::move(pageData), std::move(callback));
    if (page->m_bgShadeInOut) ShowBgLayer(*page, nullptr);
    // The backdrop comes with a Normal page other than the loading page, and is left alone when
    // already active. It takes the same path as other pages, so its first show loads its own
    // template.
    if (page->m_pageType == PageType::Normal && page->m_pageName != kLoadingPage &&
        !IsActive<UICameraRenderTexture>())
        ShowPage<UICameraRenderTexture>();
}

bool UIManager::CanShowPage(std::string_view pageName) const {
    return GetPage(pageName) || factories_.ContainsKey(std::string(pageName));
}

void UIManager::AddPage(const std::string& pageName, std::unique_ptr<UIBase> page) {
    if (!page) return;
    if (m_allPages.ContainsKey(pageName)) {
        engine::log::Error("{} 已存在", pageName);
        return;
    }
    UIBase* raw = page.get();
    m_allPages.Add(pageName, std::move(page));
    // The band is read once, here, so m_pageType has to be set before the page is added.
    // GetMaxSortingOrder searches this grouping, while IsAnyPageActive reads the type from the
    // page itself.
    m_pageTypePages[raw->m_pageType].Set(pageName, raw);
}

void UIManager::ClosePage(const std::string& pageName, UIBase::CloseCallback callback) {
    UIBase* page = GetPage(pageName);
    if (!page || !page->IsActive()) return;
    if (page->m_bgShadeInOut) HideBgLayer(*page, nullptr);
    // Hiding the page and running the callback are left to the function given to HideDoTween. The
    // plain pointer it captures survives a DeletePage, which moves the page to deletedPages_
    // rather than destroying it.
    page->HideDoTween([page, callback = std::move(callback)] {
        page->Hide();
        if (callback) callback();
    });
    if (page->m_pageType == PageType::Normal && !IsAnyPageActive(PageType::Normal) &&
        IsActive<UICameraRenderTexture>())
        ClosePage<UICameraRenderTexture>();
}

UIBase* UIManager::GetPage(std::string_view pageName) const {
    if (pageName.empty()) return nullptr;
    const auto* found = m_allPages.Find(std::string(pageName));
    return found ? found->get() : nullptr;
}

bool UIManager::IsActive(std::string_view pageName) const {
    const UIBase* page = GetPage(pageName);
    return page && page->IsActive();
}

bool UIManager::IsAnyPageActive(PageType type) const {
    for (const auto& [name, page] : m_allPages)
        if (page->m_pageType == type && page->IsActive()) return true;
    return false;
}

bool UIManager::IsHavePageTypeActive(const UIBase& page) const {
    for (const auto& [name, other] : m_allPages)
        if (other.get() != &page && other->m_pageType == page.m_pageType && other->IsActive()) return true;
    return false;
}

// On equal orders the first page met is kept, because the comparison is strict. With active orders
// 10, 30 and 20 the result is the page at 30; passing that page as `page` gives the one at 20.
UIBase* UIManager::GetMaxSortingOrder(PageType type, const UIBase* page) const {
    const auto* band = m_pageTypePages.Find(type);
    if (!band) return nullptr;
    UIBase* best = nullptr;
    for (const auto& [name, other] : *band) {
        if (other == page || !other->IsActive()) continue;
        if (!best || other->GetSortingOrder() > best->GetSortingOrder()) best = other;
    }
    return best;
}

int32_t UIManager::GetShowPageMaxOrder(PageType type) const {
    const UIBase* top = GetMaxSortingOrder(type, nullptr);
    return top ? top->GetSortingOrder() : 0;
}

std::vector<UIBase*> UIManager::ActivePages() const {
    std::vector<UIBase*> active;
    for (const auto& [name, page] : m_allPages)
        if (page->IsActive()) active.push_back(page.get());
    return active;
}

namespace {

bool IsBackBand(PageType type) {
    return type == PageType::Normal || type == PageType::PopUp;
}

}  // namespace

UIBase* UIManager::GetBackPage() const {
    UIBase* top = nullptr;
    // Pairs compare their first members before their second, so the band decides and the order
    // only settles pages within one band: order 5 in the higher band beats order 50 in the lower.
    const auto above = [](const UIBase& a, const UIBase& b) {
        return std::pair(a.m_pageType, a.GetSortingOrder()) > std::pair(b.m_pageType, b.GetSortingOrder());
    };
    for (const auto& [name, page] : m_allPages) {
        if (!IsBackBand(page->m_pageType) || !page->IsActive()) continue;
        if (!top || above(*page, *top)) top = page.get();
    }
    return top;
}

void UIManager::OnBackButton() {
    if (IsLocking()) return;
    // A page that does not close on a touch (the loading screens) is not closed by the press
    // either, nor is what lies under it; the press then asks to quit.
    if (UIBase* top = GetBackPage(); top && top->m_autoTouchClose) {
        top->OnTouchCloseMe();
        return;
    }
    engine::Engine& engine = engine::Engine::Current();
    const double now = engine.time().realtimeSinceStartup;
    // With the prompt shown at 10.0 seconds, a press at 12.0 is 2.0 later and quits. One at 13.0
    // is 3.0 later, so it falls through, prompts again and starts a new wait.
    if (quitAskedAt_ && now - *quitAskedAt_ <= kQuitAskSeconds) {
        quitAskedAt_.reset();
        engine.Post(engine::AppEvent::Quit);
        return;
    }
    quitAskedAt_ = now;
    PromptText::CreatePromptText(kQuitAskKey);
}

// Leaves the Scene, Holding and Guide bands open. ClosePage checks activity again, so a page
// already closed by an earlier step is passed over.
void UIManager::GuideCloseOtherPages() {
    for (UIBase* page : ActivePages()) {
        const PageType band = page->m_pageType;
        if (band != PageType::Scene && band != PageType::Holding && band != PageType::Guide)
            ClosePage(page->m_pageName, nullptr);
    }
}

void UIManager::ClosePages() {
    for (UIBase* page : ActivePages())
        ClosePage(page->m_pageName, nullptr);
}

void UIManager::DeletePage(const std::string& pageName) {
    auto* found = m_allPages.Find(pageName);
    if (!found) {
        engine::log::Error("{} 不存在", pageName);
        return;
    }
    // The page object stays alive: its root and its dim layer are left as they are and still call it.
    deletedPages_.push_back(std::move(*found));
    // The move above left an empty owner behind, so removing the entry destroys nothing. The plain
    // pointers leave the band tables too, or GetMaxSortingOrder could still return the deleted
    // page.
    m_allPages.Remove(pageName);
    for (auto& [band, pages] : m_pageTypePages)
        pages.Remove(pageName);
}

// Makes the layer on the first request for a page name and hands out the same one afterwards. The
// callback runs before this returns and never gets null; when the template cannot be loaded it
// does not run at all.
void UIManager::GetOneBgLayer(UIBase& page, std::function<void(UIBgLayer*)> callback) {
    auto* found = m_bgLayers.Find(page.m_pageName);
    UIBgLayer* layer = found ? found->get() : nullptr;
    if (!layer) {
        engine::GameObject* instance =
            ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(UIBgLayer::GetAssetPath());
        if (!instance) {
            engine::log::Error("UIManager: the template \"{}\" could not be loaded",
                               UIBgLayer::GetAssetPath());
            return;
        }
        auto created = std::make_unique<UIBgLayer>();
        created->Init(*instance, page);
        SetLayerUI(instance->transform());
        layer = created.get();
        m_bgLayers.Add(page.m_pageName, std::move(created));
    }
    if (callback) callback(layer);
}

void UIManager::ShowBgLayer(UIBase& page, std::function<void(UIBgLayer*)> callback) {
    GetOneBgLayer(page, [callback = std::move(callback)](UIBgLayer* layer) {
        layer->Show(nullptr);
        if (callback) callback(layer);
    });
}

// The callback runs right after the Close call, and also when the page has no dim layer.
void UIManager::HideBgLayer(UIBase& page, std::function<void()> callback) {
    if (auto* layer = m_bgLayers.Find(page.m_pageName)) (*layer)->Close(nullptr);
    if (callback) callback();
}

// The name is captured by value because the bar's template may still be loading when this returns,
// with the callback running later.
void UIManager::AttachTopResGroup(const std::string& pageName) {
    ShowPage<UIMoneyGroup>({}, [pageName](UIBase* page) {
        if (auto* bar = dynamic_cast<UIMoneyGroup*>(page)) bar->AttachToPage(pageName);
    });
}

void UIManager::DetachTopResGrop(const std::string& pageName) {
    if (auto* bar = GetPage<UIMoneyGroup>()) bar->DetachFromPage(pageName);
}

engine::Transform* UIManager::GetWidget(std::string_view pageName, std::string_view widgetName) const {
    const UIBase* page = GetPage(pageName);
    return page ? page->GetWidget(widgetName) : nullptr;
}

// Each owner has one bit: Page 1, Camera 2, Guide 4. With Camera and Guide held the value is 6,
// and releasing Camera leaves 4, so the root stays locked. Repeated locks by one owner do not add
// up; one release clears them.
void UIManager::LockUI(bool locking, UILockOwner owner) {
    const auto bit = static_cast<uint8_t>(1u << static_cast<uint8_t>(owner));
    lockOwners_ =
        locking ? static_cast<uint8_t>(lockOwners_ | bit) : static_cast<uint8_t>(lockOwners_ & ~bit);
    if (m_uIRoot) m_uIRoot->SetLocking(lockOwners_ != 0);
}

bool UIManager::IsLocking() const {
    return m_uIRoot && m_uIRoot->IsLocking();
}

bool UIManager::IsLocking(UILockOwner owner) const {
    return IsLocking() && (lockOwners_ & (1u << static_cast<uint8_t>(owner))) != 0;
}

bool UIManager::IsTouchedUI() const {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    const engine::Input& input = engine::Input::Get();
    if (input.touchCount() == 0) return false;
    return events->IsPointerOverGameObject(input.GetTouch(0).fingerId);
}

engine::Camera* UIManager::GetCamera() const {
    return m_uiCanvas ? m_uiCanvas->worldCamera.Get() : nullptr;
}

engine::Vector2 UIManager::GetUISize() const {
    if (!uiRootRectTransform) return {0, 0};
    return engine::RectLayout::GetRect(*uiRootRectTransform).size();
}

UIRoot* UIManager::GetUiRoot() const {
    return m_uIRoot.Get();
}

engine::Canvas* UIManager::GetCanvas() const {
    return m_uiCanvas.Get();
}

engine::Transform* UIManager::GetBandCanvas(PageType type) const {
    if (!m_uIRoot || type == PageType::Null) return nullptr;
    return m_uIRoot->transform().Find(engine::ToString(type));
}

void UIManager::PlaceInBand(engine::RectTransform& root, PageType type) const {
    if (type == PageType::Null) {
        engine::log::Error(" pageOrderType = Null");
        type = PageType::Fixed;
    }
    // Parenting comes first, since the scale and offsets that follow are relative to the parent.
    // Zero offsets put the edges on the anchors, so the stretch depends on the anchors of the
    // template. Without a band canvas the object keeps its parent.
    if (engine::Transform* canvas = GetBandCanvas(type)) root.SetParent(canvas, false);
    root.SetLocalScale({1, 1, 1});
    engine::RectLayout::SetOffsetMin(root, {0, 0});
    engine::RectLayout::SetOffsetMax(root, {0, 0});
    root.anchoredPosition = {0, 0};
}

void UIManager::SetLayerUI(engine::Transform& transform) {
    transform.gameObject().SetLayer(engine::LayerMask::NameToLayer("UI"));
}

// Pages still waiting for their template are called too, so an OnLocalize override cannot count on
// the page's object being there.
void UIManager::OnSwitchLanguage(int32_t, const QEventSystem::Args&) {
    for (UIBase* page : AllPages())
        page->OnLocalize();
}

// The first argument is the page name the dim layer is stored under, the second an order. The
// layer goes two below it, so 30 puts it at 28; a page without a layer is ignored.
void UIManager::OnUISetSortOrder(int32_t, const QEventSystem::Args& args) {
    if (args.size() < 2) return;
    auto* layer = m_bgLayers.Find(args[0].AsString());
    if (layer) (*layer)->SetOrder(args[1].AsInt() - 2);
}

std::vector<UIBase*> UIManager::AllPages() const {
    std::vector<UIBase*> pages;
    pages.reserve(m_allPages.Count());
    for (const auto& [name, page] : m_allPages)
        pages.push_back(page.get());
    return pages;
}

void UIManager::RecordOpenedPage(const std::string& pageName) {
    CrashlyticsMgr::GetInstance().ShowPage(pageName);
}
