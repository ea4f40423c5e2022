/*
 * Draws the mini-map and leaves the decisions to MiniMapMgr. Awake hands the component to that
 * manager, makes a locked twin of each department picture and leaves the map fully transparent.
 * After that the manager drives it: ShowMap fades the canvas group in or out, the two state
 * setters switch area and department pictures, SetCameraPos moves the marker and then the map
 * picture against it, and SetMiniMapIconDic matches pooled icons to a list of positions.
 * Department states take effect only once Awake has filled departmentObjDic.
 */
#include "core/MiniMapCtrl.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/CSUtils.h"
#include "core/MiniMapMgr.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Pools.h"
#include "engine/scene/Engine.h"
#include "engine/time/Tweens.h"
#include "ui/UIManager.h"

namespace {

constexpr std::string_view kMapIconAtlas = "UIAtlas/mapicon";
constexpr std::string_view kFrameBoxAtlas = "UIAtlas/framebox";
constexpr std::string_view kDepartmentLockSprite = "map_lock02";
constexpr float kMarkerBobSeconds = 0.5f;
// An alpha this close to its goal counts as there, so Show and Hide start no tween for it.
constexpr float kFadeTolerance = 0.03f;
constexpr int32_t kNoMainScreenOrder = 1;
constexpr int32_t kShowsLockMarkAbove = 1;  // Building, CanUnLock and Null show the lock mark
constexpr int32_t kRegionLocked = 0;

// The drawing order of the main screen page; none while it does not exist.
std::optional<int32_t> MainScreenOrder() {
    if (!UIManager::HasInstance()) return std::nullopt;
    const UIBase* page = UIManager::GetInstance().GetPage("UIMainMenu");
    if (!page) return std::nullopt;
    return page->GetOrder();
}

// An instance of the template from its pool, the pool made on first use (ResourceMgr::Instantiate).
engine::GameObject* InstantiateFromPool(const engine::GameObject& original) {
    // Pools are keyed by the template's name, so templates that share a name also share one pool.
    auto& pools = engine::Engine::Current().Service<engine::Pools>();
    if (!pools.HasPool(original.name())) pools.CreatePool(original.name(), original);
    return pools.Spawn(original.name());
}

// Back into its pool (ResourceMgr::Recycle).
void RecycleToPool(engine::GameObject& instance) {
    auto& pools = engine::Engine::Current().Service<engine::Pools>();
    // Objects that did not come from a pool are left as they are.
    if (pools.IsSpawned(instance)) pools.Despawn(instance);
}

// Gives null both for an index outside the list and for a reference that no longer points to
// anything, so callers need one test only.
engine::GameObject* Get(const std::vector<engine::Ref<engine::GameObject>>& list, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

}  // namespace

// These texts are the names under which the scene data fills the fields. The canvas, the canvas
// group and the marker's icon are not listed because Awake looks them up itself.
void MiniMapCtrl::RegisterComponentType() {
    engine::ComponentTypes::Register<MiniMapCtrl>("MiniMapCtrl", [](engine::Fields<MiniMapCtrl>& f) {
        f.Add("mapPbj", &MiniMapCtrl::mapPbj)
            .Add("regionBase", &MiniMapCtrl::regionBase)
            .Add("regionLock", &MiniMapCtrl::regionLock)
            .Add("departmentObj", &MiniMapCtrl::departmentObj)
            .Add("mapCamera", &MiniMapCtrl::mapCamera)
            .Add("iconObj", &MiniMapCtrl::iconObj);
    });
}

void MiniMapCtrl::Awake() {
    MiniMapMgr::GetInstance().miniMapCtrl = this;

    auto& assets = engine::Engine::Current().Service<engine::Assets>();
    for (const MiniMapDepartment& entry : departmentObj) {
        engine::Image* open = entry.Obj.Get();
        // An entry without a picture gets no dictionary entry, so SetDepartmentState later ignores
        // that department.
        if (!open) continue;
        // The copy gets the same parent as the open picture, so both lie in the same place and
        // SetDepartmentState can swap them by switching one on and the other off.
        engine::GameObject& copy = assets.Instantiate(open->gameObject(), open->transform().parent());
        CSUtils::GameObjectCopyData(copy, open->gameObject());
        engine::Image* locked = copy.GetComponent<engine::Image>();
        if (locked) locked->SetSprite(kFrameBoxAtlas, kDepartmentLockSprite);
        // The order matters: SetDepartmentState takes index 0 as the open picture and index 1 as
        // the locked one.
        departmentObjDic.Set(entry.DepartmentType,
                             {engine::Ref<engine::Image>(open), engine::Ref<engine::Image>(locked)});
    }
    departmentObj.clear();

    // The template itself stays hidden; CreateIcon switches on the instances made from it.
    if (iconObj) iconObj->SetActive(false);
    canvas = gameObject().GetComponent<engine::Canvas>();
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    SetAlpha(0);
    mapShow = false;
    Hide();

    if (mapCamera && mapCamera->transform().childCount() > 0) {
        CameraIcon = mapCamera->transform().GetChild(0);
        // An endless back and forth: half a second to the bob height and half a second back, so
        // one full cycle lasts a second.
        engine::tweens::LocalMoveY(*CameraIcon, kMarkerBobHeight, kMarkerBobSeconds)
            .SetEase(engine::Ease::InSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void MiniMapCtrl::Start() {
    SetLayer();
}

void MiniMapCtrl::SetLayer() {
    // Takes the same order as the main screen page. It is read again at each ShowMap(true), so a
    // page that was created or reordered since Start is followed.
    if (canvas) canvas->sortingOrder = MainScreenOrder().value_or(kNoMainScreenOrder);
}

void MiniMapCtrl::ShowMap(bool isShow) {
    if (isShow) {
        SetLayer();
        Show();
    } else {
        Hide();
    }
}

void MiniMapCtrl::Show() {
    // MiniMapMgr may ask again on each call while the map is up; this return keeps a running fade
    // from being restarted.
    if (mapShow) return;
    // Both fades write the same alpha, so the opposite one has to stop first or the two would pull
    // against each other.
    if (hideTween) hideTween.Kill();
    if (std::abs(Alpha() - 1) > kFadeTolerance) {
        // The tween's callbacks hold a reference that is tested on each use rather than a bare
        // this, because the component can be destroyed while the fade is still running.
        const engine::Ref<MiniMapCtrl> self(this);
        showTween = engine::tweens::To([self] { return self ? self->Alpha() : 1.0f; },
                                       [self](const float& alpha) {
                                           if (self) self->SetAlpha(alpha);
                                       },
                                       1.0f, kShowFadeSeconds)
                        .SetEase(engine::Ease::InOutSine)
                        .SetLink(engine::Ref<engine::Object>(&gameObject()))
                        .OnComplete([self] {
                            if (self) self->SetAlpha(1);
                        });
    }
    // Set as the fade begins, not when it ends, so a Hide during the fade-in is accepted and
    // starts from the alpha reached so far.
    mapShow = true;
}

void MiniMapCtrl::Hide() {
    // The counterpart of the test in Show: a map that is hidden or already fading out is left
    // alone.
    if (!mapShow) return;
    if (showTween) showTween.Kill();
    if (Alpha() > kFadeTolerance) {
        const engine::Ref<MiniMapCtrl> self(this);
        hideTween = engine::tweens::To([self] { return self ? self->Alpha() : 0.0f; },
                                       [self](const float& alpha) {
                                           if (self) self->SetAlpha(alpha);
                                       },
                                       0.0f, kHideFadeSeconds)
                        .SetEase(engine::Ease::InOutSine)
                        .SetLink(engine::Ref<engine::Object>(&gameObject()))
                        .OnComplete([self] {
                            if (self) self->SetAlpha(0);
                        });
    }
    mapShow = false;
}

float MiniMapCtrl::Alpha() const {
    return canvasGroup ? canvasGroup->alpha : 0.0f;
}

void MiniMapCtrl::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void MiniMapCtrl::SetRegionState(int32_t regionID, int32_t regionState) {
    // Area ids start at 1 and the lists at 0. Without a lock object the floor is not touched
    // either.
    engine::GameObject* lock = Get(regionLock, regionID - 1);
    if (!lock) return;
    // By state: 0 shows neither object, 1 shows the floor alone, and 2 to 4 show the floor with
    // the lock mark on it.
    lock->SetActive(regionState > kShowsLockMarkAbove);
    if (engine::GameObject* floor = Get(regionBase, regionID - 1))
        floor->SetActive(regionState != kRegionLocked);
}

void MiniMapCtrl::SetDepartmentState(DepartmentType departmentType, bool isUnlock) {
    const auto* pictures = departmentObjDic.Find(departmentType);
    if (!pictures || pictures->size() < 2) return;
    if (engine::Image* open = (*pictures)[0].Get()) open->gameObject().SetActive(isUnlock);
    if (engine::Image* locked = (*pictures)[1].Get()) locked->gameObject().SetActive(!isUnlock);
}

// Keeps the marker within its limits and then scrolls the map from the limited position, so both
// stop together. For example (400, 100, 5) puts the marker at (355, 100, 5) and the map picture at
// (-115, -100, -5).
void MiniMapCtrl::SetCameraPos(const engine::Vector3& pos) {
    const float x = std::clamp(pos.x, maxCameraPos[0], maxCameraPos[1]);
    const float y = std::clamp(pos.y, maxCameraPos[3], maxCameraPos[2]);
    const engine::Vector3 clamped(x, y, pos.z);
    if (mapCamera) mapCamera->transform().SetLocalPosition(clamped);
    SetMapPos(clamped);
}

void MiniMapCtrl::SetMapPos(const engine::Vector3& cameraPos) {
    if (!mapPbj) return;
    // The picture moves opposite to the marker but within a smaller range: a marker x of 200 asks
    // for -200 and gets -115. The index order differs between the two axes because maxMapPos holds
    // the x maximum first but the y minimum first.
    mapPbj->transform().SetLocalPosition({std::clamp(-cameraPos.x, maxMapPos[1], maxMapPos[0]),
                                          std::clamp(-cameraPos.y, maxMapPos[2], maxMapPos[3]),
                                          -cameraPos.z});
}

void MiniMapCtrl::SetMiniMapIconDic(MiniMapIconType iconType, const std::vector<engine::Vector3>& posList) {
    SetMapIconPool(iconType, static_cast<int32_t>(posList.size()));
    const auto& icons = miniMapIconDic[iconType];
    // The list can be shorter than asked for when an icon could not be made, hence the smaller of
    // the two sizes.
    const size_t n = std::min(icons.size(), posList.size());
    for (size_t i = 0; i < n; ++i)
        if (engine::GameObject* icon = icons[i].Get()) icon->transform().SetLocalPosition(posList[i]);
}

// Brings the list of one kind to exactly count icons where it can. Icons that still fit are kept,
// so a steady number of characters costs no pool traffic.
void MiniMapCtrl::SetMapIconPool(MiniMapIconType iconType, int32_t count) {
    auto& icons = miniMapIconDic[iconType];
    // Destroyed icons are dropped first, as they would otherwise count towards the total and leave
    // positions without a picture.
    std::erase_if(icons, [](const engine::Ref<engine::GameObject>& icon) { return icon == nullptr; });
    while (static_cast<int32_t>(icons.size()) < count) {
        engine::GameObject* icon = CreateIcon(iconType);
        // Without a template no icon can be made; leaving the loop here keeps it from running
        // forever.
        if (!icon) break;
        icons.emplace_back(icon);
    }
    // A negative count is taken as 0, so the loop ends at the empty list. With three icons and a
    // count of 1 the first two go and the last one stays, to be given position 0.
    while (static_cast<int32_t>(icons.size()) > std::max(count, 0)) {
        // Copied out before the erase, which destroys the list's own reference.
        const engine::Ref<engine::GameObject> surplus = icons.front();
        icons.erase(icons.begin());
        if (surplus) RecycleIcon(*surplus);
    }
}

MiniMapIconBgType MiniMapCtrl::GetMiniMapIconBgType(MiniMapIconType miniMapIconType) {
    const auto value = static_cast<int32_t>(miniMapIconType);
    // The two enums share the numbers 0 to 3, so the value carries over directly; a value outside
    // that range falls back to the death background.
    if (value >= 0 && value <= 3) return static_cast<MiniMapIconBgType>(value);
    return MiniMapIconBgType::map_icon_death;
}

engine::GameObject* MiniMapCtrl::CreateIcon(MiniMapIconType iconType) {
    const engine::GameObject* original = iconObj.Get();
    if (!original) return nullptr;
    engine::GameObject* icon = InstantiateFromPool(*original);
    if (!icon) return nullptr;
    icon->transform().SetParent(original->transform().parent(), false);
    // An instance from the pool may last have served another kind of icon, so its data is taken
    // from the template again and both pictures are set below.
    CSUtils::GameObjectCopyData(*icon, *original);
    if (auto* background = icon->GetComponent<engine::Image>())
        background->SetSprite(kMapIconAtlas, engine::ToString(GetMiniMapIconBgType(iconType)));
    // The root image is the background and the first child's image is the foreground; a template
    // lacking either one just goes without it.
    if (icon->transform().childCount() > 0)
        if (auto* foreground = icon->transform().GetChild(0)->gameObject().GetComponent<engine::Image>())
            foreground->SetSprite(kMapIconAtlas, engine::ToString(iconType));
    icon->SetActive(true);
    return icon;
}

void MiniMapCtrl::RecycleIcon(engine::GameObject& icon) {
    icon.SetActive(false);
    RecycleToPool(icon);
}
