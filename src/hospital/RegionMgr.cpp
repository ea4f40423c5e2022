/*
 * Takes the hospital areas through closed, offered, building and open, and keeps scene objects,
 * lock markers, countdown and building crew in line with that state. InitRegionState works out
 * each area's state from the saved records, StartUnLockRegion begins or resumes a build, and
 * UnLockFinsh ends it and may offer the next area. All of them go through SetRegionState, which
 * stores the state and passes it to the markers. Markers register by themselves and may come late,
 * so AddRegionLock gives a newcomer the stored state. The records belong to RegionDataMgr and have
 * to exist before InitRegionState can do anything.
 */
#include "hospital/RegionMgr.h"

#include <algorithm>
#include <optional>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/PlayerMgr.h"
#include "data/RegionConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/RegionDataMgr.h"
#include "hospital/RegionLock.h"
#include "incidents/Excavator.h"
#include "incidents/Worker.h"
#include "progression/UnLockSpeedData.h"
#include "tutorial/GuideMgr.h"
#include "ui/PageOpener.h"

namespace {

// A missing parent, an empty name and an absent child all give an empty reference, which ShowObj
// accepts, so a row may go without some of its objects.
engine::Ref<engine::GameObject> FindNamed(engine::Transform* under, const std::string& name) {
    if (!under || name.empty()) return {};
    engine::Transform* found = under->Find(name);
    return found ? engine::Ref<engine::GameObject>(&found->gameObject()) : engine::Ref<engine::GameObject>{};
}

void ShowObj(engine::GameObject* obj, bool show) {
    if (obj) obj->SetActive(show);
}

}  // namespace

void RegionMgr::Init() {
    QEventSystem::RegisterEvent(GameEvent::UnlockDepartment, this, &RegionMgr::OnUnlockDepartment);
    InitRegion();
}

void RegionMgr::InitRegion() {
    // The lookup runs once. While the map is empty, because no scene was there yet or Clear ran,
    // the next call tries again.
    if (!regionObjs.Empty()) return;
    engine::GameObject* scene = GameMgr::SceneObj();
    if (!scene) return;
    engine::Transform* root = &scene->transform();
    const auto& table = Config::RegionConfig::getInstace();
    for (const std::string& key : table.GetKeys()) {
        const auto row = table.getCell(key);
        const int32_t area = row->region();
        const ObjRef own = FindNamed(root, row->name());
        // Stored even when nothing was found: the key alone tells SetRegionState that the area is
        // known.
        regionObjs.Set(area, own);
        regionLockObjs.Set(area, FindNamed(root, row->lockName()));
        regionBuildingObjs.Set(area, FindNamed(root, row->buildName()));
        regionCanUnLockObjs.Set(area, FindNamed(root, row->canUnLockName()));
        // Searched under the area's own object, unlike the others, which are searched from the
        // scene root.
        regionPublicObjs.Set(area, FindNamed(own ? &own->transform() : nullptr, row->publicObjName()));
    }
}

void RegionMgr::InitRegionState() {
    InitRegion();
    auto& regions = PlayerMgr::GetInstance().HospitalAllData().RegionDataDic;
    if (!regions) return;
    // Read once, so all areas are judged at the same moment.
    const int64_t now = PlayerMgr::GetInstance().GameClockSeconds();
    std::optional<int32_t> previous;
    // Finishing a build offers the next area: walk a copy of the keys, the records stay put.
    for (const int32_t area : regions->Keys()) {
        const RegionData& record = *regions->Find(area);
        // The order of the tests matters. With UnLockTime 10000 and SpeedUpTime 600 the area is
        // building while the clock is below 9400; from 9400 on, the build ran out, perhaps while
        // the game was closed, and is finished here. A record never started has 0 in both fields
        // and reaches the last branch.
        if (record.IsUnLock) {
            SetRegionState(area, RegionState::Unlock);
        } else if (now < record.UnLockTime - record.SpeedUpTime) {
            SetRegionState(area, RegionState::Building);
            StartUnLockRegion(area);
        } else if (record.UnLockTime > 0) {
            UnLockFinsh(area);
        } else {
            // The first area walked has no predecessor and is offered. With area 1 open and 2 and
            // 3 untouched, walked in that order, 2 is offered and 3 stays locked.
            const bool offered = !previous || regions->Find(*previous)->IsUnLock;
            SetRegionState(area, offered ? RegionState::CanUnLock : RegionState::Lock);
        }
        previous = area;
    }
}

