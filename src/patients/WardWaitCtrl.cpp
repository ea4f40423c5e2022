/*
 * Shares a room's spots among the patients in one desk's line. The spots are fetched once and
 * copied into a free list; taking a spot moves it from that list into a holding, and giving it
 * back reverses this. GetDepartmentCure makes the assignment, and GetQueuePos goes through it, so
 * asking for a position can itself claim a spot. Holdings of characters that are gone are swept
 * before spots are assigned. Subclasses change the kinds of spot or narrow the lists and reuse the
 * rest.
 */
#include "patients/WardWaitCtrl.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "data/FurnitureDataMgr.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"
#include "hospital/GameSceneEventTarget.h"

namespace {

// Empty references sort as index 0, and spots of equal index keep their order.
void SortByIndex(WardWaitCtrl::PointList& spots) {
    std::stable_sort(spots.begin(), spots.end(), [](const auto& a, const auto& b) {
        const int32_t ia = a ? a->Index() : 0;
        const int32_t ib = b ? b->Index() : 0;
        return ia < ib;
    });
}

bool IsBlankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

WardWaitCtrl::WardWaitCtrl(RoleEventBehaviour& point) : DepartmentWaitCtrl(point) {
    QEventSystem::RegisterEvent(GameEvent::DepartmentUpdate, this, &WardWaitCtrl::OnDepartmentUpdate);
}

// The controller is not an engine object: the bus would keep calling it after its registry is gone.
WardWaitCtrl::~WardWaitCtrl() {
    QEventSystem::UnRegisterEvent(GameEvent::DepartmentUpdate, this, &WardWaitCtrl::OnDepartmentUpdate);
}

// ---- spots ---------------------------------------------------------------------------------------

const WardWaitCtrl::PointList& WardWaitCtrl::AllSpots() {
    if (allFetched) return departmentAllCureList;
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!points) return departmentAllCureList;
    for (const SceneEventType kind : SpotKinds())
        if (const PointList* found = points->GetSceneEventPos(kind))
            departmentAllCureList.insert(departmentAllCureList.end(), found->begin(), found->end());
    // Set only once the registry was there, so a call made too early returns an empty list and the
    // next one tries again.
    allFetched = true;
    return departmentAllCureList;
}

WardWaitCtrl::PointList& WardWaitCtrl::FreeSpots() {
    if (!freeFilled) {
        const PointList& all = AllSpots();
        // The free list is filled from a completed fetch only; marking it filled earlier would
        // leave it without the room's spots for good.
        if (allFetched) {
            canUseCureList = all;
            SortByIndex(canUseCureList);
            freeFilled = true;
        }
    }
    return canUseCureList;
}

WardWaitCtrl::PointList WardWaitCtrl::DepartmentAllCureList() {
    return AllSpots();
}

int32_t WardWaitCtrl::DepartmentAllCureCanUseCount() {
    const PointList all = DepartmentAllCureList();
    return static_cast<int32_t>(std::count_if(
        all.begin(), all.end(), [](const auto& spot) { return spot && spot->IsCanUseEvent(); }));
}

WardWaitCtrl::PointList WardWaitCtrl::CanUseCureList() {
    return FreeSpots();
}

RoleEventBehaviour* WardWaitCtrl::GetCanUseCure() {
    PointList& free = FreeSpots();
    // Unusable spots are passed over but stay in the list, so they can be taken once they become
    // usable.
    for (auto it = free.begin(); it != free.end(); ++it)
        if (RoleEventBehaviour* spot = it->Get(); spot && spot->IsCanUseEvent()) {
            free.erase(it);
            return spot;
        }
    return nullptr;
}

void WardWaitCtrl::RecycleCanUseCure(RoleEventBehaviour* spot) {
    if (!spot) return;
    PointList& free = FreeSpots();
    // A spot given back twice is listed once; a second entry would let two patients hold it.
    if (std::find(free.begin(), free.end(), spot) != free.end()) return;
    free.emplace_back(spot);
    SortByIndex(free);
}

