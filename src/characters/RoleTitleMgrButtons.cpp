// The titles the player taps: bobbing repair, clean-litter and award-car buttons, and the build
// countdowns of departments and areas.

#include <memory>
#include <string>
#include <utility>

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "core/PoolMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "incidents/TrashItem.h"
#include "progression/UnLockSpeedData.h"
#include "ui/ButtonCtrl.h"
#include "ui/PromptText.h"
#include "ui/UIManager.h"
#include "ui/UIRoleTitle.h"

namespace {

// Puts tappable titles over repair points, litter and cars, and build countdowns over lock markers
// and lock boxes. Each kind of button has its own map with one live title per key, and all go the
// same way: look for a live entry, take a copy of the template, record it through AddButton, which
// starts the bob and the placement, then register the click. Removal goes through ReleaseButton,
// which ends the bob before the title is handed back. Countdowns sit in the talk slot instead, so
// a key that already shows a talk-slot title gets none; a timer drives each one and frees the slot
// before reporting the end.
constexpr const char* kSpeedUpPage = "UIUnlockSpeedup";
constexpr const char* kRepairTipKey = "h_tip19";

// The id is a department's number or an area's id depending on isRegion, so the two must stay
// paired. When the page can't be shown the tap is only logged.
void OpenBuildSpeedUp(bool isRegion, int32_t id) {
    UIManager& ui = UIManager::GetInstance();
    if (!ui.CanShowPage(kSpeedUpPage)) {
        engine::log::Info("RoleTitleMgr: no speed-up page to open for {} {}",
                          isRegion ? "area" : "department", id);
        return;
    }
    ui.ShowPage(kSpeedUpPage, engine::Value::Record(UnLockSpeedData{.isRegion = isRegion, .id = id}));
}

// What one countdown keeps between the ticks of its timer.
struct BuildingCountdown {
    engine::Ref<engine::Transform> key;
    engine::Ref<engine::Transform> title;
    // Taken when the countdown starts, so the last tick can tell this use of the title from a
    // later one in the same slot.
    engine::ObjectLife titleLife;
    int32_t residueSecond = 0;
    int32_t totalSecond = 0;
    int32_t id = 0;
    // Both callbacks may be empty: without residue the tick counts down by itself, without finish
    // the countdown just ends.
    RoleTitleMgr::BuildingFinish finish;
    RoleTitleMgr::BuildingResidue residue;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Slider> timeSlider;
    // Kept here so that the tick can end its own timer.
    engine::Subscription timer;

    // Text and slider are updated independently, so a title that lacks one of them still shows the
    // other.
    void Show() const {
        if (engine::Text* text = timeText.Get()) text->text = CSUtils::AutoChangeSecondsFormat(residueSecond);
        if (engine::Slider* slider = timeSlider.Get())
            slider->SetValue(RoleTitleMgr::BuildingProgress(residueSecond, totalSecond));
    }
};

// A missing child gives an empty reference, which Show skips.
template <class T>
engine::Ref<T> CountdownPart(engine::Transform& title, std::string_view path) {
    engine::Transform* child = title.Find(path);
    return engine::Ref<T>(child ? child->gameObject().GetComponent<T>() : nullptr);
}

}  // namespace

// ---- button records -----------------------------------------------------------------------------