void RegionMgr::SetRegionState(int32_t regionNum, RegionState state) {
    // An area that is not in the scene maps gets no state, so GetRegionState keeps answering Null
    // for it.
    if (!regionObjs.ContainsKey(regionNum)) return;
    const bool open = state == RegionState::Unlock;
    const bool offered = state == RegionState::CanUnLock;
    const bool building = state == RegionState::Building;
    if (state != RegionState::Null) {
        // An offered area shows two objects, its lock object and its can-unlock object; the other
        // states show one.
        ShowObj(GetRegionObj(regionNum), open);
        ShowObj(GetRegionLockObj(regionNum), state == RegionState::Lock || offered);
        ShowObj(GetRegionBuildingObj(regionNum), building);
        ShowObj(GetCanUnLockObj(regionNum), offered);
    }
    // An open area needs its marker as well, although the effects go: PosInRegion tests points
    // against the markers' boxes.
    if (open || offered)
        if (const auto* locks = regionLocks.Find(regionNum))
            for (const auto& lock : *locks)
                if (lock != nullptr) lock->gameObject().SetActive(true);
    regionStates.Set(regionNum, state);
    SetRegionLockState(regionNum, state);
}

void RegionMgr::SetRegionLockState(int32_t regionNum, RegionState state) {
    if (const auto* locks = regionLocks.Find(regionNum))
        for (const auto& lock : *locks)
            if (lock != nullptr) ApplyLockState(*lock, state);
}

void RegionMgr::ApplyLockState(RegionLock& lock, RegionState state) {
    if (state == RegionState::Null) return;
    // Only an offered area shows an effect, and IsShowLockState picks which one from the player's
    // means. LockStateType::UnLock here means a bare marker, not an open area: closed and building
    // areas get it too.
    if (state == RegionState::CanUnLock)
        lock.IsShowLockState(true);
    else
        lock.SetState(LockStateType::UnLock);
}

void RegionMgr::StartUnLockRegion(int32_t regionID) {
    RegionDataMgr& data = RegionDataMgr::GetInstance();
    // The data manager raises StartUnlockRegion when it stamps a fresh build; a build resumed after
    // a restart started long ago and raises nothing.
    data.StartUnLockRegion(regionID);
    // Has to follow the stamping above, because the countdown reads its times from the record.
    StartCountdown(regionID);
    SetRegionState(regionID, RegionState::Building);
    CreateWorker(regionID);
}

// The countdown hangs over the area's marker; a build resumed before its marker woke gets it when
// the marker registers.
void RegionMgr::StartCountdown(int32_t regionID) {
    engine::GameObject* box = GetBoxRegionLock(regionID);
    if (!box) return;
    const RegionData& record = RegionDataMgr::GetInstance().GetRegionData(regionID);
    // Passes the seconds left and the full length of the build. Started at 1000, due at 2800, sped
    // up by 300 and with the clock at 1500, that is 1000 left of 1800. The callbacks capture
    // nothing and find the manager again by area number.
    RoleTitleMgr::GetInstance().AddBuildingTimeRegion(
        &box->transform(), GetResidueSecond(regionID),
        static_cast<int32_t>(record.UnLockTime - record.StartUnLockTime), regionID,
        [](int32_t area) { RegionMgr::GetInstance().UnLockFinsh(area); },
        [](int32_t area) { return RegionMgr::GetInstance().GetResidueSecond(area); });
}

void RegionMgr::UnLockFinsh(int32_t regionID) {
    RegionDataMgr& data = RegionDataMgr::GetInstance();
    // A second end of the same build (a countdown left over a second marker) changes nothing.
    if (GetRegionState(regionID) == RegionState::Unlock && data.GetRegionData(regionID).IsUnLock) return;
    // The record is opened and saved first, so whatever runs below, listeners of
    // FinishUnlockRegion included, already finds the area open.
    data.SetUnLock(regionID);
    SetRegionState(regionID, RegionState::Unlock);
    // Only an area that is neither open nor started is offered: an offer must never cancel the
    // next area's running build or close it again.
    const int32_t next = regionID + 1;
    // Area numbers are taken as consecutive. The check for a record is needed because
    // GetRegionData would answer an unknown area with a blank record, which looks just like one
    // that can be offered.
    if (data.HasRegionData(next)) {
        const RegionData& following = data.GetRegionData(next);
        if (!following.IsUnLock && following.StartUnLockTime == 0 && following.UnLockTime == 0)
            SetRegionState(next, RegionState::CanUnLock);
    }
    QEventSystem::SendEvent(GameEvent::FinishUnlockRegion, {engine::Value(regionID)});
    RecycleWorker(regionID);
    DepartmentMgr::GetInstance().DepartmentBoxUpDate();
}

