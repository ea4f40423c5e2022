/*
 * Coordinates the departments: it binds table rows to rooms in the scene, opens departments,
 * places their staff and answers queries about them. What is open, owned or hired lives in
 * DepartmentDataMgr; the dictionaries here lead from a department to its registered scene objects.
 * An opening runs from DepartmentCanUnlock through StartUnlockDepartment, whose countdown calls
 * FinishUnlockDepartment, to SetDepartmentUnlock, which writes the data first and then brings
 * scene, staff and furniture in line. Init must file the rows before the lookups that need them,
 * and Clear keeps those rows while dropping the scene references.
 */
#include "hospital/DepartmentMgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "characters/RoleTitleMgr.h"
#include "characters/RoleType.h"
#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentBehaviour.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentLock.h"
#include "hospital/DepartmentTransformMono.h"
#include "hospital/DoorCtrl.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/RegionDataMgr.h"
#include "hospital/RegionMgr.h"
#include "incidents/TrashItem.h"
#include "incidents/TrashMgr.h"
#include "patients/Patient.h"
#include "progression/UnLockSpeedData.h"
#include "services/ThirdPartFB.h"
#include "services/ThirdPartTAEventTool.h"
#include "staff/Doctor.h"
#include "staff/Nurse.h"
#include "tutorial/GuideMgr.h"
#include "ui/PageOpener.h"
#include "ui/UIManager.h"