void RoleTitleMgr::SetTitleBtnTween(TitleBtnInfo& info) {
    // Both lambdas hold info by reference, so it must outlive the tween and stay at one address.
    // The tween changes only the offset in TitleTweenPos, not the title's transform: up to 0.6 in
    // 0.7 seconds, back in another 0.7, without end.
    engine::Tween bob =
        engine::tweens::To<engine::Vector3>([&info] { return info.TitleTweenPos; },
                                            [&info](const engine::Vector3& v) { info.TitleTweenPos = v; },
                                            engine::Vector3(0, kBobHeight, 0), kBobSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
    // The bob ends with this use of the button's title.
    if (engine::Button* button = info.ClickBtn.Get())
        bob.SetLink(engine::Ref<engine::Object>(button->gameObject()));
    info.BtnTween = bob;
}

// A lookup here can remove an entry, so don't call it while iterating the same map or while
// holding a pointer to the key's entry. A null result for a real key also means the key is free
// for a new button.
RoleTitleMgr::ButtonTitle* RoleTitleMgr::Live(ButtonMap& map, engine::Transform* key) {
    if (!key) return nullptr;
    const uint64_t k = KeyOf(*key);
    ButtonTitle* entry = map.Find(k);
    if (!entry || !entry->followed.Stale()) return entry;
    // Releasing reads the entry, so it has to come before the removal.
    ReleaseButton(*entry);
    map.Remove(k);
    return nullptr;
}

// Leaves the map alone; the caller removes the entry afterwards. The bob must stop first, because
// its lambdas write into the info that the entry owns.
void RoleTitleMgr::ReleaseButton(const ButtonTitle& entry) {
    if (entry.info && entry.info->BtnTween.IsActive()) entry.info->BtnTween.Kill();
    Release(entry.followed);
}

// Returns null and records nothing when the key or title is null or the key already has a live
// button; the title then stays with the caller. Use the returned entry before changing the map
// again.
RoleTitleMgr::ButtonTitle* RoleTitleMgr::AddButton(ButtonMap& map, engine::Transform* key,
                                                   engine::Transform* title) {
    if (!key || !title || Live(map, key)) return nullptr;
    // Allocated on its own so that the bob's references stay good wherever the map keeps its
    // entry.
    auto info = std::make_shared<TitleBtnInfo>();
    // Must be set before SetTitleBtnTween, which links the bob to this button's object.
    info->ClickBtn = engine::Ref<engine::Button>(title->gameObject().GetComponent<engine::Button>());
    const uint64_t k = KeyOf(*key);
    map.Add(k, ButtonTitle{Follow(*key, *title), {}, info});
    SetTitleBtnTween(*info);
    // Keeps the pooled copy off screen until its first placement, rather than showing it where it
    // last stood.
    Park(*title);
    StartPlacement();
    return map.Find(k);
}

// Looks the entry up directly instead of through Live, since it is released whether stale or not.
// A key without an entry is ignored, so removing twice does no harm.
void RoleTitleMgr::RemoveButton(ButtonMap& map, engine::Transform* key) {
    if (!key) return;
    const uint64_t k = KeyOf(*key);
    if (const ButtonTitle* entry = map.Find(k)) {
        ReleaseButton(*entry);
        map.Remove(k);
    }
}

// ---- repair buttons -----------------------------------------------------------------------------

void RoleTitleMgr::AddFixDeviceClick(RoleEventBehaviour* point) {
    // Checked before TakeTitle, so a repeated request doesn't take a copy from the pool that
    // nothing would record.
    if (!point || Live(fixDeviceClickList, &point->transform())) return;
    const UIRoleTitle* page = Page();
    engine::Transform* title = TakeTitle(page ? page->Repair() : nullptr);
    if (!title) return;
    AddFixDeviceClickList(point, title);
    ButtonCtrl::RegistBtnAndClick(
        title, "",
        [](const std::string&) {
            RoleTitleMgr* titles = Running();
            if (!titles) return;
            float& LastClickTime = titles->LastClickTime;
            const auto now = static_cast<float>(engine::Time::GameTime());
            // One toast a second however fast the player taps; every tap speeds the repair.
            if (now - LastClickTime > 1.0f) {
                PromptText::CreatePromptText(kRepairTipKey);
                // Moves on only when a toast is shown, so steady tapping can't hold back the next
                // one. After a toast at 10.0, a tap at 10.5 shows none and one at 11.2 does; all
                // three send the event.
                LastClickTime = now;
            }
            QEventSystem::SendEvent(GameEvent::ClickRepairBtn);
        },
        nullptr, true, false, true);
}

void RoleTitleMgr::AddFixDeviceClickList(RoleEventBehaviour* point, engine::Transform* title) {
    if (!point) return;
    ButtonTitle* entry = AddButton(fixDeviceClickList, &point->transform(), title);
    if (!entry) return;
    // The removal by department and device index finds its button through this reference; an entry
    // without it is passed over.
    entry->point = engine::Ref<RoleEventBehaviour>(point);
    title->gameObject().SetName(std::string(engine::ToString(point->GetDepartmentType())));
}

void RoleTitleMgr::RemoveFixDeviceClickList(DepartmentType departmentType, int32_t cureDeviceIndex) {
    engine::Transform* match = nullptr;
    for (const auto& [k, entry] : fixDeviceClickList) {
        const RoleEventBehaviour* point = entry.point.Get();
        if (point && point->GetDepartmentType() == departmentType && point->Index() == cureDeviceIndex) {
            // Only remembers the match: removing it here would change the map while the loop is
            // still walking it.
            match = &point->transform();
            break;
        }
    }
    if (match) RemoveButton(fixDeviceClickList, match);
}

void RoleTitleMgr::RemoveFixDeviceClickList(RoleEventBehaviour* point) {
    if (point) RemoveButton(fixDeviceClickList, &point->transform());
}

engine::Transform* RoleTitleMgr::GetFixDeviceClick(RoleEventBehaviour* point) {
    const ButtonTitle* entry = point ? Live(fixDeviceClickList, &point->transform()) : nullptr;
    return entry ? entry->followed.title.Get() : nullptr;
}

// ---- clean-litter buttons -----------------------------------------------------------------------

void RoleTitleMgr::AddCleanTrashClick(engine::Transform* trash) {
    if (!trash || Live(cleanTrashClickList, trash)) return;
    const UIRoleTitle* page = Page();
    engine::Transform* title = TakeTitle(page ? page->CleanTrash() : nullptr);
    if (!title) return;
    AddCleanTrashClickList(trash, title);
    // The click keeps a reference and looks for the TrashItem at the moment of the tap, so a tap
    // after the litter is gone does nothing.
    ButtonCtrl::RegistBtnAndClick(
        title, "",
        [litter = engine::Ref<engine::Transform>(trash)](const std::string&) {
            if (engine::Transform* t = litter.Get())
                if (auto* item = t->gameObject().GetComponent<TrashItem>()) item->Click();
        },
        nullptr, true, false, true);
}

void RoleTitleMgr::AddCleanTrashClickList(engine::Transform* trash, engine::Transform* title) {
    AddButton(cleanTrashClickList, trash, title);
}

void RoleTitleMgr::RemoveCleanTrashClickList(engine::Transform* trash) {
    RemoveButton(cleanTrashClickList, trash);
}

engine::Transform* RoleTitleMgr::GetCleanTrashClick(engine::Transform* trash) {
    const ButtonTitle* entry = Live(cleanTrashClickList, trash);
    return entry ? entry->followed.title.Get() : nullptr;
}

// ---- award-car buttons --------------------------------------------------------------------------

void RoleTitleMgr::AddClickAwardCar(engine::Transform* car, ClickHandler onClick) {
    if (!car || Live(clickAwardCarList, car)) return;
    const UIRoleTitle* page = Page();
    engine::Transform* title = TakeTitle(page ? page->ClickAwardCar() : nullptr);
    if (!title) return;
    AddClickAwardCarList(car, title);
    ButtonCtrl::RegistBtnAndClick(title, "", std::move(onClick), nullptr, false, false, false);
}

void RoleTitleMgr::AddClickAwardCarList(engine::Transform* car, engine::Transform* title) {
    AddButton(clickAwardCarList, car, title);
}

// Gives the Button component rather than the title, and null when the title carries none.
// AddButton fills info for each entry, so it needs no check here.
engine::Button* RoleTitleMgr::GetClickAwardCar(engine::Transform* car) {
    const ButtonTitle* entry = Live(clickAwardCarList, car);
    return entry ? entry->info->ClickBtn.Get() : nullptr;
}

void RoleTitleMgr::RemoveClickAwardCarList(engine::Transform* car) {
    RemoveButton(clickAwardCarList, car);
}

// ---- build countdowns ---------------------------------------------------------------------------

float RoleTitleMgr::BuildingProgress(int32_t residueSecond, int32_t totalSecond) {
    // Also keeps the division below from dividing by zero.
    if (totalSecond <= 0) return 1.0f;
    // Cast before dividing, as whole-number division would drop the fraction: 30 seconds left of
    // 120 gives 90 / 120 = 0.75.
    return static_cast<float>(totalSecond - residueSecond) / static_cast<float>(totalSecond);
}

void RoleTitleMgr::AddBuildingTimeDepartment(engine::Transform* lockMarker, int32_t residueSecond,
                                             int32_t totalSecond, DepartmentType departmentType,
                                             BuildingFinish finish, BuildingResidue residue) {
    const UIRoleTitle* page = Page();
    // The department travels as a plain number from here on and comes back as the id given to
    // finish, residue and the speed-up page.
    AddBuilding(lockMarker, page ? page->BuildingTime() : nullptr, false, residueSecond, totalSecond,
                static_cast<int32_t>(departmentType), std::move(finish), std::move(residue));
}

void RoleTitleMgr::AddBuildingTimeRegion(engine::Transform* lockBox, int32_t residueSecond,
                                         int32_t totalSecond, int32_t regionId, BuildingFinish finish,
                                         BuildingResidue residue) {
    const UIRoleTitle* page = Page();
    AddBuilding(lockBox, page ? page->BuildingRegionTime() : nullptr, true, residueSecond, totalSecond,
                regionId, std::move(finish), std::move(residue));
}

void RoleTitleMgr::AddBuilding(engine::Transform* key, engine::Transform* prefab, bool isRegion,
                               int32_t residueSecond, int32_t totalSecond, int32_t id, BuildingFinish finish,
                               BuildingResidue residue) {
    // The talk slot is shared with rings, state bars and bubbles, so any live title there blocks
    // the countdown, and finish will not be called for it.
    if (!key || Live(talkRoleList, key)) return;
    engine::Transform* title = TakeTitle(prefab);
    if (!title) return;
    AddBuildingTime(key, title, residueSecond, totalSecond, id, std::move(finish), std::move(residue));
    if (isRegion) title->SetLocalScale({1, 1, 1});
    ButtonCtrl::RegistBtnAndClick(
        title, "", [isRegion, id](const std::string&) { OpenBuildSpeedUp(isRegion, id); }, nullptr, true,
        false, true);
}

void RoleTitleMgr::AddBuildingTime(engine::Transform* key, engine::Transform* title, int32_t residueSecond,
                                   int32_t totalSecond, int32_t id, BuildingFinish finish,
                                   BuildingResidue residue) {
    // Checked again because this method can be called directly with a title of the caller's own;
    // on a refusal that title is left untouched.
    if (!key || !title || Live(talkRoleList, key)) return;
    auto countdown = std::make_shared<BuildingCountdown>();
    countdown->key = engine::Ref<engine::Transform>(key);
    countdown->title = engine::Ref<engine::Transform>(title);
    countdown->titleLife = engine::ObjectLife(&title->gameObject());
    countdown->residueSecond = residueSecond;
    countdown->totalSecond = totalSecond;
    countdown->id = id;
    countdown->finish = std::move(finish);
    countdown->residue = std::move(residue);
    countdown->timeText = CountdownPart<engine::Text>(*title, "time_text");
    countdown->timeSlider = CountdownPart<engine::Slider>(*title, "slider_time");
    // Fills in the text and bar before the first tick, so the pooled copy doesn't show what its
    // last use left there.
    countdown->Show();
    // Takes the slot before the timer starts, so the last tick has an entry to remove.
    AddToTalkRoleList(key, title);
    // The query decides what is left, so a speed-up bought meanwhile shows on the next tick. The
    // timer is the title's: it rests while the title is hidden and ends when it goes back.
    countdown->timer = engine::Scheduler::Get().Every(
        1.0,
        [countdown](int64_t) {
            BuildingCountdown& c = *countdown;
            // Without a query the count drops by one a tick: a start of 3 shows 2, then 1, and
            // ends at 0 on the third. A start of 0 still waits for the first tick to end.
            c.residueSecond = c.residue ? c.residue(c.id) : c.residueSecond - 1;
            c.Show();
            if (c.residueSecond > 0) return;
            // Stopped before the callbacks below, so whatever finish does, no further tick can
            // call it again.
            c.timer.Dispose();
            // The slot is freed before finish runs, so finish can put a new title on the same key.
            // Matching the title's life leaves a title that has since replaced this one in place.
            if (RoleTitleMgr* titles = Running()) titles->RemoveTalkEventIf(c.key.Get(), c.titleLife);
            if (c.finish) c.finish(c.id);
        },
        {.owner = engine::Ref<engine::GameObject>(title->gameObject()), .onlyWhileActive = true});
}
