/*
 * Sorts the scene's interaction points into tables at load, then answers where characters may sit,
 * park, wash, be treated or queue. Awake collects the points under this object and File routes
 * them by kind into pools, department tables, desks or the managers that use them; the desks then
 * receive their waiting places. Pool points move between a free list and an in-use list as they
 * are taken and recycled, while the table by kind keeps listing them. Queue calls on a talk point
 * go to its department's desk, and those on other kinds mostly go to a line made on demand. A
 * filing error ends the filling early, so lookups depend on Awake having run through.
 */
#include "hospital/GameSceneEventTarget.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/CSUtils.h"
#include "data/tables/StaffConfig.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentWaitCtrl.h"
#include "hospital/EventWaitCtrl.h"
#include "hospital/RegionMgr.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "patients/PharmacyWaitCtrl.h"
#include "patients/RecoveryWaitCtrl.h"
#include "patients/WardWaitCtrl.h"
#include "staff/CasualtyMgr.h"
#include "staff/DiningMgr.h"
#include "staff/FindMedicineMgr.h"
#include "staff/RestMgr.h"

namespace {

using Point = GameSceneEventTarget::Point;
using PointList = GameSceneEventTarget::PointList;
using Kind = SceneEventType;

// Kinds are accepted from 0 to 75; a point with value 76 or a negative one is refused by File
// before any table is touched. A new kind at the end of the enum needs this raised too.
constexpr int32_t kKindCount = 76;
// Random picks a wash basin gets before the basin is given up on.
constexpr int kWashPicks = 5;

// A live point matches by its handle alone, without resolving every entry of the list; a gone
// entry's handle is stale and matches no live point.
PointList::const_iterator FindPoint(const PointList& list, const RoleEventBehaviour* point) {
    // A null or gone point has no live handle to search by, so here the entries are compared with
    // the pointer itself.
    if (!point || !point->Alive()) return std::find(list.begin(), list.end(), point);
    const engine::detail::HandleId id = point->Handle();
    return std::find_if(list.begin(), list.end(), [id](const Point& p) { return p.Id() == id; });
}

bool Contains(const PointList& list, const RoleEventBehaviour* point) {
    return FindPoint(list, point) != list.end();
}

// Drops the first match only and does nothing when the point is not listed, so callers need not
// check first.
void RemoveFrom(PointList& list, const RoleEventBehaviour* point) {
    auto it = FindPoint(list, point);
    if (it != list.end()) list.erase(it);
}

// Moves the first usable point of `from` into `inUse`; none when no point is usable.
RoleEventBehaviour* TakeFirstUsable(PointList& from, PointList& inUse) {
    // List order decides which point is taken. Entries that are gone or unusable are stepped over
    // and stay in the list, so a point that becomes usable again can be found by a later call.
    for (auto it = from.begin(); it != from.end(); ++it)
        if (RoleEventBehaviour* point = it->Get(); point && point->IsCanUseEvent()) {
            // The erase invalidates the iterator, which is why the point was read out of it
            // beforehand and only that pointer is used from here on.
            from.erase(it);
            inUse.emplace_back(point);
            return point;
        }
    return nullptr;
}

// Has the same test as TakeFirstUsable, so a yes here means a take made right after it finds a
// point, as long as nothing changed in between.
bool AnyUsable(const PointList& list) {
    return std::any_of(list.begin(), list.end(), [](const Point& p) {
        RoleEventBehaviour* point = p.Get();
        return point && point->IsCanUseEvent();
    });
}

// Back to the end of the free list unless already there, and out of the in-use list.
void FreeInto(PointList& free, PointList& inUse, RoleEventBehaviour* point) {
    if (!point) return;
    // The in-use list is not consulted: a point that was never taken is also added if the free
    // list lacks it. Freeing the same point twice leaves one free entry, because the second call
    // finds it here.
    if (!Contains(free, point)) free.emplace_back(point);
    RemoveFrom(inUse, point);
}

// Guards the choice between the two pools: that choice tests for Man and sends everything else to
// the women's pool, so a sex that is neither must be turned away first.
bool IsSexed(RoleSex sex) {
    return sex == RoleSex::Man || sex == RoleSex::Woman;
}

// Gives none for a null transform as well as for an object that carries no point, so callers can
// pass the end of a parent chain.
RoleEventBehaviour* PointOf(const engine::Transform* t) {
    return t ? t->gameObject().GetComponent<RoleEventBehaviour>() : nullptr;
}

}  // namespace

engine::Ref<GameSceneEventTarget> GameSceneEventTarget::instance;

void GameSceneEventTarget::RegisterComponentType() {
    engine::ComponentTypes::Register<GameSceneEventTarget>("GameSceneEventTarget", [](auto&) {});
}

GameSceneEventTarget::GameSceneEventTarget() = default;
GameSceneEventTarget::~GameSceneEventTarget() = default;

// ---- filling -------------------------------------------------------------------------------------

void GameSceneEventTarget::Awake() {
    instance = engine::Ref<GameSceneEventTarget>(this);
    // The first point that File refuses ends the whole setup: points filed so far stay filed, but
    // the desks get no seats, no centre space is chosen and the dining points are not sorted.
    for (RoleEventBehaviour* point : gameObject().GetComponentsInChildren<RoleEventBehaviour>())
        if (!File(*point)) return;
    // Runs after the loop because a desk exists only once its talk point has been filed, and its
    // waiting places may come earlier or later in the traversal.
    GiveDesksTheirSeats();
    // Picked while the list still holds the spaces in filing order, before cars take and return
    // them. With 5 spaces this is entry 2, and with 4 it is also entry 2, the later of the two
    // middle ones.
    if (!CanUseParking.empty()) m_centerParkingPlace = CanUseParking[CanUseParking.size() / 2];
    DiningMgr::GetInstance().EventBehaviourSort();
}