void RegionMgr::OnUnlockDepartment(int32_t, const QEventSystem::Args&) {
    const int32_t count = DepartmentMgr::GetInstance().GetAllTpyesUnlockedDepartmentCount();
    auto& regions = PlayerMgr::GetInstance().HospitalAllData().RegionDataDic;
    if (!regions) return;
    for (const int32_t area : regions->Keys()) {
        const RegionData& record = *regions->Find(area);
        // Open areas and those with a build time are left alone; offering one of them would hide
        // its open or building look.
        if (record.IsUnLock || record.UnLockTime != 0) continue;
        const auto row = RegionDataMgr::GetInstance().GetRegionCell(area);
        // The count alone decides, whatever the state of the area before: a row asking 5
        // departments is offered at 5. An area offered already is set again, which makes its
        // markers compare the new count with the price.
        if (row && row->unLockDepartmentNum() <= count) SetRegionState(area, RegionState::CanUnLock);
    }
}

int32_t RegionMgr::GetResidueSecond(int32_t regionID) const {
    const RegionData& record = RegionDataMgr::GetInstance().GetRegionData(regionID);
    // Reaches 0 at the moment InitRegionState would call the build finished, and goes negative
    // after that; it is not clamped.
    return static_cast<int32_t>(record.UnLockTime - PlayerMgr::GetInstance().GameClockSeconds() -
                                record.SpeedUpTime);
}

RegionState RegionMgr::GetRegionState(int32_t regionID) const {
    const RegionState* state = regionStates.Find(regionID);
    return state ? *state : RegionState::Null;
}

void RegionMgr::AddRegionLock(int32_t regionID, RegionLock& regionLock) {
    // An area may have several markers. All of them follow its state, while GetRegionLock answers
    // with the one registered last.
    regionLocks[regionID].emplace_back(&regionLock);
    // A marker that wakes after the start-up gave its area a state takes that state at once.
    const RegionState* state = regionStates.Find(regionID);
    if (!state) return;
    if (*state == RegionState::Unlock || *state == RegionState::CanUnLock)
        regionLock.gameObject().SetActive(true);
    ApplyLockState(regionLock, *state);
    // Only the first marker starts the countdown here; a second one would hang another countdown
    // over the same build.
    if (*state == RegionState::Building && regionLocks[regionID].size() == 1) StartCountdown(regionID);
}

RegionLock* RegionMgr::GetRegionLock(int32_t regionID) const {
    const auto* locks = regionLocks.Find(regionID);
    return locks && !locks->empty() ? locks->back().Get() : nullptr;
}

engine::GameObject* RegionMgr::GetBoxRegionLock(int32_t regionID) const {
    RegionLock* lock = GetRegionLock(regionID);
    return lock ? &lock->gameObject() : nullptr;
}

void RegionMgr::ShowRegionClickPopup(RegionLock& regionLock) {
    const int32_t area = regionLock.RegionID();
    engine::log::Info("RegionMgr::ShowRegionClickPopup {} (area {}, {})", regionLock.gameObject().name(),
                      area, engine::ToString(GetRegionState(area)));
    // While a tutorial step runs, only a step aimed at an area lets the area take the tap.
    const GuideStepData* step = GuideMgr::GetInstance().GetCurrentGuideStepData();
    if (step && step->objType != GuideObjType::HospitalArea) return;
    // The saved record is asked before the run-time state, so an open area ignores the tap
    // whatever its state says.
    if (RegionDataMgr::GetInstance().IsUnlock(area)) return;
    switch (GetRegionState(area)) {
        case RegionState::Building:
            PageOpener::ShowOrComingSoon("UIUnlockSpeedup",
                                         engine::Value::Record(UnLockSpeedData{true, area}));
            break;
        // Whether the player can pay is not asked here: the page opens for an offered area under
        // either marker effect.
        case RegionState::CanUnLock:
            PageOpener::ShowOrComingSoon("UIUnlockRegion", engine::Value(area));
            break;
        default:
            break;
    }
}