// ---- holders -------------------------------------------------------------------------------------

const WardWaitCtrl::Holding* WardWaitCtrl::HoldingOf(const RoleBase& role) const {
    for (const Holding& held : useingCureDic)
        if (held.role == &role && held.life.Alive()) return &held;
    return nullptr;
}

RoleEventBehaviour* WardWaitCtrl::RoleUseingCure(const RoleBase& role) {
    const Holding* held = HoldingOf(role);
    return held ? held->spot.Get() : nullptr;
}

void WardWaitCtrl::ReleaseGoneHolders() {
    for (auto it = useingCureDic.begin(); it != useingCureDic.end();) {
        if (it->role != nullptr && it->life.Alive()) {
            ++it;
            continue;
        }
        // The spot goes back to the free list before its holding is erased, since the holding
        // carries the reference to it.
        RecycleCanUseCure(it->spot.Get());
        it = useingCureDic.erase(it);
    }
}

void WardWaitCtrl::RecycleRoleCure(const RoleBase& role) {
    ReleaseGoneHolders();
    // After the sweep the holdings left have living holders, so comparing the role alone is
    // enough.
    auto it = std::find_if(useingCureDic.begin(), useingCureDic.end(),
                           [&role](const Holding& held) { return held.role == &role; });
    if (it == useingCureDic.end()) return;
    RecycleCanUseCure(it->spot.Get());
    useingCureDic.erase(it);
}

RoleEventBehaviour* WardWaitCtrl::GetDepartmentCure(RoleBase& role) {
    ReleaseGoneHolders();
    // A holder keeps its spot whatever its present place in line, so repeated calls give the same
    // answer.
    if (RoleEventBehaviour* held = RoleUseingCure(role)) return held;
    const int32_t place = GetRoleIndex(role);
    // With three usable spots, places 0 to 2 may take one and place 3 gets null. The second test
    // matters where a subclass shortens the list, as the pharmacy does when its nurses are busy.
    if (place >= DepartmentAllCureCanUseCount() || CanUseCureList().empty()) return nullptr;
    RoleEventBehaviour* spot = GetCanUseCure();
    if (spot)
        useingCureDic.push_back(
            Holding{engine::Ref<RoleBase>(role), engine::ObjectLife(&role.gameObject()), engine::Ref(spot)});
    return spot;
}

void WardWaitCtrl::RecycleHospitalCure(RoleEventBehaviour* spot) {
    RecycleCanUseCure(spot);
    // The holding is found by spot, not by role, so the caller need not know who held it.
    auto it = std::find_if(useingCureDic.begin(), useingCureDic.end(),
                           [spot](const Holding& held) { return held.spot == spot; });
    if (it != useingCureDic.end()) useingCureDic.erase(it);
}

int32_t WardWaitCtrl::GetCureEventIndex(RoleBase& role) {
    // Numbers shown outside start at 1, so the front of the line, place 0, gives 1.
    return GetRoleIndex(role) + 1;
}

RoleBase* WardWaitCtrl::GetCureEventRole(int32_t index) {
    ReleaseGoneHolders();
    // A holder is looked up by its spot's index first; without a match the number is read as a
    // place in line, so 3 means place 2.
    for (const Holding& held : useingCureDic)
        if (const RoleEventBehaviour* spot = held.spot.Get(); spot && spot->Index() == index)
            return held.role.Get();
    return GetRoleByIndex(index - 1);
}

// ---- the line ------------------------------------------------------------------------------------

engine::Vector3 WardWaitCtrl::QueueEndPos() const {
    return Behind(*DefaultWaitEventBehaviour(), 2.0f);
}

engine::Vector3 WardWaitCtrl::QueueAddRole(RoleBase& role) {
    DropGone();
    // A character already in line keeps its place instead of joining again.
    if (!IsHaveQueue(role)) Join(role);
    return QueueEndPos();
}