void GameSceneEventTarget::OnEnable() {
    // Set again on enabling, so the component enabled last is the one GetInstance returns.
    instance = engine::Ref<GameSceneEventTarget>(this);
}

void GameSceneEventTarget::OnDestroy() {
    DiningMgr::GetInstance().Cleaner();
    CasualtyMgr::GetInstance().Cleaner();
}

// Routes one point by its kind. A case that breaks out of the switch also files the point under
// its kind at the end; a case that returns false leaves it out of that table and stops Awake.
bool GameSceneEventTarget::File(RoleEventBehaviour& point) {
    const Kind kind = point.GetSceneEventType();
    const auto value = static_cast<int32_t>(kind);
    if (value < 0 || value >= kKindCount) {
        engine::log::Error("scene point {}: kind {} is out of range", point.gameObject().name(), value);
        return false;
    }
    // Idle waiting places enter no table, not even the one by kind. GiveDesksTheirSeats finds them
    // again among the children of their desk.
    if (kind == Kind::wait) return true;
    const DepartmentType department = point.GetDepartmentType();
    const int32_t index = point.Index();
    // Returns false itself, so a case can log the clash and refuse the point in one return
    // statement.
    auto duplicate = [&](std::string_view what) {
        engine::log::Error("scene point {}: a second {} for {} {}", point.gameObject().name(), what,
                           engine::ToString(department), index);
        return false;
    };
    switch (kind) {
        case Kind::talk: {
            // The department decides which class runs the line; a department without a special
            // class gets the plain DepartmentWaitCtrl. The type matters later too, since
            // RecycleRole picks desks out by it.
            std::unique_ptr<DepartmentWaitCtrl> desk;
            if (department == DepartmentType::Ward)
                desk = std::make_unique<WardWaitCtrl>(point);
            else if (department == DepartmentType::Recovery)
                desk = std::make_unique<RecoveryWaitCtrl>(point);
            else if (department == DepartmentType::Pharmacy)
                desk = std::make_unique<PharmacyWaitCtrl>(point);
            else
                desk = std::make_unique<DepartmentWaitCtrl>(point);
            desk->DepartmentType(department);
            // A department can hold several desks, kept in filing order. Whichever comes first is
            // the fallback in the lookups below. The local pointer is empty after the move, so the
            // next line tests the department rather than the desk.
            DepartmentWaitInfos[department].push_back(std::move(desk));
            if (department == DepartmentType::Reception) ReceptionRoleEventBehaviour.emplace_back(point);
            break;
        }
        case Kind::carParking:
            CanUseParking.emplace_back(point);
            break;
        case Kind::PublicSit:
            CanUseSeat.emplace_back(point);
            break;
        case Kind::Trash:
            CanUseTrash.emplace_back(point);
            break;
        case Kind::Drinking:
            CanUseDrinking.emplace_back(point);
            break;
        // A basin whose sex is not Man lands in the women's pool. RecycleWash repeats this same
        // test, which is what brings a basin back to the pool it came from; change both together.
        case Kind::Wash:
            (point.RoleSex() == RoleSex::Man ? CanUseManWash : CanUseWomanWash).emplace_back(point);
            break;
        // Both toilet kinds share one pool per sex, though the table by kind still keeps them
        // apart.
        case Kind::ToiletShit:
        case Kind::ToiletPee:
            (point.RoleSex() == RoleSex::Man ? CanUseManToilet : CanUseWomanToilet).emplace_back(point);
            break;
        // These five depend on the desk above them rather than on their own department field, so
        // FileCureSide looks the desk up and picks the table.
        case Kind::Cure:
        case Kind::CureFinish:
        case Kind::PrepareCure:
        case Kind::CureMoveTarget:
        case Kind::CureFinishMoney:
            if (!FileCureSide(point)) return false;
            break;
        case Kind::NurseIdle:
            DepartmentNurseEventBehaviours[department].emplace_back(point);
            break;
        case Kind::DoctorSit:
            // The check comes first because assigning through the index operator would silently
            // replace the earlier seat. The index plays no part: a department has one such seat.
            if (DepartmentDoctorEventBehaviours.ContainsKey(department)) return duplicate("doctor seat");
            DepartmentDoctorEventBehaviours[department] = Point(point);
            break;
        case Kind::CureDoctorSit:
            // The index operator creates the department's inner table on first use, and Add
            // refuses an index already there. Two seats with index 2 in one department stop the
            // filling at the second, while index 2 in another department is fine.
            if (!DepartmentCureDoctorEventBehaviours[department].Add(index, Point(point)))
                return duplicate("cure doctor seat");
            break;
        case Kind::NurseWorkbench:
            if (!DepartmentNurseWorkbenchEventBehaviours[department].Add(index, Point(point)))
                return duplicate("workbench");
            break;
        // Repair spots and error effects are lists under each index, so several points may share a
        // department and an index without clashing.
        case Kind::DepartmentDeviceFix:
            DepartmentFixEventBehaviours[department][index].emplace_back(point);
            break;
        case Kind::DepartmentErrorEffect:
            DepartmentErrorEffectventBehaviours[department][index].emplace_back(point);
            break;
        // From here on the kinds belong to other managers, which receive the point directly;
        // breaking out still adds it to the table by kind.
        case Kind::FindMedicine:
            FindMedicineMgr::GetInstance().AddRoleEventBehaviour(point);
            break;
        case Kind::StaffRestSleep:
        case Kind::StaffRestSleepToBed:
        case Kind::StaffRestPlay:
        case Kind::StaffRestComputer:
            RestMgr::GetInstance().AddRoleEventBehaviour(point);
            break;
        case Kind::Cooking:
        case Kind::GetFood:
        case Kind::EatFood:
        case Kind::CookSetFood:
        case Kind::WaiterIdle:
            DiningMgr::GetInstance().AddRoleEventBehaviour(point);
            break;
        case Kind::CasualtyCure:
            CasualtyMgr::GetInstance().AddRoleEventBehaviour(point);
            break;
        case Kind::BuildingWorker:
        case Kind::BuildingExcavator:
            RegionMgr::GetInstance().AddBuildingWorkerEventBehaviour(point);
            break;
        case Kind::DepartmentTrash:
            DepartmentMgr::GetInstance().RegisterDepartmentTrash(point);
            break;
        // Kinds without a pool or table of their own, such as birth points and vending machines,
        // are reachable only through the table by kind.
        default:
            break;
    }
    // Pool points are listed here as well, and taking one from its pool does not remove it. A
    // lookup by kind can therefore return a point that someone has reserved.
    SceneEventTarget[kind].emplace_back(point);
    return true;
}