// Gives the area whose marker box holds the point, or 1 when none does, so callers cannot tell
// area 1 from no area. Where boxes of two areas overlap, the one walked first wins.
int32_t RegionMgr::PosInRegion(const engine::Vector3& postion) const {
    int32_t found = 0;
    for (const auto& [area, locks] : regionLocks) {
        for (const auto& lock : locks)
            if (lock != nullptr && lock->IsInRegion(postion)) {
                found = lock->RegionID();
                break;
            }
        // The break above leaves only this area's markers; this one ends the walk over the areas.
        if (found >= 1) break;
    }
    return found > 1 ? found : 1;
}

void RegionMgr::AddBuildingWorkerEventBehaviour(RoleEventBehaviour& roleEventBehaviour) {
    // Points are filed by area and then by index, and several may share an index. CreateWorker
    // uses the first of them, GetRegionBuildingWorkerEventBehaviour hands out the others. Other
    // kinds of point are ignored.
    const SceneEventType kind = roleEventBehaviour.GetSceneEventType();
    auto* dic = kind == SceneEventType::BuildingWorker      ? &RegionBuildingWorkerDic
                : kind == SceneEventType::BuildingExcavator ? &RegionBuildingExcavatorDic
                                                            : nullptr;
    if (!dic) return;
    (*dic)[roleEventBehaviour.Region()][roleEventBehaviour.Index()].emplace_back(&roleEventBehaviour);
}

void RegionMgr::CreateWorker(int32_t regionID) {
    auto& crew = RegionWorker[regionID];
    // Dead references go first, or a crew whose roles are gone would count as present and keep a
    // new one from being hired. If someone is left, nobody is added, so a repeated start does not
    // double the crew.
    std::erase_if(crew, [](const engine::Ref<RoleBase>& role) { return role == nullptr; });
    if (!crew.empty()) return;
    RoleMgr& roles = RoleMgr::GetInstance();
    const auto hire = [&](const engine::Dictionary<int32_t, PointsByIndex>& dic, bool workers) {
        const PointsByIndex* byIndex = dic.Find(regionID);
        if (!byIndex) return;
        // One role per index, placed at that index's first point: indexes 0 and 1 with three
        // points each give two roles, not six.
        for (const auto& [index, points] : *byIndex) {
            RoleEventBehaviour* point = points.empty() ? nullptr : points.front().Get();
            if (!point) continue;
            RoleBase* role = workers ? static_cast<RoleBase*>(roles.CreateWorker(point, regionID))
                                     : static_cast<RoleBase*>(roles.CreateExcavator(point, regionID));
            if (role) crew.emplace_back(role);
        }
    };
    hire(RegionBuildingWorkerDic, true);
    hire(RegionBuildingExcavatorDic, false);
}

void RegionMgr::RecycleWorker(int32_t regionID) {
    auto* crew = RegionWorker.Find(regionID);
    if (!crew) return;
    // The list is taken out before the roles are recycled, so a change to the area's crew during
    // Recycle cannot disturb this loop. The clear makes the moved-from vector surely empty.
    const std::vector<engine::Ref<RoleBase>> members = std::move(*crew);
    crew->clear();
    for (const auto& role : members)
        if (role != nullptr) role->Recycle();
}

RoleEventBehaviour* RegionMgr::GetRegionBuildingWorkerEventBehaviour(
    int32_t regionID, int32_t index, RoleType roleType, const RoleEventBehaviour* excludeBehaviour) const {
    // Every role type other than Worker reads the excavator points.
    const auto& dic = roleType == RoleType::Worker ? RegionBuildingWorkerDic : RegionBuildingExcavatorDic;
    const PointsByIndex* byIndex = dic.Find(regionID);
    const auto* points = byIndex ? byIndex->Find(index) : nullptr;
    if (!points) return nullptr;
    std::vector<RoleEventBehaviour*> others;
    for (const auto& point : *points)
        if (point != nullptr && point.Get() != excludeBehaviour) others.push_back(point.Get());
    if (others.empty()) return nullptr;
    // A worker gets the first point left, an excavator a random one. With points A and B, a worker
    // that excludes A gets B, and one that excludes B gets A. An index whose only point is
    // excluded gives null.
    return roleType == RoleType::Worker ? others.front() : CSUtils::RandomListItem(others);
}

void RegionMgr::Clear() {
    // Emptying this map is also what lets InitRegion look the objects up again.
    regionObjs.Clear();
    regionLockObjs.Clear();
    regionCanUnLockObjs.Clear();
    regionBuildingObjs.Clear();
    regionPublicObjs.Clear();
    regionLocks.Clear();
    regionStates.Clear();
    RegionBuildingWorkerDic.Clear();
    RegionBuildingExcavatorDic.Clear();
    RegionWorker.Clear();
}