namespace {

bool IsBlankName(const std::string& name) {
    return name.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A department never registered and one whose object has since been destroyed both come back as
// null, so callers need a single test.
template <class T>
T* Registered(const engine::Dictionary<DepartmentType, engine::Ref<T>>& dic, DepartmentType type) {
    const engine::Ref<T>* ref = dic.Find(type);
    return ref ? ref->Get() : nullptr;
}

// Every RoleType value in ascending numeric order.
std::vector<RoleType> RoleTypesAscending() {
    std::vector<RoleType> roles;
    // The names table gives its entries in its own order; sorting makes the order in which free
    // staff are placed and nurses created depend on the values alone.
    for (const auto& [role, name] : EnumNames(RoleType{}).Entries())
        roles.push_back(role);
    std::sort(roles.begin(), roles.end());
    return roles;
}

constexpr const char* kFurnitureLevelUpPage = "UIFurnitureLevelUp";
constexpr const char* kUnlockSpeedupPage = "UIUnlockSpeedup";
constexpr const char* kUnlockDepartmentPage = "UIUnlockDepartment";
constexpr int32_t kStaffSlots = 5;  // staff types 0 ... 4 of one role

}  // namespace

// ---- start-up and registration ----

void DepartmentMgr::Init() {
    QEventSystem::RegisterEvent(GameEvent::GoldChanged, this, &DepartmentMgr::OnGoldDiamondChange);
    QEventSystem::RegisterEvent(GameEvent::DiamondChanged, this, &DepartmentMgr::OnGoldDiamondChange);
    QEventSystem::RegisterEvent(GameEvent::DiamondChanged, this, &DepartmentMgr::OnDiamondChanged);
    InitDepartmentTransform();
}

void DepartmentMgr::InitDepartmentTransform() {
    const auto& table = Config::DepartmentConfig::getInstace();
    for (const std::string& key : table.GetKeys()) {
        Config::DepartmentConfig::CellPtr row = table.getCell(key);
        const auto type = static_cast<DepartmentType>(row->type());
        // Each department has one row; a second one is a fault in the table, and the first stands.
        if (!departmentSceneInfoCells.Add(type, row)) {
            engine::log::Error(
                "DepartmentMgr::InitDepartmentTransform: the department table holds {} twice; row {} "
                "left out",
                engine::ToString(type), key);
            continue;
        }
        // A department of an area the scene does not hold (the other hospital's) has no rooms to bind.
        engine::GameObject* region = RegionMgr::GetInstance().GetRegionObj(row->region());
        if (!region) continue;
        // ObjName can hold several rooms, such as A,B. Each is filed with the data side, but only
        // the first, when it has a name and exists in the area, carries the
        // DepartmentTransformMono that acts as the department's root.
        const std::vector<std::string> names = engine::Split(row->ObjName(), ',');
        for (size_t i = 0; i < names.size(); ++i) {
            engine::Transform* room = region->transform().Find(names[i]);
            DepartmentDataMgr::GetInstance().AddDepartmentTransform(type, room);
            if (i != 0 || IsBlankName(names[i]) || !room) continue;
            engine::GameObject& obj = room->gameObject();
            // An existing component is reused, so running this again does not add a second root to
            // the room.
            DepartmentTransformMono* mono = obj.GetComponent<DepartmentTransformMono>();
            if (!mono) mono = &obj.AddComponent<DepartmentTransformMono>();
            // The type is set before Init because AddDepartmentMono files a root under its
            // MDepartmentType.
            mono->MDepartmentType = type;
            mono->Init();
        }
    }
}

// Brings each registered marker, its root and its doors to the state worked out from the data
// side. StartUnlockDepartment on a running build does not start it anew, because the build's end
// time is already set.
void DepartmentMgr::UpdataAllDepartmentUnlock() {
    for (const DepartmentType type : departmentLockMaskDictionary.Keys()) {
        const LockStateType state = DepartmentCanUnlock(type);
        DepartmentUnLock(type, state);
        // Shows the countdown of a build that runs on.
        if (state == LockStateType::Building) StartUnlockDepartment(type);
    }
}

// Rebuilds the state list from nothing, so a repeated call leaves no duplicates; open departments
// also get their furniture sorted before the list is ordered.
void DepartmentMgr::AllDepartmentInit() {
    m_departStateList.clear();
    for (const DepartmentType type : DepartmentDataMgr::GetInstance().GetAllDepartmentTypes()) {
        if (IsDepartmentUnlock(type)) UpdateDepartmentDevice(type);
        m_departStateList.push_back(type);
    }
    UpdateDepartStateList();
}

void DepartmentMgr::CreateDepartmentNurses() {
    DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    // A department of a locked area gets its staff too: they are there when the area opens.
    for (const DepartmentType type : departmentBehaviourDic.Keys()) {
        if (!data.GetDepartmentUnlockIgnoreRegion(type)) continue;
        // The four calls recreate, group by group, the people and device doctors that the data
        // side already holds; none of them hires.
        CreateDepartDoctorAndNurse(type);
        CreateDepartCleanerAndCleaner(type);
        CreateDepartOhterNurse(type);
        CreateDepartOthersJobRole(type);
        data.CheckNewStaffTypeInUnlockDepartment(type);
    }
}

// Switches each department's box with its area; whether the department itself is open plays no
// part. Without a row the box stays as it is.
void DepartmentMgr::DepartmentBoxUpDate() {
    for (const auto& [type, box] : departmentBehaviourDic) {
        if (!box) continue;
        const auto row = departmentSceneInfoCells.Find(type);
        if (!row) continue;
        box->gameObject().SetActive(RegionDataMgr::GetInstance().IsUnlock((*row)->region()));
    }
}

// A later registration replaces the earlier one, so a reloaded scene's box takes over; null is
// ignored.
void DepartmentMgr::RegisterDepartmentBehaviour(DepartmentType type, DepartmentBehaviour* behaviour) {
    if (behaviour) departmentBehaviourDic[type] = engine::Ref<DepartmentBehaviour>(behaviour);
}

void DepartmentMgr::RegisterDepartmentLockMask(DepartmentType type, DepartmentLock* mask) {
    if (mask) departmentLockMaskDictionary[type] = engine::Ref<DepartmentLock>(mask);
}

// The first live root stands, and a second object for the same department is refused with an
// error. A root whose object is gone is replaced, and registering the same root twice changes
// nothing.
void DepartmentMgr::AddDepartmentMono(DepartmentTransformMono& mono) {
    engine::Ref<DepartmentTransformMono>* filed = departmentTransformDic.Find(mono.MDepartmentType);
    if (filed && *filed && filed->Get() != &mono) {
        engine::log::Error("a second scene root for {}: {}", engine::ToString(mono.MDepartmentType),
                           mono.gameObject().name());
        return;
    }
    departmentTransformDic[mono.MDepartmentType] = engine::Ref<DepartmentTransformMono>(mono);
}

void DepartmentMgr::RegisterDepartmentDoor(DepartmentType type, DoorCtrl* door) {
    if (door) departmentDoorDic[type].emplace_back(door);
}

void DepartmentMgr::RegisterDepartmentTrash(RoleEventBehaviour& point) {
    departmentTrashDic[point.GetDepartmentType()].emplace_back(point);
}

// Drops what belongs to the scene being left. The dictionaries cleared here fill up again only as
// the next scene's objects register, so lookups in between give null.
void DepartmentMgr::Clear() {
    ClearDeviceErrorWork();
    departmentTransformDic.Clear();
    departmentBehaviourDic.Clear();
    departmentLockMaskDictionary.Clear();
    departmentDoorDic.Clear();
    departmentTrashDic.Clear();
    departmentCureRole.Clear();
    m_unlockCureDepartmentList.clear();
    m_departStateList.clear();
    // The table rows stay: they are filed once, at creation, and every later row lookup needs them.
    m_unLockDepartmentCount = -1;
}

// ---- lookups ----

DepartmentBehaviour* DepartmentMgr::GetDepartmentBehaviour(DepartmentType type) const {
    return Registered(departmentBehaviourDic, type);
}

engine::Transform* DepartmentMgr::GetDepartmentTransform(DepartmentType departType) const {
    DepartmentBehaviour* box = GetDepartmentBehaviour(departType);
    return box ? &box->transform() : nullptr;
}

DepartmentLock* DepartmentMgr::GetDepartmentLock(DepartmentType departType) const {
    return Registered(departmentLockMaskDictionary, departType);
}

engine::GameObject* DepartmentMgr::GetDepartmentByType(DepartmentType type) const {
    DepartmentTransformMono* root = Registered(departmentTransformDic, type);
    return root ? &root->gameObject() : nullptr;
}

// Logs when there is no row, so it is for callers that expect one; code that can do without looks
// in departmentSceneInfoCells itself.
Config::DepartmentConfig::CellPtr DepartmentMgr::GetDepartmentSceneInfoCell(
    DepartmentType departmentType) const {
    if (const auto* row = departmentSceneInfoCells.Find(departmentType)) return *row;
    engine::log::Error("no scene row for the department: {}", engine::ToString(departmentType));
    return nullptr;
}

// ---- unlocking ----

LockStateType DepartmentMgr::DepartmentCanUnlock(DepartmentType departmentType) const {
    // Works out the state in the order open, building, affordable. Although const, the method can
    // change the data side: a build whose end time has passed is marked open here. With an end of
    // 1000, a clock of 999 gives Building and 1000 gives UnLock.
    DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    if (data.GetDepartmentUnlock(departmentType)) return LockStateType::UnLock;
    const int64_t end = data.GetDepartmentUnLockTime(departmentType);
    if (end >= 1) {
        if (PlayerMgr::GetInstance().GameClockSeconds() < end) return LockStateType::Building;
        // A build that ended while nobody looked opens quietly: the data side only.
        data.SetDepartmentUnlock(departmentType);
        return LockStateType::UnLock;
    }
    // Without a row the diamond price becomes -1, and a negative price means Lock, so such a
    // department cannot be bought. With a price of 500 gold and 2 diamonds, a player with 500 and
    // 1 gets Lock and one with 500 and 2 gets CanUnLock.
    const auto* row = departmentSceneInfoCells.Find(departmentType);
    const int32_t money = row ? (*row)->money() : 0;
    const int32_t diamond = row ? (*row)->diamond() : -1;
    const PlayerMgr& player = PlayerMgr::GetInstance();
    if (player.Gold() < money || diamond < 0 || player.Diamond() < diamond) return LockStateType::Lock;
    return LockStateType::CanUnLock;
}

// Serves both a new build and one picked up at start-up. An end time of 0 means no build yet, and
// only then is the build started and saved; otherwise the countdown is just shown again. This
// method itself does not ask DepartmentCanUnlock whether the player can pay.
void DepartmentMgr::StartUnlockDepartment(DepartmentType departmentType) {
    DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    if (data.GetDepartmentData(departmentType).UnLockTime == 0) {
        data.SetStartDepartmentUnlock(departmentType);
        // The price is paid and the build stamped: both reach the store together.
        PlayerMgr::GetInstance().SaveData();
    }
    const DepartmentData& record = data.GetDepartmentData(departmentType);
    if (DepartmentLock* lock = GetDepartmentLock(departmentType)) {
        // Seconds left after speed-ups, then the full length of the build. With an end of 1000, a
        // start of 900, a clock of 940 and 20 seconds of speed-up, residue is 40 and total 100.
        const auto residue = static_cast<int32_t>(
            record.UnLockTime - PlayerMgr::GetInstance().GameClockSeconds() - record.SpeedUpTime);
        const auto total = static_cast<int32_t>(record.UnLockTime - record.StartUnLockTime);
        // The callbacks get the department as a number and go through the singleton, so they hold
        // no pointer to this object or the marker.
        RoleTitleMgr::GetInstance().AddBuildingTimeDepartment(
            &lock->transform(), residue, total, departmentType,
            [](int32_t id) {
                DepartmentMgr::GetInstance().FinishUnlockDepartment(static_cast<DepartmentType>(id));
            },
            [](int32_t id) {
                return DepartmentMgr::GetInstance().GetResidueSecond(static_cast<DepartmentType>(id));
            });
    }
    DepartmentUnLock(departmentType, LockStateType::Building);
}

// The same sum as in StartUnlockDepartment, taken afresh on each call so that later speed-ups
// count. It can be negative once the build is past its end.
int32_t DepartmentMgr::GetResidueSecond(DepartmentType department) const {
    const DepartmentData& record = DepartmentDataMgr::GetInstance().GetDepartmentData(department);
    return static_cast<int32_t>(record.UnLockTime - PlayerMgr::GetInstance().GameClockSeconds() -
                                record.SpeedUpTime);
}

void DepartmentMgr::FinishUnlockDepartment(DepartmentType department) {
    // One build ends once: the countdown running out after the room was opened otherwise makes
    // no second opening (a second guide ambulance, the announcements again).
    const DepartmentLock* lock = GetDepartmentLock(department);
    // Both sides must be open. DepartmentCanUnlock can open the data alone, and then the marker is
    // still in another state and the opening below has yet to run.
    if (lock && lock->DepartmentLockType() == LockStateType::UnLock && IsDepartmentUnlock(department)) return;
    SetDepartmentUnlock(department);
    QEventSystem::SendEvent(GameEvent::FinishUnlockDepartment, {engine::Value(department)});
}

// The data side opens first, because the furniture refresh does nothing for a department that is
// still locked there. Furniture comes after DepartmentUnLock, whose open model shows every piece,
// so that unowned ones are hidden again. The save comes last, so that it includes the staff placed
// on the way.
void DepartmentMgr::SetDepartmentUnlock(DepartmentType departmentType) {
    DepartmentDataMgr::GetInstance().SetDepartmentUnlock(departmentType);
    DepartmentUnLock(departmentType, LockStateType::UnLock);
    CreateDeviceDoctors(departmentType);
    SetDefaultStaff(departmentType);
    UpdateDepartmentDevice(departmentType);
    if (departmentType == DepartmentType::Dining)
        QEventSystem::SendEvent(GameEvent::UpdateAreaMask);
    else if (departmentType == DepartmentType::Casualty)
        RoleMgr::GetInstance().CreateAmbulance(true);
    UpdateDepartStateList();
    ThirdPartTAEventTool::GetInstance().SetUserData(UserDataType::unlockDepartCount,
                                                    engine::Value(GetUnlockedCureDepartmentCount()));
    QEventSystem::SendEvent(GameEvent::UnlockDepartment, {engine::Value(departmentType)});
    const std::string name = engine::ToString(departmentType);
    ThirdPartTAEventTool::GetInstance().UnlockDepartEvent(name);
    ThirdPartFB::UnlockDepartEvent(name);
    PlayerMgr::GetInstance().SaveData();
}

// Applies a state to the scene only; no data changes. The root knows just open and locked, so
// CanUnLock and Building both use its locked look. Without a registered marker nothing happens, to
// root and doors as well, and an unknown state leaves the doors alone.
void DepartmentMgr::DepartmentUnLock(DepartmentType departmentType, LockStateType departmentLockType) {
    DepartmentLock* lock = GetDepartmentLock(departmentType);
    if (!lock) return;
    DepartmentTransformMono* root = Registered(departmentTransformDic, departmentType);
    switch (departmentLockType) {
        case LockStateType::Lock:
            lock->Lock();
            if (root) root->Lock();
            break;
        case LockStateType::UnLock:
            lock->UnLock();
            if (root) root->Unlock();
            break;
        case LockStateType::CanUnLock:
            lock->CanUnLock();
            if (root) root->Lock();
            break;
        case LockStateType::Building:
            lock->Building();
            if (root) root->Lock();
            break;
        default:
            return;
    }
    SetDoorActive(departmentType, departmentLockType == LockStateType::UnLock);
}

void DepartmentMgr::SetDoorActive(DepartmentType departmentType, bool active) {
    if (const auto* doors = departmentDoorDic.Find(departmentType))
        for (const engine::Ref<DoorCtrl>& door : *doors)
            if (door) door->gameObject().SetActive(active);
}

// ---- staff ----

void DepartmentMgr::SetDefaultStaff(DepartmentType departmentType) {
    // False looks into each slot, so a free post added to a role that already has staff is filled
    // as well.
    PlaceFreeStaff(departmentType, false);
}

// Leaves alone any role that already has an entry and places free staff only for roles the
// department has not seen.
void DepartmentMgr::SetDefaulNewtStaff(DepartmentType departmentType) {
    PlaceFreeStaff(departmentType, true);
}

// Goes over every role but the device doctors and its slots 0 to 4, and puts the level 1 person to
// work where the table has one at no cost. An id without a row and a paid person are passed over.
void DepartmentMgr::PlaceFreeStaff(DepartmentType departmentType, bool skipRoleWithEntry) {
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    for (const RoleType role : RoleTypesAscending()) {
        // Device doctors come from CreateDeviceDoctors, which goes by the unlocked devices instead
        // of the hiring table.
        if (role == RoleType::CureDoctor) continue;
        // Even an empty entry counts: the role was placed once.
        const DepartmentDataMgr::RoleDic* hired = data.GetDepartmentAllRoleTypeIDs(departmentType);
        if (skipRoleWithEntry && hired && hired->ContainsKey(role)) continue;
        for (int32_t slot = 0; slot < kStaffSlots; ++slot) {
            const int32_t id = staff.GetStaffID(departmentType, role, 1, slot);
            const auto row = Config::StaffConfig::getInstace().getCell(id);
            if (!row || row->money() > 0.0f) continue;
            // Placing hires into empty slots only: a department opened a second time (the
            // countdown running out after the build was finished by other means) would otherwise
            // raise every default staff member a level for nothing.
            if (data.GetDepartmentRoleTypeID(departmentType, role, row->type()) > 0) continue;
            DepartmentStaffSetWork(departmentType, id);
        }
    }
}

// Hires into an empty slot or raises the person in it, and returns the id now in the slot, or -1
// when the staff id has no row. For a filled slot the id passed supplies only role and slot:
// passing the level 1 id while someone at level 3 works there moves that person on from level 3.
int32_t DepartmentMgr::DepartmentStaffSetWork(DepartmentType departmentType, int32_t staffID) {
    const auto row = Config::StaffConfig::getInstace().getCell(staffID);
    if (!row) return -1;
    const auto role = static_cast<RoleType>(row->roletype());
    const int32_t slot = row->type();
    DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    const int32_t current = data.GetDepartmentRoleTypeID(departmentType, role, slot);
    int32_t id = staffID;
    if (current < 1) {
        RoleMgr::GetInstance().CreatStaff(departmentType, staffID);
        // Listeners hear of hires only; a raise sends no RecruitRole.
        QEventSystem::SendEvent(GameEvent::RecruitRole,
                                {engine::Value(staffID), engine::Value(departmentType)});
    } else {
        // An upgrade raises whoever works in the slot, whatever id was passed.
        id = StaffConfigDataMgr::GetInstance().GetStaffNextLevelID(current);
    }
    data.SetDepartmentRoleTypeID(departmentType, role, slot, id);
    return id;
}

void DepartmentMgr::CreateDepartDoctorAndNurse(DepartmentType departmentType) {
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    RoleMgr& roles = RoleMgr::GetInstance();
    if (const auto* doctors = data.GetDepartmentRoleTypeIDs(departmentType, RoleType::Doctor))
        for (const auto& [slot, id] : *doctors)
            roles.CreateDoctor(departmentType, id);
    if (const auto* nurses = data.GetDepartmentRoleTypeIDs(departmentType, RoleType::Nurse))
        for (const auto& [slot, id] : *nurses)
            roles.CreateNurse(departmentType, id);
    CreateDeviceDoctors(departmentType);
}

void DepartmentMgr::CreateDepartCleanerAndCleaner(DepartmentType departmentType) {
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    for (const RoleType role : {RoleType::RealCleaners, RoleType::Cleaners})
        if (const auto* ids = data.GetDepartmentRoleTypeIDs(departmentType, role))
            for (const auto& [slot, id] : *ids)
                RoleMgr::GetInstance().CreatStaff(departmentType, id);
}

void DepartmentMgr::CreateDepartOhterNurse(DepartmentType departmentType) {
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    for (const RoleType role : RoleTypesAscending()) {
        if (!StaffConfigDataMgr::IsOtherNurse(role)) continue;
        if (const auto* ids = data.GetDepartmentRoleTypeIDs(departmentType, role))
            for (const auto& [slot, id] : *ids)
                RoleMgr::GetInstance().CreateNurse(departmentType, id);
    }
}

void DepartmentMgr::CreateDepartOthersJobRole(DepartmentType departmentType) {
    const DepartmentDataMgr::RoleDic* hired =
        DepartmentDataMgr::GetInstance().GetDepartmentAllRoleTypeIDs(departmentType);
    if (!hired) return;
    RoleMgr& roles = RoleMgr::GetInstance();
    for (const auto& [role, ids] : *hired)
        for (const auto& [slot, id] : ids) {
            if (role == RoleType::Cook || role == RoleType::Waiter)
                roles.CreateCookOrWaiter(departmentType, id);
            else if (role == RoleType::Dean)
                roles.CreateDean(departmentType, id);
        }
}

// A doctor needs both an unlocked device and an event point for that device in the scene. The
// holder of the points may itself be missing, and then no doctors are made. Devices are numbered
// from 1 to 3.
void DepartmentMgr::CreateDeviceDoctors(DepartmentType departmentType) const {
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    const GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    for (int32_t index = 1; index <= 3; ++index)
        if (data.IsUnlockCureDevice(departmentType, index) && points &&
            points->GetDepartmentCureDoctorEvent(departmentType, index))
            RoleMgr::GetInstance().CreateCureDoctor(departmentType, index);
}

// Gives the staff member at a position in the department's full staff list, or null when the
// department is closed, the list is empty, or the person is not unlocked or has no row.
RoleBase* DepartmentMgr::GetDepartmentStaff(DepartmentType departmentType, int32_t index) const {
    if (!IsDepartmentUnlock(departmentType)) return nullptr;
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    const int32_t n = staff.GetDepartmentAllRoleCount(departmentType);
    if (n == 0) return nullptr;
    // An empty list has returned above, because clamp needs its upper bound not below the lower.
    // With 4 staff, 7 becomes 3 and -2 becomes 0.
    const int32_t i = std::clamp(index, 0, n - 1);
    const int32_t id = staff.GetDepartmentRoleIdToIndex(departmentType, i);
    if (!DepartmentDataMgr::GetInstance().IsUnlockStaff(id)) return nullptr;
    const auto row = Config::StaffConfig::getInstace().getCell(id);
    if (!row) return nullptr;
    if (IsCureDepartment(departmentType))
        return GetCureDepartmentStaff(departmentType, i, static_cast<RoleType>(row->roletype()));
    return GetNoCureDepartmentStaff(departmentType, *row);
}

RoleBase* DepartmentMgr::GetCureDepartmentStaff(DepartmentType departmentType, int32_t index,
                                                RoleType roleType) const {
    RoleMgr& roles = RoleMgr::GetInstance();
    if (roleType == RoleType::Doctor) return roles.GetDepartmentTypeDoctor(departmentType);
    return roles.GetDepartmentTypeNurse(departmentType, index);
}

RoleBase* DepartmentMgr::GetNoCureDepartmentStaff(DepartmentType departmentType,
                                                  const Config::StaffCell& staffCell) const {
    return RoleMgr::GetInstance().GetRoleBase(departmentType, static_cast<RoleType>(staffCell.roletype()),
                                              staffCell.type());
}

bool DepartmentMgr::DepartmentHaveNurse(DepartmentType departmentType) const {
    const auto* nurses =
        DepartmentDataMgr::GetInstance().GetDepartmentRoleTypeIDs(departmentType, RoleType::Nurse);
    return nurses && nurses->Count() > 0;
}

// False also covers a department that treats nobody, one without a doctor and a doctor without an
// AI, so it does not mean that a doctor is at work.
bool DepartmentMgr::IsDepartDoctorOnResting(DepartmentType departmentType) const {
    if (!IsCureDepartment(departmentType)) return false;
    const RoleBase* doctor = RoleMgr::GetInstance().GetDepartmentTypeDoctor(departmentType);
    const RoleAI* ai = doctor ? doctor->GetRoleAI() : nullptr;
    return ai && ai->IsRestState();
}

// ---- queries ----

int32_t DepartmentMgr::GetTotalDepartmentCount() const {
    return static_cast<int32_t>(DepartmentDataMgr::GetInstance().GetAllDepartmentTypes().size());
}

// Counts all kinds of department, and as a side effect sets the cached cure count to 0, which
// makes the next query of it count again.
int32_t DepartmentMgr::GetAllTpyesUnlockedDepartmentCount() {
    int32_t count = 0;
    for (const DepartmentType type : DepartmentDataMgr::GetInstance().GetAllDepartmentTypes())
        if (IsDepartmentUnlock(type)) ++count;
    m_unLockDepartmentCount = 0;
    return count;
}

// Fills the list and the count together, so they agree. Readers treat a count below 1 as not
// counted yet, so with no open cure department each query counts afresh.
void DepartmentMgr::RecountUnlockedCureDepartments() {
    m_unlockCureDepartmentList.clear();
    m_unLockDepartmentCount = 0;
    for (const DepartmentType type : DepartmentDataMgr::GetInstance().GetAllDepartmentTypes()) {
        if (!IsCureDepartment(type) || !IsDepartmentUnlock(type)) continue;
        m_unlockCureDepartmentList.push_back(type);
        ++m_unLockDepartmentCount;
    }
}

// The reference is to the cached list, which the next recount clears and refills; copy it before
// doing anything that may trigger one.
const std::vector<DepartmentType>& DepartmentMgr::GetUnlockedCureDepartmentList() {
    if (m_unLockDepartmentCount < 1) RecountUnlockedCureDepartments();
    return m_unlockCureDepartmentList;
}

int32_t DepartmentMgr::GetUnlockedCureDepartmentCount() {
    if (m_unLockDepartmentCount < 1) RecountUnlockedCureDepartments();
    return m_unLockDepartmentCount;
}

std::vector<DepartmentType> DepartmentMgr::GetAllUnlockedDepartmentTypes() const {
    std::vector<DepartmentType> list;
    for (const DepartmentType type : DepartmentDataMgr::GetInstance().GetAllDepartmentTypes())
        if (IsCureDepartment(type) && IsDepartmentUnlock(type)) list.push_back(type);
    return list;
}

// True when there are no departments at all, since nothing then fails the test.
bool DepartmentMgr::IsAllDepartmentsUnlocked() const {
    const std::vector<DepartmentType> types = DepartmentDataMgr::GetInstance().GetAllDepartmentTypes();
    return std::all_of(types.begin(), types.end(),
                       [this](DepartmentType t) { return IsDepartmentUnlock(t); });
}

// Call after a department opens: a cached count of 1 or more is otherwise returned unchanged.
void DepartmentMgr::UpdataDepartmentUnlockCount() {
    m_unLockDepartmentCount = -1;
    RecountUnlockedCureDepartments();
}

bool DepartmentMgr::IsIdleDepartment(DepartmentType departmentType) {
    return departmentType == DepartmentType::Ward || departmentType == DepartmentType::Recovery ||
           departmentType == DepartmentType::Pharmacy;
}

bool DepartmentMgr::IsDepartmentUnlock(DepartmentType departmentType) const {
    return DepartmentDataMgr::GetInstance().GetDepartmentUnlock(departmentType);
}

// Locked is tested first, so a closed department never reports a broken device.
DepartmentState DepartmentMgr::GetDepartmentState(DepartmentType departmentType) const {
    if (!IsDepartmentUnlock(departmentType)) return DepartmentState::Locked;
    if (DepartmentDataMgr::GetInstance().GetDepartmentDeviceIsError(departmentType, -1))
        return DepartmentState::DeviceError;
    return DepartmentState::Normal;
}

void DepartmentMgr::UpdateDepartStateList() {
    // Open departments first, each group by ascending type value.
    std::stable_sort(m_departStateList.begin(), m_departStateList.end(),
                     [this](DepartmentType a, DepartmentType b) {
                         // Open types 3 and 2 and a locked 1 end up as 2, 3, 1.
                         const bool openA = IsDepartmentUnlock(a), openB = IsDepartmentUnlock(b);
                         if (openA != openB) return openA;
                         return static_cast<int32_t>(a) < static_cast<int32_t>(b);
                     });
}

// Looks straight into the rows, so a department without one gives null and logs no error.
const engine::Sprite* DepartmentMgr::GetDepartmentIconSprite(DepartmentType departmentType) const {
    const auto* row = departmentSceneInfoCells.Find(departmentType);
    return row ? ResourceMgr::GetInstance().LoadSprite(AtlasType::trophy, (*row)->icon()) : nullptr;
}

const engine::Sprite* DepartmentMgr::GetDepartmentPreviewSprite(DepartmentType departmentType) const {
    const auto* row = departmentSceneInfoCells.Find(departmentType);
    return row ? ResourceMgr::GetInstance().LoadSprite(AtlasType::furniture, (*row)->img()) : nullptr;
}

float DepartmentMgr::GetDepartmentPayMoney(DepartmentType departmentType) const {
    return DepartmentDataMgr::GetInstance().GetDepartmentPayMoney(departmentType);
}

int32_t DepartmentMgr::GetAllUnlockDepartsAverageCurePayMoney() {
    // This call also refills the list used below when needed, so it must come first; a count of
    // zero leaves before the division.
    const int32_t count = GetUnlockedCureDepartmentCount();
    if (count == 0) return 0;
    float sum = 0.0f;
    for (const DepartmentType type : m_unlockCureDepartmentList)
        if (IsDepartmentUnlock(type)) sum += GetDepartmentPayMoney(type);
    return static_cast<int32_t>(std::floor(sum / static_cast<float>(count)));
}

bool DepartmentMgr::IsAnyDepartmentCanUpgrade() const {
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    const std::vector<DepartmentType> types = data.GetAllDepartmentTypes();
    return std::any_of(types.begin(), types.end(),
                       [&data](DepartmentType t) { return data.IsDepartmentCanUpgrade(t); });
}

// Draws at random up to kUpgradeDraws times and tests each pick, because being in the list is not
// taken as proof that IsDepartmentCanUpgrade holds. Callers must expect Unkown when nothing
// qualifies or no draw hits.
DepartmentType DepartmentMgr::GetRandomCanUpgradeDepartment() const {
    if (!IsAnyDepartmentCanUpgrade()) return DepartmentType::Unkown;
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    const std::vector<DepartmentType> list = data.GetCanLevelUpDepartmentTypes();
    if (list.empty()) return DepartmentType::Unkown;
    for (int32_t draw = 0; draw < kUpgradeDraws; ++draw) {
        const DepartmentType d =
            list[static_cast<size_t>(CSUtils::RandomInt(1, static_cast<int32_t>(list.size())) - 1)];
        if (data.IsDepartmentCanUpgrade(d)) return d;
    }
    engine::log::Error("没有找到可升级的目标科室!!!");
    return DepartmentType::Unkown;
}

// ---- treatment bookkeeping ----

void DepartmentMgr::AddCurePatient(DepartmentType departmentType, Patient& patient) {
    departmentCureRole[departmentType] = engine::Ref<Patient>(patient);
}

bool DepartmentMgr::IsHaveCurePatient(DepartmentType departmentType) const {
    return departmentCureRole.ContainsKey(departmentType);
}

// ---- taps, litter, currency ----

void DepartmentMgr::ShowDepartmentClickPopup(engine::GameObject& departObj, DepartmentType type) {
    engine::log::Info("DepartmentMgr::ShowDepartmentClickPopup {} {}", departObj.name(),
                      engine::ToString(type));
    const GuideStepData* step = GuideMgr::GetInstance().GetCurrentGuideStepData();
    // During a guide step, taps on rooms count only when the step is about a department.
    if (step && step->objType != GuideObjType::Department) return;
    const auto* row = departmentSceneInfoCells.Find(type);
    if (!RegionDataMgr::GetInstance().IsUnlock(row ? (*row)->region() : -1)) return;
    // Asking the state can itself open a build that has ended, so the tap then leads to the
    // furniture page and not to the speed-up page.
    switch (DepartmentCanUnlock(type)) {
        case LockStateType::UnLock:
            if (UIManager::GetInstance().IsActive(kFurnitureLevelUpPage)) return;
            PageOpener::ShowOrComingSoon(kFurnitureLevelUpPage, engine::Value(type));
            return;
        case LockStateType::Building:
            PageOpener::ShowOrComingSoon(kUnlockSpeedupPage, engine::Value::Record(UnLockSpeedData{
                                                                 false, static_cast<int32_t>(type)}));
            return;
        case LockStateType::Lock:
        case LockStateType::CanUnLock:
            PageOpener::ShowOrComingSoon(kUnlockDepartmentPage, engine::Value(type));
            return;
        default:
            return;
    }
}

// Drops one piece of litter at each live point; a drop that yields nothing gets no tap mark.
void DepartmentMgr::CreateDepartmentTrash(DepartmentType departmentType) {
    const auto* points = departmentTrashDic.Find(departmentType);
    if (!points) return;
    for (const engine::Ref<RoleEventBehaviour>& point : *points) {
        if (!point) continue;
        if (TrashItem* trash = TrashMgr::GetInstance().DropTrash(nullptr, *point))
            RoleTitleMgr::GetInstance().AddCleanTrashClick(&trash->transform());
    }
}

void DepartmentMgr::OnGoldDiamondChange(int32_t, const QEventSystem::Args&) {
    ScheduleBuyFurnitureTips();
}

void DepartmentMgr::OnDiamondChanged(int32_t, const QEventSystem::Args&) {
    ScheduleBuyFurnitureTips();
}

// The refresh waits for the next frame, so it runs after the handler of this currency change has
// returned; the manager is looked up then and not captured.
void DepartmentMgr::ScheduleBuyFurnitureTips() {
    engine::Scheduler::Get().NextFrame(
        [] { DepartmentMgr::GetInstance().UpdataAllDepartmentBuyFurnitureTips(); });
}