engine::Vector3 WardWaitCtrl::GetQueuePos(RoleBase& role) {
    if (const RoleEventBehaviour* spot = GetDepartmentCure(role)) return spot->Pos();
    // The usable spots are taken off the place: place 5 with three usable spots stands 2 behind
    // the wait point. A patient whose place is below that count but who got no spot comes out
    // negative and is raised to 0.
    int32_t standing = GetRoleIndex(role) - DepartmentAllCureCanUseCount();
    if (standing < MaxIdleQueueLenght || GreaterMaxIdleQueueLenght(role))
        standing = std::max(standing, 0);
    else
        engine::log::Error("index = {}", standing);
    return Behind(*DefaultWaitEventBehaviour(), static_cast<float>(standing));
}

engine::Vector3 WardWaitCtrl::GetWaitOrientation(RoleBase&) {
    return DefaultWaitEventBehaviour()->Orientation();
}

RoleEventBehaviour* WardWaitCtrl::GetWaitEvent(RoleBase&) {
    return DefaultWaitEventBehaviour();
}

bool WardWaitCtrl::GreaterMaxIdleQueueLenght(RoleBase& role) {
    // Without an idle wait point no place counts as too far back, and neither does the front of
    // the line.
    if (!IdleWaitEventBehaviour) return false;
    const int32_t place = GetRoleIndex(role);
    if (place <= 0) return false;
    return place - DepartmentAllCureCanUseCount() >= MaxIdleQueueLenght;
}

void WardWaitCtrl::NoticeRoleQueueInfo() {
    notice.Dispose();
    // One place is handled per late frame, from the front, so a long line is not called all at
    // once. A new notice drops the running one and starts again at place 0.
    auto next = std::make_shared<size_t>(0);
    notice = engine::Scheduler::Get().EveryLateFrame(
        [this, next] {
            DropGone();
            if (QueueRoleList.empty()) {
                notice.Dispose();
                return;
            }
            if (*next < QueueRoleList.size()) {
                const size_t place = (*next)++;
                // A holder is at its spot already; telling it its place would send it back in line.
                if (RoleBase* role = QueueRoleList[place].Get(); role && !RoleUseingCure(*role))
                    role->CallQueueIndex(point.Get(), static_cast<int32_t>(place));
            }
            if (*next >= QueueRoleList.size()) notice.Dispose();
        },
        {.owner = engine::Ref<engine::GameObject>(point->gameObject())});
}

void WardWaitCtrl::WaitCheckFront(RoleBase& role) {
    const int32_t place = GetRoleIndex(role);
    // The front of the line has nobody ahead to pass.
    if (place < 1) return;
    RoleBase* ahead = QueueRoleList[static_cast<size_t>(place - 1)].Get();
    // Nobody passes a holder: it is on its way to its spot, not behind in line.
    if (!ahead || RoleUseingCure(*ahead) || !IsFallenBehind(*ahead)) return;
    Overtake(role, *ahead, place);
}

void WardWaitCtrl::OnDepartmentUpdate(int32_t, const QEventSystem::Args& args) {
    if (args.size() < 3 || !args[0].IsEnum() || !args[1].IsInt() || !args[2].IsInt()) return;
    // Only a ward update whose last value is 1 goes on to the furniture lookup.
    if (args[0].AsEnum<::DepartmentType>() != ::DepartmentType::Ward || args[2].AsInt() != 1) return;
    const FurnitureDataCell cell = FurnitureDataMgr::GetInstance().GetDepartmentFurnitureLevelupCell(
        ::DepartmentType::Ward, args[1].AsInt(), 1);
    // Other ward furniture adds no spot to hand out, so the model name decides whether the line is
    // called again.
    if (!IsBlankText(cell.name()) && cell.model().find("bingchuang") != std::string::npos)
        NoticeRoleQueueInfo();
}