// The department comes from the desk above the point, not from the point's own field, so a
// treatment point belongs to the desk it is placed under.
bool GameSceneEventTarget::FileCureSide(RoleEventBehaviour& point) {
    const RoleEventBehaviour* desk = GetParentDepartmentType(point);
    if (!desk) {
        engine::log::Error("scene point {}: no desk above the treatment point", point.gameObject().name());
        return false;
    }
    DepartmentCureInfo& info = GetDepartmentCureInfo(desk->GetDepartmentType());
    DepartmentCureInfo::Points* points = nullptr;
    switch (point.GetSceneEventType()) {
        case Kind::Cure:
            points = &info.cureEventBehaviour;
            break;
        case Kind::CureFinish:
            points = &info.cureFinishEventBehaviour;
            break;
        case Kind::PrepareCure:
            points = &info.prepareCureEventBehaviour;
            break;
        case Kind::CureMoveTarget:
            points = &info.cureMoveTargetEventBehaviour;
            break;
        // File passes only five kinds and the four above are handled, so what arrives here is
        // CureFinishMoney.
        default:
            points = &info.cureFinishMoneyEventBehaviour;
            break;
    }
    // Indexes are unique within one kind of one department: a Cure and a CureFinish point may both
    // have index 1, but a second Cure with index 1 is refused.
    if (!points->Add(point.Index(), Point(point))) {
        engine::log::Error("scene point {}: a second {} for {} {}", point.gameObject().name(),
                           engine::ToString(point.GetSceneEventType()),
                           engine::ToString(desk->GetDepartmentType()), point.Index());
        return false;
    }
    return true;
}

void GameSceneEventTarget::GiveDesksTheirSeats() {
    for (auto& [department, desks] : DepartmentWaitInfos)
        for (auto& desk : desks) {
            for (RoleEventBehaviour* p :
                 desk->GetRoleEventBehaviour()->gameObject().GetComponentsInChildren<RoleEventBehaviour>()) {
                // A desk keeps one idle waiting place, so the last one found wins if it has
                // several, whereas sitting places are collected in the order found.
                if (p->GetSceneEventType() == Kind::wait)
                    desk->IdleWaitEventBehaviour = Point(p);
                else if (p->GetSceneEventType() == Kind::sitWait)
                    desk->SitWaitInfos.push_back(SitWaitInfo{Point(p), {}});
            }
            // Init comes after the waiting places are attached, so it sees the full set.
            desk->Init();
        }
}

// Climbs at most three parents and returns the first talk point met. If three levels pass without
// one, the result is whatever point the third parent carries, of any kind, or none. If the chain
// ends sooner, say after two parents, the result is none.
RoleEventBehaviour* GameSceneEventTarget::GetParentDepartmentType(const RoleEventBehaviour& point) {
    const engine::Transform* up = point.transform().parent();
    RoleEventBehaviour* above = nullptr;
    int levels = 0;
    for (; levels < 3 && up; ++levels, up = up->parent()) {
        above = PointOf(up);
        if (above && above->GetSceneEventType() == Kind::talk) return above;
    }
    return levels == 3 ? above : nullptr;
}

// ---- points by kind ------------------------------------------------------------------------------

PointList* GameSceneEventTarget::GetSceneEventPos(SceneEventType type) {
    return SceneEventTarget.Find(type);
}

// Indexes need not be unique within a kind, since desks of different departments can share one;
// the point filed first wins.
RoleEventBehaviour* GameSceneEventTarget::GetSceneEventToIndex(SceneEventType type, int32_t index) {
    if (const PointList* list = SceneEventTarget.Find(type))
        for (const Point& p : *list)
            if (p && p->Index() == index) return p.Get();
    return nullptr;
}

