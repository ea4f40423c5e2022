/*
 * Keeps pooled interface titles over things in the world: talk titles, rings, bars, emoji, floats
 * and buttons. An added title is copied from a page prefab by TakeTitle, filed in the map of its
 * kind and followed by a late-frame step. PlaceTitles maps the live entries to their screen
 * points, drops the dead ones and stops itself when all maps are empty. Timers and tweens reach
 * the manager through Running() and compare object lives, so that a late one leaves a reused title
 * alone. Init has to run first, as it opens the page that holds the prefabs.
 */
#include "characters/RoleTitleMgr.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "characters/RoleBase.h"
#include "characters/UIPointMapper.h"
#include "core/CSUtils.h"
#include "core/GameMgr.h"
#include "core/PlayerMgr.h"
#include "core/PoolMgr.h"
#include "core/ResourceMgr.h"
#include "core/SceneEvent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "patients/Patient.h"
#include "services/CrashlyticsMgr.h"
#include "tutorial/GuideMgr.h"
#include "ui/TweenSlider.h"
#include "ui/UIManager.h"
#include "ui/UIRoleTitle.h"

namespace {

// The fill of a progress ring is the image on its first child. A ring without one gives null,
// which the callers test.
engine::Image* FirstChildImage(engine::Transform* title) {
    if (!title || title->childCount() == 0) return nullptr;
    return title->GetChild(0)->gameObject().GetComponent<engine::Image>();
}

template <class T>
T* ChildComponent(engine::Transform* title, std::string_view path) {
    engine::Transform* child = title ? title->Find(path) : nullptr;
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

void SetTitleSprite(engine::Image* image, AtlasType atlas, const std::string& name) {
    if (!image) return;
    if (const engine::Sprite* sprite = ResourceMgr::GetInstance().LoadSprite(atlas, name))
        image->sprite = *sprite;
}

void PlaceAt(engine::Transform& title, const engine::Vector2& ui) {
    const engine::Vector3 at(ui.x, ui.y, 0);
    if (title.localPosition() != at) title.SetLocalPosition(at);
}

void PlaceAt(engine::Transform& title, const engine::Vector3& world) {
    PlaceAt(title, CSUtils::Convert3DWorldPosToUIPos(world));
}

// Names of the two sprites of a state bar in the emoji atlas. They point to string literals, so
// the struct can be copied and kept freely.
struct StateSprites {
    const char* icon;
    const char* fill;
};

StateSprites SpritesOf(AddStateType addState) {
    switch (addState) {
        case AddStateType::AddPhysical:
            return {"h_state_energy", "h_state_barenergy"};
        case AddStateType::AddCleaner:
            return {"h_state_clean", "h_state_barclean"};
        case AddStateType::AddHappy:
            return {"h_state_mood", "h_state_barmood"};
        case AddStateType::AddFoot:
            return {"h_state_food", "h_state_barfood"};
    }
    // Reached by a value without a case above, such as a stray number cast to the enum. A new kind
    // of state needs its pair of sprites there.
    throw std::out_of_range("addState");
}

}  // namespace

RoleTitleMgr::RoleTitleMgr() = default;

// Meant for callbacks that may fire after the manager is gone: they get null and give up.
RoleTitleMgr* RoleTitleMgr::Running() {
    return HasInstance() ? &GetInstance() : nullptr;
}

RoleTitleMgr::~RoleTitleMgr() {
    // Titles outlive a manager reset: each goes back, and with it its timers and tweens. At the
    // end of the process the engine has gone first and there is nothing left to stop.
    if (engine::Engine::HasCurrent()) {
        // Clear() hands titles back through the pool, so it needs one. Without a pool the maps
        // stay filled, and the loops below stop the tweens that would otherwise go on.
        if (PoolMgr::HasInstance()) Clear();
        for (ButtonMap* map : {&fixDeviceClickList, &cleanTrashClickList, &clickAwardCarList})
            for (const auto& [k, entry] : *map)
                entry.info->BtnTween.Kill();
        for (FloatMap* map : {&goodRateList, &addMoneyList})
            for (auto& [k, entry] : *map)
                entry.rise.Kill();
        placement_.Dispose();
    }
    QEventSystem::UnRegisterEvent(SceneEvent::MoveScene, this, &RoleTitleMgr::OnSceneMove);
    QEventSystem::UnRegisterEvent(SceneEvent::ScaleScene, this, &RoleTitleMgr::OnSceneScele);
    QEventSystem::UnRegisterEvent(GameEvent::EndRoleTalk, this, &RoleTitleMgr::OnEndRoleTalk);
}

// Joins the bus with three registrations, which the destructor takes back. The page arrives
// through a callback, and until its prefabs can be found TakeTitle gives nothing, so titles asked
// for earlier are not shown later.
void RoleTitleMgr::Init() {
    UIManager::GetInstance().ShowPage<UIRoleTitle>(
        {},
        [this](UIBase* page) {
            if (page && page->gameObject) uiRoleTitle = page->gameObject;
        },
        false);
    InitTalkingDict();
    QEventSystem::RegisterEvent(SceneEvent::MoveScene, this, &RoleTitleMgr::OnSceneMove);
    QEventSystem::RegisterEvent(SceneEvent::ScaleScene, this, &RoleTitleMgr::OnSceneScele);
    QEventSystem::RegisterEvent(GameEvent::EndRoleTalk, this, &RoleTitleMgr::OnEndRoleTalk);
}

UIRoleTitle* RoleTitleMgr::Page() const {
    if (!UIManager::HasInstance()) return nullptr;
    return UIManager::GetInstance().GetPage<UIRoleTitle>();
}

// ---- bookkeeping ------------------------------------------------------------------------------

uint64_t RoleTitleMgr::KeyOf(const engine::Object& object) {
    // Packs slot and generation into one number: slot 3 with generation 2 gives 3 * 2^32 + 2 =
    // 12884901890. The generation keeps a new object in a reused slot apart from the old one. A
    // pooled object that is used again can keep its handle, which is why entries also carry an
    // ObjectLife for each side.
    const engine::detail::HandleId id = object.Handle();
    return (static_cast<uint64_t>(id.slot) << 32) | id.generation;
}

// Null for no role and for one that is not alive, so the methods that take a role do nothing for
// it.
engine::Transform* RoleTitleMgr::KeyTransform(RoleBase* role) {
    return role && role->Alive() ? &role->transform() : nullptr;
}

// Remembers both sides with their present lives, so it has to be called while key and title are in
// the life the entry is meant for: the title after TakeTitle, the key while it is alive.
RoleTitleMgr::FollowedTitle RoleTitleMgr::Follow(engine::Transform& key, engine::Transform& title) {
    return {engine::Ref<engine::Transform>(key),
            engine::ObjectLife(&key.gameObject()),
            engine::Ref<engine::Transform>(title),
            engine::ObjectLife(&title.gameObject()),
            {}};
}

void RoleTitleMgr::Release(const FollowedTitle& entry) {
    // A title that began another life belongs to someone else now.
    if (entry.titleLife.Alive()) PoolMgr::GetInstance().Recycle(entry.title.Get());
}

// Finds the entry of a key and clears away a stale one on the spot, handing its title back. Null
// therefore means that the slot is free, even when a pooled character returns before a placement
// step has swept its old title.
RoleTitleMgr::FollowedTitle* RoleTitleMgr::Live(TitleMap& map, engine::Transform* key) {
    if (!key) return nullptr;
    const uint64_t k = KeyOf(*key);
    FollowedTitle* entry = map.Find(k);
    if (!entry || !entry->Stale()) return entry;
    Release(*entry);
    map.Remove(k);
    return nullptr;
}

engine::Transform* RoleTitleMgr::TakeTitle(engine::Transform* prefab) {
    if (!prefab) {
        engine::log::Warning("RoleTitleMgr: the title page is not open");
        return nullptr;
    }
    engine::GameObject* copy = PoolMgr::GetInstance().GetObject(*prefab);
    if (!copy) return nullptr;
    copy->transform().SetParent(prefab->parent(), false);
    copy->SetActive(true);
    Park(copy->transform());
    return &copy->transform();
}

// A reused title may come back shrunk to zero by its last hide, hence the scale. The parked
// position holds it until a placement step knows where it belongs.
void RoleTitleMgr::Park(engine::Transform& title) {
    title.SetLocalScale({1, 1, 1});
    title.SetLocalPosition({kParked, kParked, kParked});
}

// Has to follow each entry added. The test keeps it to one running step however many titles there
// are. PlaceTitles disposes that step when the last title is gone, so an entry added without this
// call could stay parked.
void RoleTitleMgr::StartPlacement() {
    if (!placement_.IsDisposed()) return;
    placement_ = engine::Scheduler::Get().EveryLateFrame([this] { PlaceTitles(); });
}

// Covers nine maps. A new kind of title has to be added here and in TitleCount, PlaceTitles and
// Clear. Left out here, its titles would stop following once the other maps were empty.
bool RoleTitleMgr::AnyTitle() const {
    return !talkRoleList.Empty() || !moodRoleList.Empty() || !spyHpBarList.Empty() || !addMoneyList.Empty() ||
           !goodRateList.Empty() || !fixDepartmentList.Empty() || !fixDeviceClickList.Empty() ||
           !cleanTrashClickList.Empty() || !clickAwardCarList.Empty();
}

size_t RoleTitleMgr::TitleCount() const {
    return talkRoleList.Count() + moodRoleList.Count() + spyHpBarList.Count() + addMoneyList.Count() +
           goodRateList.Count() + fixDepartmentList.Count() + fixDeviceClickList.Count() +
           cleanTrashClickList.Count() + clickAwardCarList.Count();
}

// ---- placement ----------------------------------------------------------------------------------

void RoleTitleMgr::PlaceTitles() {
    if (!AnyTitle()) {
        // Nothing to follow: the step costs nothing until the next title.
        placement_.Dispose();
        return;
    }
    // mapping_ goes up when the mapping from world to screen has changed. With an equal fold for
    // three frames it stays at, say, 7, and titles that have not moved are skipped. Once the fold
    // differs it becomes 8 and each title is mapped anew. A frame without a mapper clears
    // lastFold_, so the next fold counts as new.
    UIPointMapper::TakeForThisFrame(lastMapper_);
    const std::optional<UIPointMapper>& mapped = lastMapper_;
    // With a null mapper the steps below still drop dead entries but move nothing.
    const UIPointMapper* mapper = mapped ? &*mapped : nullptr;
    std::optional<UIPointMapper::Fold> fold = mapped ? mapped->fold() : std::nullopt;
    // A mapping without a fold can be compared with none: each of its frames counts as new.
    if (mapped && (!fold || fold != lastFold_)) ++mapping_;
    lastFold_ = std::move(fold);
    engine::Vector3 at{0, 0, 0};
    PlaceFollowed(talkRoleList, kTitleHeight, mapper, at);
    PlaceFollowed(moodRoleList, kTitleHeight, mapper, moodPos);
    PlaceFloats(goodRateList, mapper);
    PlaceFloats(addMoneyList, mapper);
    GuideMgr& guide = GuideMgr::GetInstance();
    PlaceButtons(cleanTrashClickList, kTrashButtonHeight, !guide.IsCurrentGuideType(GuideType::CleanTrash),
                 mapper);
    PlaceFollowed(fixDepartmentList, kFixRingHeight, mapper, at);
    PlaceButtons(fixDeviceClickList, kTitleHeight, !guide.IsGuide(), mapper);
    PlaceButtons(clickAwardCarList, kTitleHeight, true, mapper);
    // PlaceFollowed leaves the last point it worked out in its final argument. The bars come after
    // the moods, so with both on screen moodPos ends as the point of the last spy bar.
    PlaceFollowed(spyHpBarList, kTitleHeight, mapper, moodPos);
}

void RoleTitleMgr::PlaceOver(engine::Transform& title, const engine::Transform* key,
                             const engine::Vector3& offset, Placement& placed,
                             const UIPointMapper& mapper) const {
    // With a key, the offset is added to its position: a key at (4, 0, 2) and an offset of (0, 2,
    // 0) give (4, 2, 2). Without a key, the offset is already the world point.
    const engine::Vector3 at = key ? key->position() + offset : offset;
    if (placed.Holds(title, at, mapping_)) return;
    PlaceAt(title, mapper.Map(at));
    // Recorded after PlaceAt, so that the pose version is the one this very move has left and not
    // the one before it.
    placed = {mapping_, title.poseVersion(), at};
}

void RoleTitleMgr::PlaceFollowed(TitleMap& map, float height, const UIPointMapper* mapper,
                                 engine::Vector3& at) {
    scratch_.clear();
    for (auto& [k, entry] : map) {
        // Each side looked up once: its life check gives the object to place with.
        engine::GameObject* key = entry.keyLife.Get();
        engine::GameObject* title = key ? entry.titleLife.Get() : nullptr;
        if (!title) {
            scratch_.push_back(k);
            continue;
        }
        if (!mapper) continue;
        at = key->transform().position() + engine::Vector3(0, height, 0);
        PlaceOver(title->transform(), nullptr, at, entry.placed, *mapper);
    }
    // Removed after the walk, so that the map does not change under the loop. Release hands back a
    // title whose key has gone, while one already in another life is only forgotten.
    for (const uint64_t k : scratch_) {
        Release(map.At(k));
        map.Remove(k);
    }
}

// Works like PlaceFollowed, but adds the button's own tween offset, so that a button can keep
// moving over a standing key, and hands entries back through ReleaseButton.
void RoleTitleMgr::PlaceButtons(ButtonMap& map, float height, bool shown, const UIPointMapper* mapper) {
    scratch_.clear();
    for (auto& [k, entry] : map) {
        engine::GameObject* key = entry.followed.keyLife.Get();
        engine::GameObject* title = key ? entry.followed.titleLife.Get() : nullptr;
        if (!title) {
            scratch_.push_back(k);
            continue;
        }
        if (!mapper) continue;
        // Set every frame: a button hidden by other code shows again unless a tutorial hides it.
        title->SetActive(shown);
        if (shown)
            PlaceOver(title->transform(), &key->transform(),
                      engine::Vector3(0, height, 0) + entry.info->TitleTweenPos, entry.followed.placed,
                      *mapper);
    }
    for (const uint64_t k : scratch_) {
        ReleaseButton(map.At(k));
        map.Remove(k);
    }
}

// Floats follow no key: the rise tween writes entry.point and this step only maps it. A dead entry
// is dropped without recycling, which would take the object from its new user.
void RoleTitleMgr::PlaceFloats(FloatMap& map, const UIPointMapper* mapper) {
    scratch_.clear();
    for (auto& [k, entry] : map) {
        engine::GameObject* title = entry.titleLife.Get();
        if (!title)
            scratch_.push_back(k);  // its object was handed to someone else
        else if (mapper)
            PlaceOver(title->transform(), nullptr, entry.point, entry.placed, *mapper);
    }
    for (const uint64_t k : scratch_)
        map.Remove(k);
}

void RoleTitleMgr::OnSceneMove(int32_t, const QEventSystem::Args&) {
    if (AnyTitle()) PlaceTitles();
}

void RoleTitleMgr::OnSceneScele(int32_t, const QEventSystem::Args&) {
    if (AnyTitle()) PlaceTitles();
}

// ---- talk slot ----------------------------------------------------------------------------------

void RoleTitleMgr::AddToTalkRoleList(RoleBase* role, engine::Transform* title) {
    AddToTalkRoleList(KeyTransform(role), title);
}

// A key holds one talk title. With the slot taken nothing happens, and the title passed in is
// neither filed nor recycled. Callers that draw from the pool therefore test Live() before
// TakeTitle, as AddCureTime and AddStateTitle do.
void RoleTitleMgr::AddToTalkRoleList(engine::Transform* key, engine::Transform* title) {
    if (!key || !title || Live(talkRoleList, key)) return;
    talkRoleList.Add(KeyOf(*key), Follow(*key, *title));
    title->gameObject().SetName(key->gameObject().name());
    Park(*title);
    StartPlacement();
}

void RoleTitleMgr::RemoveTalkEvent(RoleBase* role) {
    RemoveTalkEvent(KeyTransform(role));
}

void RoleTitleMgr::RemoveTalkEvent(engine::Transform* key) {
    if (!key) return;
    const uint64_t k = KeyOf(*key);
    if (const FollowedTitle* entry = talkRoleList.Find(k)) {
        Release(*entry);
        talkRoleList.Remove(k);
    }
}

// For callbacks that end late: the slot is emptied only if it still holds the very title, in the
// very life, that the callback was made for. Alive() has to be tested before Get() is followed.
void RoleTitleMgr::RemoveTalkEventIf(engine::Transform* key, const engine::ObjectLife& title) {
    const FollowedTitle* entry = key ? talkRoleList.Find(KeyOf(*key)) : nullptr;
    if (entry && title.Alive() && entry->title.Get() == &title.Get()->transform()) RemoveTalkEvent(key);
}

engine::Transform* RoleTitleMgr::GetRoleTalkTransform(engine::Transform* key) {
    const FollowedTitle* entry = Live(talkRoleList, key);
    return entry ? entry->title.Get() : nullptr;
}

void RoleTitleMgr::ClearTalkEvent() {
    // Forgotten without going back to the pool, a title would stay on screen where it last stood.
    for (const auto& [k, entry] : talkRoleList)
        Release(entry);
    talkRoleList.Clear();
}

// ---- progress rings -----------------------------------------------------------------------------

void RoleTitleMgr::AddCureTime(RoleBase* role, float seconds) {
    if (engine::Transform* key = KeyTransform(role)) AddCureTime(key, seconds);
}

void RoleTitleMgr::AddCureTime(engine::Transform* key, float seconds) {
    if (!key || Live(talkRoleList, key)) return;
    const UIRoleTitle* page = Page();
    engine::Transform* ring = TakeTitle(page && page->Progress() ? &page->Progress()->transform() : nullptr);
    if (!ring) return;
    engine::Image* fill = FirstChildImage(ring);
    // A pooled ring may come back full, and a full ring ends its counting on the first frame, so
    // it is emptied before the count starts.
    if (fill) fill->fillAmount = 0;
    AddToTalkRoleList(key, ring);
    SetCureTitleStayTime(fill, seconds);
}

// Adds up frame times: with 4 seconds and frames of 0.5 the fill goes 0.125, 0.25 and so on to 1
// at the eighth frame, and the ninth ends the stream. The stream also ends once the ring is hidden
// or gone. A full ring is not removed here and keeps the talk slot until something else removes
// it.
void RoleTitleMgr::SetCureTitleStayTime(engine::Image* fill, float seconds) {
    if (!fill) return;
    // The closure holds its own subscription, so that it can end itself from inside. It is shared
    // because the subscription is known only after the closure has been made.
    auto stream = std::make_shared<engine::Subscription>();
    *stream = engine::Scheduler::Get().EveryFrame(
        [image = engine::Ref<engine::Image>(fill), seconds, t = 0.0f, stream]() mutable {
            engine::Image* shown = image.Get();
            if (!shown || !shown->gameObject().activeInHierarchy() || shown->fillAmount >= 1) {
                stream->Dispose();
                return;
            }
            t += engine::Time::DeltaTime();
            // A ring of no duration is full after its first frame.
            shown->fillAmount = seconds > 0 ? std::min(t / seconds, 1.0f) : 1.0f;
        },
        {.owner = engine::Ref<engine::GameObject>(fill->gameObject())});
}

// Gives the fill image to the caller to drive, as no timer is started here. A second call for the
// same device finds the ring in place and returns the same image. These rings have a map of their
// own, so a device can carry one beside a title in the talk slot.
engine::Image* RoleTitleMgr::AddFixDepartmentTime(engine::Transform* device) {
    if (!device) return nullptr;
    const FollowedTitle* entry = Live(fixDepartmentList, device);
    if (!entry) {
        const UIRoleTitle* page = Page();
        engine::Transform* ring =
            TakeTitle(page && page->Progress() ? &page->Progress()->transform() : nullptr);
        if (!ring) return nullptr;
        if (engine::Image* fill = FirstChildImage(ring)) fill->fillAmount = 0;
        ring->gameObject().SetName(device->gameObject().name());
        fixDepartmentList.Add(KeyOf(*device), Follow(*device, *ring));
        StartPlacement();
        entry = fixDepartmentList.Find(KeyOf(*device));
    }
    return FirstChildImage(entry->title.Get());
}

void RoleTitleMgr::RemoveFixDepartmentTime(engine::Transform* device) {
    if (!device) return;
    const uint64_t k = KeyOf(*device);
    if (const FollowedTitle* entry = fixDepartmentList.Find(k)) {
        Release(*entry);
        fixDepartmentList.Remove(k);
    }
}

engine::Transform* RoleTitleMgr::GetFixDepartmentRing(engine::Transform* device) {
    const FollowedTitle* entry = Live(fixDepartmentList, device);
    return entry ? entry->title.Get() : nullptr;
}

// ---- state bars ---------------------------------------------------------------------------------

void RoleTitleMgr::AddStateTitle(RoleBase* role, AddStateType addState, int32_t initialNum, int32_t endNum,
                                 float time) {
    engine::Transform* key = KeyTransform(role);
    if (!key || Live(talkRoleList, key)) return;
    // Checked before anything is taken from the pool, so a bad kind leaves no stray bar.
    const StateSprites sprites = SpritesOf(addState);
    const UIRoleTitle* page = Page();
    engine::Transform* bar = TakeTitle(page ? page->AddState() : nullptr);
    if (!bar) return;
    SetTitleSprite(ChildComponent<engine::Image>(bar, "icon"), AtlasType::emoji, sprites.icon);
    SetTitleSprite(ChildComponent<engine::Image>(bar, "Fill/Fill"), AtlasType::emoji, sprites.fill);
    // In the slot before the slide starts: a slide of no time ends at once and removes the bar.
    AddToTalkRoleList(key, bar);
    auto* slider = bar->gameObject().GetComponent<TweenSlider>();
    if (!slider) return;
    // The numbers are hundredths: 30 to 80 first sets the slider to 0.3 with no time and no
    // callback, then slides it to 0.8 over the given time.
    slider->SetValue(static_cast<float>(initialNum) / 100.0f, {}, 0);
    slider->SetValue(
        static_cast<float>(endNum) / 100.0f,
        [keyRef = engine::Ref<engine::Transform>(key), life = engine::ObjectLife(&bar->gameObject())] {
            // The bar's life is compared, so the end of an old slide leaves a newer title of the
            // same key alone.
            if (RoleTitleMgr* titles = Running()) titles->RemoveTalkEventIf(keyRef.Get(), life);
        },
        time);
}

// ---- emoji --------------------------------------------------------------------------------------

void RoleTitleMgr::AddEmojiEvent(RoleBase* role, int32_t emojiId) {
    engine::Transform* key = KeyTransform(role);
    if (!key) return;
    RemoveMoodEvent(role);
    const UIRoleTitle* page = Page();
    engine::Transform* bubble = TakeTitle(page ? page->Mood() : nullptr);
    if (!bubble) return;
    bubble->gameObject().SetName(key->gameObject().name());
    moodRoleList.Add(KeyOf(*key), Follow(*key, *bubble));
    StartPlacement();
    SetTitleSprite(ChildComponent<engine::Image>(bubble, "icon"), AtlasType::emoji,
                   "emoji" + CSUtils::IntToTwoLengthString(emojiId));
    // Has to follow TakeTitle, whose Park() sets the scale to 1, while the pop starts from 0.
    ShowMoodBubble(bubble);
    // Bound to this bubble's life, not the character's: a bubble replaced or removed early
    // takes its timer with it, so the timer never hides the bubble in its next use.
    const engine::ObjectLife life(&bubble->gameObject());
    engine::Scheduler::Get().After(kEmojiSeconds,
                                   [keyRef = engine::Ref<engine::Transform>(key),
                                    bubbleRef = engine::Ref<engine::Transform>(bubble), life] {
                                       RoleTitleMgr* titles = Running();
                                       if (!titles) return;
                                       // The shrink takes time too, so the bubble is compared once
                                       // more at its end: the character may have been given
                                       // another emoji meanwhile, and that one has to stay.
                                       titles->HideMoodBubble(bubbleRef.Get(), [keyRef, life] {
                                           if (RoleTitleMgr* shown = Running())
                                               shown->RemoveMoodEventIf(keyRef.Get(), life);
                                       });
                                   },
                                   {.owner = engine::Ref<engine::GameObject>(bubble->gameObject())});
}

void RoleTitleMgr::RemoveMoodEvent(RoleBase* role) {
    engine::Transform* key = KeyTransform(role);
    if (!key) return;
    const uint64_t k = KeyOf(*key);
    if (const FollowedTitle* entry = moodRoleList.Find(k)) {
        Release(*entry);
        moodRoleList.Remove(k);
    }
}

void RoleTitleMgr::RemoveMoodEventIf(engine::Transform* key, const engine::ObjectLife& bubble) {
    if (!key || !bubble.Alive()) return;
    const uint64_t k = KeyOf(*key);
    const FollowedTitle* entry = moodRoleList.Find(k);
    if (!entry || entry->title.Get() != &bubble.Get()->transform()) return;
    Release(*entry);
    moodRoleList.Remove(k);
}

void RoleTitleMgr::RecycleMood(RoleBase* role) {
    RemoveMoodEvent(role);
}

engine::Transform* RoleTitleMgr::GetMoodBubble(RoleBase* role) {
    const FollowedTitle* entry = Live(moodRoleList, KeyTransform(role));
    return entry ? entry->title.Get() : nullptr;
}

void RoleTitleMgr::ShowMoodBubble(engine::Transform* bubble) {
    if (!bubble) return;
    bubble->gameObject().SetActive(true);
    bubble->SetLocalScale({0, 0, 0});
    engine::tweens::Scale(*bubble, 1.0f, kBubblePopSeconds).SetEase(engine::Ease::OutSine);
}

// With no bubble the callback runs at once. Otherwise it runs when the shrink ends, after the
// bubble has been switched off, so a callback that hands the bubble back does so last.
void RoleTitleMgr::HideMoodBubble(engine::Transform* bubble, std::function<void()> callback) {
    if (!bubble) {
        if (callback) callback();
        return;
    }
    bubble->SetLocalScale({1, 1, 1});
    engine::tweens::Scale(*bubble, 0.0f, kBubblePopSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([ref = engine::Ref<engine::Transform>(bubble), callback = std::move(callback)] {
            if (engine::Transform* shown = ref.Get()) shown->gameObject().SetActive(false);
            if (callback) callback();
        });
}

// ---- spy health bars ----------------------------------------------------------------------------

void RoleTitleMgr::AddSpyHpBar(RoleBase* spy) {
    engine::Transform* key = KeyTransform(spy);
    if (!key) return;
    RemoveSpyHpBar(spy);
    const UIRoleTitle* page = Page();
    engine::Transform* bar = TakeTitle(page ? page->SpyHp() : nullptr);
    if (!bar) return;
    bar->gameObject().SetName(key->gameObject().name());
    spyHpBarList.Add(KeyOf(*key), Follow(*key, *bar));
    StartPlacement();
    // Comes after the entry is filed, because the reset finds the bar through the map. It is
    // needed as a reused bar may still show the health of its last spy.
    ResetSpyHpBar(spy);
}

void RoleTitleMgr::ResetSpyHpBar(RoleBase* spy) {
    const FollowedTitle* entry = Live(spyHpBarList, KeyTransform(spy));
    if (!entry) return;
    if (auto* slider = entry->title->gameObject().GetComponent<engine::Slider>()) slider->SetValue(kSpyHp);
    entry->title->gameObject().SetActive(true);
}

engine::Slider* RoleTitleMgr::GetSpyHpBar(RoleBase* spy) {
    const FollowedTitle* entry = Live(spyHpBarList, KeyTransform(spy));
    return entry ? entry->title->gameObject().GetComponent<engine::Slider>() : nullptr;
}

void RoleTitleMgr::RecycleSpyHpBar(RoleBase* spy) {
    RemoveSpyHpBar(spy);
}

void RoleTitleMgr::RemoveSpyHpBar(RoleBase* spy) {
    engine::Transform* key = KeyTransform(spy);
    if (!key) return;
    const uint64_t k = KeyOf(*key);
    if (const FollowedTitle* entry = spyHpBarList.Find(k)) {
        Release(*entry);
        spyHpBarList.Remove(k);
    }
}

// ---- floats -------------------------------------------------------------------------------------

void RoleTitleMgr::AddMoenyTitle(const engine::Vector3& worldPos, int32_t money, GameEvent gameEvent) {
    // The money is the point; the float only shows it.
    if (gameEvent == GameEvent::CurePatient)
        GameMgr::GetInstance().AddCureMoney(money);
    else
        PlayerMgr::GetInstance().AddGold(money);
    if (!CSUtils::MainCamera()) return;
    const UIRoleTitle* page = Page();
    engine::Transform* title = TakeTitle(page ? page->AddMoeny() : nullptr);
    if (!title) return;
    if (auto* text = title->gameObject().GetComponent<engine::Text>()) text->text = fmt::format("+{}", money);
    // Placed here already, so the float does not wait at the parked position for the next
    // placement step.
    PlaceAt(*title, worldPos);
    RiseFloat(&RoleTitleMgr::addMoneyList, *title, [worldPos] { return worldPos; });
}

void RoleTitleMgr::AddGoodRateEffect(RoleBase* role, int32_t rate) {
    if (rate < 1 || !KeyTransform(role) || !role->gameObject().GetComponent<Patient>()) return;
    try {
        const UIRoleTitle* page = Page();
        engine::Transform* title = TakeTitle(page ? page->Good() : nullptr);
        if (!title) return;
        if (auto* value = ChildComponent<engine::Text>(title, "value")) {
            value->text = fmt::format("+{}", rate);
            value->color = engine::Color{1, 1, 1, 1};
        }
        SetTitleSprite(ChildComponent<engine::Image>(title, "icon"), AtlasType::main, "h_fur_happiness02");
        // The float rises over the patient as it walks; where it was last seen once it is gone.
        RiseFloat(&RoleTitleMgr::goodRateList, *title,
                  [patient = engine::Ref<engine::Transform>(role->transform()),
                   last = role->transform().position()]() mutable {
                      if (const engine::Transform* t = patient.Get()) last = t->position();
                      return last;
                  });
    } catch (const std::exception& e) {
        // Logged and not passed on, so a failed effect does not stop the caller.
        CrashlyticsMgr::GetInstance().LogException(e, "AddGoodRateEffect");
    }
}

void RoleTitleMgr::RiseFloat(FloatMap RoleTitleMgr::*which, engine::Transform& title,
                             std::function<engine::Vector3()> origin) {
    // Keyed by the title itself and not by what it rises over, so several floats can rise from one
    // place at a time. The member pointer picks the map, which lets money and rating floats share
    // this code.
    const uint64_t k = KeyOf(title);
    const engine::ObjectLife life(&title.gameObject());
    (this->*which).Set(k, FloatTitle{engine::Ref<engine::Transform>(title), life, origin(), {}, {}});
    StartPlacement();
    // Linked to the float's life: a float handed back early (Clear) takes its rise with it, so the
    // completion never hands back an object that has been given to a newer float since.
    engine::Tween rise =
        engine::tweens::Value(engine::Vector3(0, 0, 0), engine::Vector3(0, kFloatRise, 0), kFloatSeconds,
                              [which, k, origin](const engine::Vector3& offset) {
                                  // Looked up by key on each tick, because the entry may be gone
                                  // by then. The eased offset is added to the present origin: with
                                  // an origin of (4, 0, 2) and a rise of 2, halfway gives (4, 1,
                                  // 2).
                                  RoleTitleMgr* titles = Running();
                                  if (FloatTitle* entry = titles ? (titles->*which).Find(k) : nullptr)
                                      entry->point = origin() + offset;
                              })
            .SetEase(engine::Ease::InOutSine)
            .SetLink(engine::Ref<engine::Object>(title.gameObject()))
            .OnComplete([which, k, life] {
                try {
                    RoleTitleMgr* titles = Running();
                    const FloatTitle* entry = titles ? (titles->*which).Find(k) : nullptr;
                    if (!entry || !life.Alive()) return;
                    // The pointer is read before Remove, which ends the entry it comes from. The
                    // entry goes before the recycle, so no placement step meets a float that is
                    // already back in the pool.
                    engine::Transform* shown = entry->title.Get();
                    (titles->*which).Remove(k);
                    PoolMgr::GetInstance().Recycle(shown);
                } catch (const std::exception& e) {
                    CrashlyticsMgr::GetInstance().LogException(e, "RoleTitleMgr float");
                    throw;
                }
            });
    // The tween is made after the entry was filed, so its handle is added now. The destructor
    // needs it to stop the rise when there is no pool to clear into.
    if (FloatTitle* entry = (this->*which).Find(k)) entry->rise = rise;
}

std::vector<engine::Transform*> RoleTitleMgr::MoneyTitles() const {
    std::vector<engine::Transform*> out;
    for (const auto& [k, entry] : addMoneyList)
        if (engine::Transform* t = entry.title.Get()) out.push_back(t);
    return out;
}

std::vector<engine::Transform*> RoleTitleMgr::GoodRateTitles() const {
    std::vector<engine::Transform*> out;
    for (const auto& [k, entry] : goodRateList)
        if (engine::Transform* t = entry.title.Get()) out.push_back(t);
    return out;
}

// ---- removal of everything ----------------------------------------------------------------------

void RoleTitleMgr::RecycleRole(RoleBase* role) {
    // A spy's health bar is not touched here: it goes through RemoveSpyHpBar.
    RemoveTalkEvent(role);
    RemoveMoodEvent(role);
}

// Titles go back before their map is cleared, as the entries are what leads to them. The placement
// step ends as well, and the next title added starts it again.
void RoleTitleMgr::Clear() {
    for (TitleMap* map : {&talkRoleList, &moodRoleList, &spyHpBarList}) {
        for (const auto& [k, entry] : *map)
            Release(entry);
        map->Clear();
    }
    for (FloatMap* map : {&goodRateList, &addMoneyList}) {
        // Each float goes back once: its rise is linked to it and ends with it.
        for (const auto& [k, entry] : *map)
            if (entry.titleLife.Alive()) PoolMgr::GetInstance().Recycle(entry.title.Get());
        map->Clear();
    }
    for (const auto& [k, entry] : fixDepartmentList)
        Release(entry);
    fixDepartmentList.Clear();
    for (ButtonMap* map : {&fixDeviceClickList, &cleanTrashClickList, &clickAwardCarList}) {
        for (const auto& [k, entry] : *map)
            ReleaseButton(entry);
        map->Clear();
    }
    placement_.Dispose();
}