RoleEventBehaviour* GameSceneEventTarget::GetRandomSceneEventPos(SceneEventType type,
                                                                 RoleEventBehaviour* exclude,
                                                                 int32_t regionid) {
    const PointList* list = SceneEventTarget.Find(type);
    if (!list || list->empty()) return nullptr;
    // A negative area accepts points of every area. The excluded point is not tested here, because
    // the single-point case below ignores the exclusion.
    auto candidate = [regionid](RoleEventBehaviour* p) {
        return p && p->IsCanUseEvent() && (regionid < 0 || p->Region() == regionid);
    };
    // A single point is returned even when it is the one to avoid: there is nothing else.
    if (list->size() == 1) return candidate(list->front().Get()) ? list->front().Get() : nullptr;
    // Positions drawn without replacement until one fits, as a draw of the whole list would
    // visit them, without copying the list or drawing past the first fit.
    std::vector<uint32_t> left(list->size());
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = static_cast<uint32_t>(i);
    // Each refused position is removed, so the loop ends after at most as many draws as there are
    // points. With positions 0, 1, 2 left, a draw of slot 1 that fails leaves 0 and 2, and slot 1
    // then means position 2. That is why the list is read through left[at] and not through at.
    while (!left.empty()) {
        const auto at = static_cast<size_t>(CSUtils::RandomInt(0, static_cast<int32_t>(left.size()) - 1));
        RoleEventBehaviour* p = (*list)[left[at]].Get();
        if (candidate(p) && p != exclude) return p;
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // Every position was refused. This also happens in a list of two or more when the excluded
    // point is the only one that fits.
    return nullptr;
}

// The point to recycle at is the first child in the hierarchy, so reordering the children in the
// scene changes the result. None if that child carries no point.
RoleEventBehaviour* GameSceneEventTarget::GetShowRecycleEvent(RoleEventBehaviour* showBirth) const {
    if (!showBirth || showBirth->transform().childCount() == 0) return nullptr;
    return PointOf(showBirth->transform().children().front());
}

RoleEventBehaviour* GameSceneEventTarget::GetTalkDepartmentEvent(DepartmentType type) const {
    if (const PointList* desks = SceneEventTarget.Find(Kind::talk))
        for (const Point& p : *desks)
            if (p && p->GetDepartmentType() == type) return p.Get();
    return nullptr;
}

RoleEventBehaviour* GameSceneEventTarget::GetReceptionEventBehaviour() {
    // Maps each hired slot to a staff id, the id to its row in the staff table, and the row's type
    // to a desk index. Without hired receptionists no desk is offered, however many stand in the
    // scene.
    const DepartmentDataMgr::RoleSlots* hired = DepartmentDataMgr::GetInstance().GetDepartmentRoleTypeIDs(
        DepartmentType::Reception, RoleType::Reception);
    if (!hired) return nullptr;
    RoleEventBehaviour* best = nullptr;
    // A starting length above any expected line; only a desk with fewer than 9999 waiting can be
    // chosen.
    int32_t bestLength = 9999;
    for (const Point& desk : ReceptionRoleEventBehaviour) {
        if (!desk) continue;
        for (const auto& [slot, id] : *hired) {
            const auto row = Config::StaffConfig::getInstace().getCell(id);
            // A slot whose id has no row in the staff table is passed over, which keeps the type
            // read on the right from touching a missing row.
            if (!row || row->type() != desk->Index()) continue;
            const int32_t length = QueueLength(*desk);
            if (length < bestLength) {
                best = desk.Get();
                bestLength = length;
            }
        }
    }
    return best;
}

RoleEventBehaviour* GameSceneEventTarget::GetCokeEventMinCount() {
    const PointList* machines = SceneEventTarget.Find(Kind::buyCoke);
    if (!machines) return nullptr;
    RoleEventBehaviour* best = nullptr;
    // Works like the limit in the reception search: the first usable machine with a shorter line
    // replaces it.
    int32_t bestLength = 999;
    for (const Point& p : *machines) {
        if (!p || !p->IsCanUseEvent()) continue;
        const int32_t length = CokeQueueCount(p.Get());
        if (length < bestLength) {
            best = p.Get();
            bestLength = length;
        }
        // No later machine can beat an empty line under the strict comparison above, so the search
        // stops.
        if (length == 0) break;
    }
    // Lines of 5, 3 and 4 give the second machine, while 5 and 4 give none. The limit is tested
    // after the search, on the shortest line found.
    return best && bestLength <= 3 ? best : nullptr;
}

// Asking for the length creates the point's line if it has none yet, so this is not a pure read.
int32_t GameSceneEventTarget::CokeQueueCount(RoleEventBehaviour* point) {
    return point ? GetEventWaitCtrl(*point).QueueLength() : 0;
}

// ---- pools ---------------------------------------------------------------------------------------

bool GameSceneEventTarget::HaveSeat() {
    return AnyUsable(CanUseSeat);
}

RoleEventBehaviour* GameSceneEventTarget::GetUseSeat() {
    // One pass marks the usable seats; the draw picks among them as a draw from their list would.
    std::vector<uint32_t> usable;
    usable.reserve(CanUseSeat.size());
    // Stores positions in the free list, not seats. With usable seats at 1 and 4, the draw is over
    // slots 0 and 1, and slot 1 leads to the seat at 4.
    for (size_t i = 0; i < CanUseSeat.size(); ++i)
        if (RoleEventBehaviour* p = CanUseSeat[i].Get(); p && p->IsCanUseEvent())
            usable.push_back(static_cast<uint32_t>(i));
    if (usable.empty()) return nullptr;
    const auto at = static_cast<size_t>(CSUtils::RandomInt(0, static_cast<int32_t>(usable.size()) - 1));
    const auto seat = CanUseSeat.begin() + usable[at];
    // Read before the erase, which makes the iterator invalid.
    RoleEventBehaviour* point = seat->Get();
    CanUseSeat.erase(seat);
    UseingSeat.emplace_back(point);
    return point;
}

void GameSceneEventTarget::RecycleSeat(RoleEventBehaviour* point) {
    FreeInto(CanUseSeat, UseingSeat, point);
}

bool GameSceneEventTarget::IsHaveDrinking() {
    return AnyUsable(CanUseDrinking);
}

// Takes the earliest usable dispenser, and a freed one goes to the end of the list, so use passes
// round the dispensers instead of staying with the first.
RoleEventBehaviour* GameSceneEventTarget::GetUseDrinking() {
    return TakeFirstUsable(CanUseDrinking, UseingDrinking);
}

void GameSceneEventTarget::RecycleDrinking(RoleEventBehaviour* point) {
    FreeInto(CanUseDrinking, UseingDrinking, point);
}

RoleEventBehaviour* GameSceneEventTarget::GetUseTrash() {
    return TakeFirstUsable(CanUseTrash, UseingTrash);
}

void GameSceneEventTarget::RecycleTrash(RoleEventBehaviour* point) {
    FreeInto(CanUseTrash, UseingTrash, point);
}

std::vector<RoleEventBehaviour*> GameSceneEventTarget::GetGuideUseTrash(int32_t num) {
    std::vector<RoleEventBehaviour*> taken;
    // A negative number takes nothing, and a number above the free count takes what there is:
    // asking for 5 with 3 free gives 3. The result can be shorter than asked.
    const auto count =
        static_cast<size_t>(std::clamp<int32_t>(num, 0, static_cast<int32_t>(CanUseTrash.size())));
    for (size_t i = 0; i < count; ++i) {
        // Taken without checking that the spot still exists, so a gone one appears in the result
        // as null and callers should test each entry.
        taken.push_back(CanUseTrash.front().Get());
        UseingTrash.push_back(CanUseTrash.front());
        CanUseTrash.erase(CanUseTrash.begin());
    }
    return taken;
}

// A sex that is neither Man nor Woman is told there is no toilet, so it cannot fall through to the
// women's pool.
bool GameSceneEventTarget::HaveToilet(RoleSex sex) {
    if (!IsSexed(sex)) return false;
    return AnyUsable(sex == RoleSex::Man ? CanUseManToilet : CanUseWomanToilet);
}

RoleEventBehaviour* GameSceneEventTarget::GetUseToilet(RoleSex sex) {
    // Also the guard against an unsexed role: TakeFirstUsable below would otherwise search the
    // women's pool for it.
    if (!HaveToilet(sex)) return nullptr;
    return TakeFirstUsable(sex == RoleSex::Man ? CanUseManToilet : CanUseWomanToilet, UseingToilet);
}

void GameSceneEventTarget::RecycleToilet(RoleEventBehaviour* point) {
    if (!point) return;
    // Both sexes share one in-use list, so the way back is chosen by the sex of the point, not of
    // the role that used it. The null test above has to come before this read.
    FreeInto(point->RoleSex() == RoleSex::Man ? CanUseManToilet : CanUseWomanToilet, UseingToilet, point);
}

bool GameSceneEventTarget::HaveWash(RoleSex sex) const {
    if (!IsSexed(sex)) return false;
    // Asks only whether a free basin is listed, not whether one is usable, unlike HaveToilet. A
    // yes here can still be followed by none from GetUseWash.
    return !(sex == RoleSex::Man ? CanUseManWash : CanUseWomanWash).empty();
}

RoleEventBehaviour* GameSceneEventTarget::GetUseWash(RoleSex sex) {
    if (!HaveWash(sex)) return nullptr;
    PointList& free = sex == RoleSex::Man ? CanUseManWash : CanUseWomanWash;
    // Each pick draws from the whole free list again, so the same unusable basin can come up
    // repeatedly and a usable one can be missed. With even draws and one usable basin out of two,
    // five picks miss it once in 32. Callers must expect none. HaveWash has made sure the list is
    // not empty, and nothing leaves it before a pick succeeds.
    for (int pick = 0; pick < kWashPicks; ++pick) {
        RoleEventBehaviour* basin = CSUtils::RandomListItem(free).Get();
        if (basin && basin->IsCanUseEvent()) {
            // The draw gives the basin but not its position, so it is searched for again.
            RemoveFrom(free, basin);
            UseingWash.emplace_back(basin);
            return basin;
        }
    }
    return nullptr;
}

void GameSceneEventTarget::RecycleWash(RoleEventBehaviour* point) {
    if (!point) return;
    FreeInto(point->RoleSex() == RoleSex::Man ? CanUseManWash : CanUseWomanWash, UseingWash, point);
}

RoleEventBehaviour* GameSceneEventTarget::GetUseParking() {
    if (CanUseParking.empty()) return nullptr;
    // Spaces are handed out from the front with no usable test. Freed ones are added at the back,
    // so the one free longest is reused first.
    RoleEventBehaviour* space = CanUseParking.front().Get();
    UseingParking.push_back(CanUseParking.front());
    CanUseParking.erase(CanUseParking.begin());
    return space;
}

void GameSceneEventTarget::RecycleParking(RoleEventBehaviour* point) {
    if (!point) return;
    // There is no check for an entry already in the free list, as FreeInto has, so one free for
    // each take is a condition here: a second one would list the space twice and two cars could be
    // given it.
    CanUseParking.emplace_back(point);
    RemoveFrom(UseingParking, point);
}

// ---- fixed points of a department ----------------------------------------------------------------

DepartmentCureInfo& GameSceneEventTarget::GetDepartmentCureInfo(DepartmentType type) {
    // Creates an empty record for a department not seen before, which filing relies on. The
    // lookups below use Find instead, so asking about an unknown department adds nothing.
    return DepartmentCureInfos[type];
}

RoleEventBehaviour* GameSceneEventTarget::GetCureEventBehaviour(DepartmentType type,
                                                                int32_t cureDeviceIndex) {
    const DepartmentCureInfo* info = DepartmentCureInfos.Find(type);
    // None covers both an unknown department and a record with no such device; the four lookups
    // that follow keep to the same rule.
    return info ? info->GetCureEventBehaviour(cureDeviceIndex) : nullptr;
}

RoleEventBehaviour* GameSceneEventTarget::GetPrepareCureEventBehaviour(DepartmentType type,
                                                                       int32_t cureDeviceIndex) {
    const DepartmentCureInfo* info = DepartmentCureInfos.Find(type);
    return info ? info->GetPrepareCureEventBehaviour(cureDeviceIndex) : nullptr;
}

RoleEventBehaviour* GameSceneEventTarget::GetCureMoveTargetEventBehaviour(DepartmentType type,
                                                                          int32_t cureDeviceIndex) {
    const DepartmentCureInfo* info = DepartmentCureInfos.Find(type);
    return info ? info->GetCureMoveTargetEventBehaviour(cureDeviceIndex) : nullptr;
}

RoleEventBehaviour* GameSceneEventTarget::GetCureFinishEventBehaviour(DepartmentType type,
                                                                      int32_t cureDeviceIndex) {
    const DepartmentCureInfo* info = DepartmentCureInfos.Find(type);
    return info ? info->GetCureFinishEventBehaviour(cureDeviceIndex) : nullptr;
}

RoleEventBehaviour* GameSceneEventTarget::GetCureFinishMoneyEventBehaviour(DepartmentType type,
                                                                           int32_t index) {
    const DepartmentCureInfo* info = DepartmentCureInfos.Find(type);
    return info ? info->GetCureFinishMoneyEventBehaviour(index) : nullptr;
}

RoleEventBehaviour* GameSceneEventTarget::GetDepartmentNursEvent(DepartmentType type, int32_t index) const {
    const PointList* posts = DepartmentNurseEventBehaviours.Find(type);
    if (!posts || posts->empty()) return nullptr;
    // A single post serves every nurse of the department.
    if (posts->size() == 1) return posts->front().Get();
    // The loop does not stop at a match, so among posts sharing an index the last one filed is
    // returned. With several posts, an index that none of them has gives none.
    RoleEventBehaviour* found = nullptr;
    for (const Point& p : *posts)
        if (p && p->Index() == index) found = p.Get();
    return found;
}

RoleEventBehaviour* GameSceneEventTarget::GetDepartmentNursWorkbenchEvent(DepartmentType type,
                                                                          int32_t cureDeviceIndex) const {
    const auto* benches = DepartmentNurseWorkbenchEventBehaviours.Find(type);
    // A department without any workbench is a quiet miss; only a missing index in a department
    // that has some is logged below.
    if (!benches) return nullptr;
    if (const Point* bench = benches->Find(cureDeviceIndex)) return bench->Get();
    engine::log::Info("GetDepartmentNursWorkbenchEvent departmentType = {}  cureDeviceIndex = {}",
                      engine::ToString(type), cureDeviceIndex);
    return nullptr;
}

RoleEventBehaviour* GameSceneEventTarget::GetDepartmentDoctorEvent(DepartmentType type) const {
    const Point* seat = DepartmentDoctorEventBehaviours.Find(type);
    return seat ? seat->Get() : nullptr;
}

RoleEventBehaviour* GameSceneEventTarget::GetDepartmentCureDoctorEvent(DepartmentType type,
                                                                       int32_t cureDeviceIndex) const {
    const auto* seats = DepartmentCureDoctorEventBehaviours.Find(type);
    const Point* seat = seats ? seats->Find(cureDeviceIndex) : nullptr;
    return seat ? seat->Get() : nullptr;
}

PointList* GameSceneEventTarget::GetDepartmentFixEventBehaviours(DepartmentType type,
                                                                 int32_t cureDeviceIndex) {
    auto* spots = DepartmentFixEventBehaviours.Find(type);
    // Quiet here, because a department may have no repair spots at all. An unknown device in a
    // department that does have them is logged as an error below.
    if (!spots) return nullptr;
    if (PointList* list = spots->Find(cureDeviceIndex)) return list;
    // The line the error is known by, after what is wrong.
    engine::log::Error("no repair spots for a device the room does not have: {}   {}", engine::ToString(type),
                       cureDeviceIndex);
    return nullptr;
}

// Takes the index before the department, the reverse of the repair lookup above, and neither kind
// of miss is logged.
PointList* GameSceneEventTarget::GetDepartmentErrorEffectEventBehaviours(int32_t index, DepartmentType type) {
    auto* effects = DepartmentErrorEffectventBehaviours.Find(type);
    return effects ? effects->Find(index) : nullptr;
}

// ---- queues --------------------------------------------------------------------------------------

const std::vector<std::unique_ptr<DepartmentWaitCtrl>>* GameSceneEventTarget::Desks(
    DepartmentType type) const {
    const auto* desks = DepartmentWaitInfos.Find(type);
    // An empty list counts as no desks, so a result that is not null has at least one entry.
    // FirstDesk, DeskOfIndex and GetDepartmentWaitCtrl take an element on the strength of that.
    return desks && !desks->empty() ? desks : nullptr;
}

DepartmentWaitCtrl* GameSceneEventTarget::FirstDesk(DepartmentType type) const {
    const auto* desks = Desks(type);
    return desks ? desks->front().get() : nullptr;
}

DepartmentWaitCtrl* GameSceneEventTarget::DeskOfIndex(DepartmentType type, int32_t index) const {
    const auto* desks = Desks(type);
    if (!desks) return nullptr;
    for (const auto& desk : *desks)
        if (desk->GetRoleEventBehaviour() && desk->GetRoleEventBehaviour()->Index() == index)
            return desk.get();
    // With no matching index the first desk stands in: among desks 1 and 2, asking for 3 gives
    // whichever was filed first. None is returned only when the department has no desks.
    return desks->front().get();
}

// Zero means the first desk, but also a point that is no desk or a department without desks, so a
// caller cannot tell them apart by the number alone.
int32_t GameSceneEventTarget::GetDepartmentWaitInfoIndex(const RoleEventBehaviour& point) const {
    const auto* desks = Desks(point.GetDepartmentType());
    if (!desks) return 0;
    for (size_t i = 0; i < desks->size(); ++i)
        if ((*desks)[i]->GetRoleEventBehaviour() == &point) return static_cast<int32_t>(i);
    return 0;
}

DepartmentWaitCtrl* GameSceneEventTarget::GetDepartmentWaitCtrl(const RoleEventBehaviour& desk) const {
    const auto* desks = Desks(desk.GetDepartmentType());
    // The index was worked out from the same department's list, so it is in range. A point that is
    // not a desk itself gets the first desk of its department.
    return desks ? (*desks)[static_cast<size_t>(GetDepartmentWaitInfoIndex(desk))].get() : nullptr;
}

EventWaitCtrl& GameSceneEventTarget::GetEventWaitCtrl(RoleEventBehaviour& point) {
    // Lines are keyed by the point's address, and the entry starts as an empty pointer that the
    // next line fills. The line is held through a pointer, so the reference returned does not
    // depend on where the table stores its entries.
    std::unique_ptr<EventWaitCtrl>& line = EventWaitCtrls[&point];
    if (!line) line = std::make_unique<EventWaitCtrl>(point);
    return *line;
}

engine::Vector3 GameSceneEventTarget::QueueAddRole(RoleEventBehaviour& point, RoleBase& role) {
    // A talk point uses its department's desk line; anything else, or a talk point whose
    // department has no desk, uses the point's own line. The next four methods make the same
    // choice and have to stay in step with it, or a role would be looked for in a line it never
    // joined.
    if (point.GetSceneEventType() == Kind::talk)
        if (DepartmentWaitCtrl* desk = GetDepartmentWaitCtrl(point)) {
            // The role joins before its treatment index is asked for in the call below, which
            // summons staff for it. The position is kept aside so that it can be returned after
            // that call.
            const engine::Vector3 pos = desk->QueueAddRole(role);
            RoleMgr::GetInstance().DepartmentQueueCallNurseOrDoctor(desk->GetDepartmentType(),
                                                                    desk->GetCureEventIndex(role));
            return pos;
        }
    return GetEventWaitCtrl(point).QueueAddRole(role);
}

int32_t GameSceneEventTarget::GetRoleIndex(RoleEventBehaviour& point, const RoleBase& role) {
    if (point.GetSceneEventType() == Kind::talk)
        if (DepartmentWaitCtrl* desk = GetDepartmentWaitCtrl(point)) return desk->GetRoleIndex(role);
    return GetEventWaitCtrl(point).GetRoleIndex(role);
}

bool GameSceneEventTarget::IsQueueFirst(RoleEventBehaviour& point, const RoleBase& role) {
    // At a desk, being first is decided by the desk itself; in a plain line it means position 0.
    if (point.GetSceneEventType() == Kind::talk)
        if (DepartmentWaitCtrl* desk = GetDepartmentWaitCtrl(point)) return desk->IsQueueCureFirst(role);
    return GetEventWaitCtrl(point).GetRoleIndex(role) == 0;
}

void GameSceneEventTarget::QueueRemoveRole(RoleEventBehaviour* point, RoleBase& role) {
    if (!point) return;
    if (point->GetSceneEventType() == Kind::talk)
        if (DepartmentWaitCtrl* desk = GetDepartmentWaitCtrl(*point)) return desk->QueueRemoveRole(role);
    GetEventWaitCtrl(*point).QueueRemoveRole(role);
}

void GameSceneEventTarget::WaitCheckFront(RoleEventBehaviour& point, RoleBase& role) {
    if (point.GetSceneEventType() == Kind::talk)
        if (DepartmentWaitCtrl* desk = GetDepartmentWaitCtrl(point)) return desk->WaitCheckFront(role);
    GetEventWaitCtrl(point).WaitCheckFront(role);
}

bool GameSceneEventTarget::IsHaveQueue(RoleEventBehaviour& point, const RoleBase& role) {
    // This method and the three after it do not look at the kind: any point is taken to mean its
    // department's desk, and lines from GetEventWaitCtrl are not consulted.
    DepartmentWaitCtrl* desk = GetDepartmentWaitCtrl(point);
    return desk && desk->IsHaveQueue(role);
}

engine::Vector3 GameSceneEventTarget::GetQueuePos(RoleEventBehaviour& point, RoleBase& role) {
    DepartmentWaitCtrl* desk = GetDepartmentWaitCtrl(point);
    // Without a desk the role is sent to the point itself, and GetWaitOrientation likewise falls
    // back to the point's own facing.
    return desk ? desk->TryAddSitWaitEventGetQueuePos(role) : point.Pos();
}

RoleEventBehaviour* GameSceneEventTarget::GetWaitEvent(RoleEventBehaviour& point, RoleBase& role) {
    DepartmentWaitCtrl* desk = GetDepartmentWaitCtrl(point);
    return desk ? desk->GetWaitEvent(role) : nullptr;
}

engine::Vector3 GameSceneEventTarget::GetWaitOrientation(RoleEventBehaviour& point, RoleBase& role) {
    DepartmentWaitCtrl* desk = GetDepartmentWaitCtrl(point);
    return desk ? desk->GetWaitOrientation(role) : point.Orientation();
}

int32_t GameSceneEventTarget::QueueLength(RoleEventBehaviour& point) {
    // For a point that is not a desk this is the length of its department's first desk line. The
    // line at the point itself, as for a vending machine, is read by CokeQueueCount.
    DepartmentWaitCtrl* desk = GetDepartmentWaitCtrl(point);
    return desk ? desk->QueueLength() : 0;
}

int32_t GameSceneEventTarget::QueueLength(DepartmentType type, int32_t staffType) const {
    // From 1 upwards the type selects the desk with that index, and 0 or less asks for the first
    // desk. With desks 1 and 2 filed in that order, type 2 reads the second, while 5 and 0 both
    // read the first.
    const DepartmentWaitCtrl* desk = staffType >= 1 ? DeskOfIndex(type, staffType) : FirstDesk(type);
    return desk ? desk->QueueLength() : 0;
}

int32_t GameSceneEventTarget::WaitQueueLength(DepartmentType type) const {
    const DepartmentWaitCtrl* desk = FirstDesk(type);
    return desk ? desk->WaitQueueLength() : 0;
}

RoleBase* GameSceneEventTarget::GetRoleByIndex(DepartmentType type, int32_t index) const {
    const DepartmentWaitCtrl* desk = FirstDesk(type);
    return desk ? desk->GetRoleByIndex(index) : nullptr;
}

void GameSceneEventTarget::NoticeRoleQueueInfo(DepartmentType type) {
    if (DepartmentWaitCtrl* desk = FirstDesk(type)) desk->NoticeRoleQueueInfo();
}

bool GameSceneEventTarget::GreaterMaxIdleQueueLenght(DepartmentType type, RoleBase& role) {
    DepartmentWaitCtrl* desk = FirstDesk(type);
    return desk && desk->GreaterMaxIdleQueueLenght(role);
}

RoleBase* GameSceneEventTarget::GetCureEventRole(DepartmentType type, int32_t index) {
    // The index serves twice: it selects the desk, with the first desk standing in when none has
    // it, and is then passed on to that desk. The error below is therefore logged only when the
    // department has no desk at all.
    DepartmentWaitCtrl* desk = DeskOfIndex(type, index);
    if (!desk) {
        engine::log::Error("no treatment desk for device {} of the department: {}", index,
                           engine::ToString(type));
        return nullptr;
    }
    return desk->GetCureEventRole(index);
}

RoleEventBehaviour* GameSceneEventTarget::GetDepartmentCure(DepartmentType type, RoleBase& role) {
    DepartmentWaitCtrl* desk = FirstDesk(type);
    return desk ? desk->GetDepartmentCure(role) : nullptr;
}

void GameSceneEventTarget::RecycleHospitalCure(DepartmentType type, RoleEventBehaviour* point) {
    const auto* desks = Desks(type);
    if (!desks) return;
    // The position is found in the list of the point's own department, while the desks here are
    // those of the given type. When the two differ the position can lie past the end, as with
    // position 2 against a single desk; the bound in the next line then falls back to the first. A
    // null point also goes to the first desk and is passed on as null.
    const size_t at = point ? static_cast<size_t>(GetDepartmentWaitInfoIndex(*point)) : 0;
    (*desks)[at < desks->size() ? at : 0]->RecycleHospitalCure(point);
}

void GameSceneEventTarget::QueueRemoveRole(RoleBase& role) {
    // For callers that do not know where the role stands: each desk and each line that exists is
    // asked to drop it. Walking the tables creates no new lines, unlike the version that takes a
    // point.
    for (auto& [type, desks] : DepartmentWaitInfos)
        for (auto& desk : desks)
            desk->QueueRemoveRole(role);
    for (auto& [point, line] : EventWaitCtrls)
        line->QueueRemoveRole(role);
}

void GameSceneEventTarget::RecycleRole(RoleBase& role) {
    // Leaves the lines first, then gives up what is held, so the role no longer stands in a queue
    // when its places become free.
    QueueRemoveRole(role);
    // Places held at a desk are returned only through WardWaitCtrl, so the cast picks out desks of
    // that class or one derived from it and skips the rest.
    for (auto& [type, desks] : DepartmentWaitInfos)
        for (auto& desk : desks)
            if (auto* spots = dynamic_cast<WardWaitCtrl*>(desk.get())) spots->RecycleRoleCure(role);
    // Treatment devices are tracked by their own manager, which the loop over desks does not
    // reach.
    CureDeviceQueueCtrl::GetInstance().RecycleRoleCureDevice(role);
}
