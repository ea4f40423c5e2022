/*
 * Keeps the department records of the current hospital and answers questions about them: what is
 * unlocked, who is hired, which furniture is owned, and what pay and times follow. Nearly all
 * reads and writes go through FindDepartmentData into the saved HospitalData, while scene
 * transforms, device lists and config keys are held here and dropped by Clear. At start-up, config
 * rows create the records and open the free departments; the scene's rooms are then matched with
 * furniture rows. Changes to staff or furniture end by refreshing the department's power-ups.
 */
#include "hospital/DepartmentDataMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "characters/RoleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "data/FurnitureDataMgr.h"
#include "data/GlobalConfig.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"
#include "hospital/RegionDataMgr.h"
#include "hospital/RegionMgr.h"
#include "incidents/GameEventMgr.h"
#include "localisation/LanguageMgr.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "progression/IllustrateMgr.h"
#include "services/CrashlyticsMgr.h"

namespace {

// A row counts as missing when its name is empty or only white space; the upgrade tests use this
// to recognise that there is no further level.
bool DepartmentRowMissing(const std::string& name) {
    return name.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The staff a free department opens with; NULL_ for none.
RoleType DefaultStaffRole(DepartmentType type) {
    if (static_cast<int32_t>(type) < 20) return RoleType::Doctor;
    switch (type) {
        case DepartmentType::Reception:
            return RoleType::Reception;
        case DepartmentType::ToolRoom:
            return RoleType::Cleaners;
        case DepartmentType::Toilet:
            return RoleType::RealCleaners;
        case DepartmentType::DeanOffice:
            return RoleType::Dean;
        default:
            return RoleType::NULL_;
    }
}

}  // namespace

// Empties only what this manager holds itself; the saved records in HospitalData stay as they are.
void DepartmentDataMgr::Clear() {
    departmentTransforms.Clear();
    departmentDeviceDataDic.Clear();
    departmentTypeCellID.Clear();
    ErrorDepartment.Clear();
}

HospitalData& DepartmentDataMgr::HospitalAllData() const {
    return PlayerMgr::GetInstance().HospitalAllData();
}

// Returns a pointer into the saved data, so writes through it change the save. It never creates a
// record: null means there is no dictionary or no entry for this type.
DepartmentData* DepartmentDataMgr::FindDepartmentData(DepartmentType departmentType) const {
    auto& departments = HospitalAllData().DepartmentDataDic;
    return departments ? departments->Find(departmentType) : nullptr;
}

// Unlike FindDepartmentData, this inserts an empty, locked record when there is none, even though
// the method is const. Use the other one for plain questions.
DepartmentData& DepartmentDataMgr::GetDepartmentData(DepartmentType departmentType) const {
    if (DepartmentData* record = FindDepartmentData(departmentType)) return *record;
    // A record handed out but not kept would lose every write made to it.
    auto& departments = HospitalAllData().DepartmentDataDic;
    if (!departments) departments.emplace();
    return (*departments)[departmentType];
}

// ---- start-up ----

void DepartmentDataMgr::InitDepartmentData() {
    HospitalData& hospital = HospitalAllData();
    if (!hospital.DepartmentDataDic) hospital.DepartmentDataDic.emplace();
    // Must run before the loop: it adds records for new config rows and opens free departments,
    // and the loop has to cover those too.
    DepartmentTypeCellInit();
    PowerUpMgr& powerUps = PowerUpMgr::GetInstance();
    for (const DepartmentType department : hospital.DepartmentDataDic->Keys()) {
        powerUps.InitDepartmentPowerUpType(department);
        powerUps.AddDepartmentUnLockPowerUp(department);
        powerUps.UpdataDepartmentPowerUpDatas(department);
    }
    powerUps.InitDepartmentPowerUpTypes(GetAllDepartmentTypes());
    RestoreDeviceErrors();
}

// Matches the save with the config rows of the current hospital. A type without a record gets one,
// and a locked department with price 0 is opened. A saved record that is already unlocked, or
// locked with a price, is left untouched, so progress survives a restart.
void DepartmentDataMgr::DepartmentTypeCellInit() {
    departmentTypeCellID.Clear();
    auto& dic = HospitalAllData().DepartmentDataDic;
    if (!dic) dic.emplace();
    auto& departments = *dic;
    const int32_t hospitalId = PlayerMgr::GetInstance().CurrentHospitalID();
    const auto& table = Config::DepartmentConfig::getInstace();
    for (const std::string& key : table.GetKeys()) {
        const auto row = table.getCell(key);
        if (row->hospital() != hospitalId) continue;
        const auto type = static_cast<DepartmentType>(row->type());
        departmentTypeCellID.Set(type, key);
        DepartmentData* record = departments.Find(type);
        if (!record || (!record->UnLock && row->money() == 0)) {
            if (!record) {
                // The record has to be in the dictionary before SetDefaultUnlockDepartment runs,
                // because hiring the default staff looks it up there again by type.
                departments.Set(type, DepartmentData{});
                record = departments.Find(type);
            }
            record->ConfigID = key;
            if (row->money() == 0) SetDefaultUnlockDepartment(type, *record, key);
        }
        // Done for every row of this hospital, whether or not its record was already saved.
        RegionDataMgr::GetInstance().AddRegionDepartmentType(row->region(), type);
    }
}

// Opens a department that costs nothing and fills its default staff slot, but only if that staff
// row exists and is free itself; otherwise the slot stays empty. The record passed in must be the
// one stored under departmentType.
void DepartmentDataMgr::SetDefaultUnlockDepartment(DepartmentType departmentType,
                                                   DepartmentData& departmentData,
                                                   const std::string& departId) {
    departmentData.UnLock = true;
    CrashlyticsMgr::GetInstance().SetCustomKey(engine::ToString(departmentType), "True");
    IllustrateMgr::GetInstance().AddIllustrate(departId);
    const RoleType role = DefaultStaffRole(departmentType);
    if (role != RoleType::NULL_) {
        const int32_t id = StaffConfigDataMgr::GetInstance().GetStaffID(departmentType, role, 1, 1);
        const auto row = id > 0 ? Config::StaffConfig::getInstace().getCell(id) : nullptr;
        if (row && row->money() <= 0.0f) SetDepartmentRoleTypeID(departmentType, role, row->type(), id);
    }
    PowerUpMgr::GetInstance().AddDepartmentUnLockPowerUp(departmentType);
}

// A department may have several transforms; they are searched in the order they were added.
void DepartmentDataMgr::AddDepartmentTransform(DepartmentType departmentType,
                                               engine::Transform* departmentTransform) {
    departmentTransforms[departmentType].push_back(engine::Ref<engine::Transform>(departmentTransform));
}

// Links each furniture type to its scene object by looking for the level 1 row's model under the
// department's rooms, first match winning. The transforms must have been added before. Found
// devices are appended, so running this again without Clear would list each of them twice.
void DepartmentDataMgr::InitDepartmentDeviceInfo() {
    const FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    for (const auto& [department, rooms] : departmentTransforms) {
        for (const int32_t furnitureType : furniture.FurnitureConfigAllTypes(department)) {
            const FurnitureDataCell first =
                furniture.GetDepartmentFurnitureLevelupCell(department, furnitureType, 1);
            const std::string& model = first.model();
            engine::Transform* found = nullptr;
            for (const auto& room : rooms)
                if (room && (found = room->Find(model))) break;
            DepartmentData* record = FindDepartmentData(department);
            // Absent furniture data marks a record not yet set up, so all three containers are
            // created together. This also replaces any device or error set the record had.
            if (record && !record->FurnitureData) {
                record->FurnitureData.emplace();
                record->UnlockCureDeviceIndex.emplace();
                record->IsError.emplace();
            }
            // Free furniture is owned before the department is built.
            if (record && first.money() <= 0.0f && !record->FurnitureData->ContainsKey(first.type())) {
                record->FurnitureData->Set(first.type(), 1);
                UpdateDepartmentCureDevice(department, first.type());
            }
            // The dean's office may have furniture outside its own rooms, so the public objects of
            // regions 1 to 4 are tried next, stopping at the first match.
            if (!found && department == DepartmentType::DeanOffice)
                for (int32_t area = 1; area <= 4 && !found; ++area)
                    if (engine::GameObject* pub = RegionMgr::GetInstance().GetRegionPublicObj(area))
                        found = pub->transform().Find(model);
            if (!found) {
                std::string names;
                for (const auto& room : rooms)
                    names += (room ? room->gameObject().name() : std::string()) + " | ";
                engine::log::Error("科室：{}未找到{}/{}", engine::ToString(department), names, model);
                continue;
            }
            SetDepartmentDeviceInfo(department, first.type(), found->gameObject());
        }
    }
}

// Adding to the vector can move its elements, so pointers obtained earlier from
// GetDepartmentDeviceData must not be kept across this call.
void DepartmentDataMgr::SetDepartmentDeviceInfo(DepartmentType departmentType, int32_t type,
                                                engine::GameObject& obj) {
    auto& devices = departmentDeviceDataDic[departmentType];
    devices.emplace_back();
    devices.back().AddDevice(departmentType, type, obj);
}

std::vector<DepartmentDeviceData>* DepartmentDataMgr::GetDepartmentDeviceData(DepartmentType departmentType) {
    return departmentDeviceDataDic.Find(departmentType);
}

DepartmentDeviceData* DepartmentDataMgr::GetDepartmentDeviceData(DepartmentType departmentType,
                                                                 int32_t furnitureType) {
    auto* devices = GetDepartmentDeviceData(departmentType);
    if (!devices) return nullptr;
    for (DepartmentDeviceData& device : *devices)
        if (device.DeviceType() == furnitureType) return &device;
    return nullptr;
}

// ---- unlocking and the build timer ----

bool DepartmentDataMgr::GetDepartmentUnlock(DepartmentType departmentType) const {
    if (!GetDepartmentUnlockIgnoreRegion(departmentType)) return false;
    const auto row = DepartmentMgr::GetInstance().GetDepartmentSceneInfoCell(departmentType);
    return RegionDataMgr::GetInstance().IsUnlock(row ? row->region() : 0);
}

// Reads only the saved flag, for callers that must treat a department as built even while its
// region is still closed.
bool DepartmentDataMgr::GetDepartmentUnlockIgnoreRegion(DepartmentType departmentType) const {
    const DepartmentData* record = FindDepartmentData(departmentType);
    return record && record->UnLock;
}

// Gives 0 for a missing row as well as for a free department, so the two look alike here.
// GetDepartmentUnlockDiamond tells them apart by returning -1 for a missing row.
int32_t DepartmentDataMgr::GetDepartmentUnlockMoney(DepartmentType departmentType) const {
    const auto row = GetDepartmentCell(departmentType);
    return row ? row->money() : 0;
}

int32_t DepartmentDataMgr::GetDepartmentUnlockDiamond(DepartmentType departmentType) const {
    const auto row = GetDepartmentCell(departmentType);
    return row ? row->diamond() : -1;
}

// Starts the build only once: a start time other than 0, or an open department, makes the call do
// nothing, so the timer cannot be restarted. A row time of 10 minutes puts UnLockTime 600 seconds
// after the start; a missing row gives 0 minutes.
void DepartmentDataMgr::SetStartDepartmentUnlock(DepartmentType departmentType) {
    DepartmentData* record = FindDepartmentData(departmentType);
    if (!record || record->StartUnLockTime != 0 || record->UnLock) return;
    const auto row = GetDepartmentCell(departmentType);
    // The game's clock: a device clock set back or forth later changes nothing of the build.
    const engine::DateTime now = PlayerMgr::GetInstance().GameClockNow();
    record->StartUnLockTime = CSUtils::GetSecondTimestamp(now);
    const double minutes = row ? static_cast<double>(row->time()) : 0.0;
    record->UnLockTime = CSUtils::GetSecondTimestamp(now + engine::TimeSpan::FromMinutes(minutes));
    // Sent after both times are stored, so a listener can already read the end of the build. The
    // department itself stays locked until SetDepartmentUnlock.
    QEventSystem::SendEvent(GameEvent::StartUnlockDepartment, {engine::Value(departmentType)});
}

// The sign of second is ignored: with 100 saved, both 30 and -30 give 130. Widening before llabs
// matters because the smallest 32-bit value has no positive counterpart in 32 bits.
void DepartmentDataMgr::UnLockSpeedUp(DepartmentType department, int32_t second) {
    DepartmentData* record = FindDepartmentData(department);
    if (!record) return;
    // Summed in 64 bits and kept within the saved field: many speed-ups never wrap to a negative sum.
    const int64_t sum = static_cast<int64_t>(record->SpeedUpTime) + std::llabs(static_cast<int64_t>(second));
    record->SpeedUpTime = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

// The end of the build in Unix seconds, or 0 if it never started. With UnLockTime 1600 and 120
// seconds of speed-up it gives 1480; the result may lie in the past.
int64_t DepartmentDataMgr::GetDepartmentUnLockTime(DepartmentType departmentType) const {
    const DepartmentData* record = FindDepartmentData(departmentType);
    if (!record || record->StartUnLockTime == 0) return 0;
    return record->UnLockTime - record->SpeedUpTime;
}

// Opens the department at once and tests neither timer nor price, so the caller must have done
// that. Repeated calls return early, which keeps the power-up and the trash from being added
// twice.
void DepartmentDataMgr::SetDepartmentUnlock(DepartmentType departmentType) {
    DepartmentData* record = FindDepartmentData(departmentType);
    if (!record || record->UnLock) return;
    record->UnLock = true;
    if (record->ConfigID) IllustrateMgr::GetInstance().AddIllustrate(*record->ConfigID);
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    // The count is reset and the list requested only after UnLock is set, so anything worked out
    // from this record sees the department as open.
    departments.m_unLockDepartmentCount = -1;
    departments.GetUnlockedCureDepartmentList();
    CrashlyticsMgr::GetInstance().SetCustomKey(engine::ToString(departmentType), "True");
    PowerUpMgr::GetInstance().AddDepartmentUnLockPowerUp(departmentType);
    departments.CreateDepartmentTrash(departmentType);
}

// ---- staff slots ----

void DepartmentDataMgr::SetDepartmentRoleTypeID(DepartmentType departmentType, RoleType roleType,
                                                int32_t type, int32_t staffid) {
    // Ids of 0 or below are refused, so a slot written here holds a positive id and readers can
    // test for > 0. A new id replaces the slot's old one, and the power-ups are refreshed after
    // the write so that they see it.
    DepartmentData* record = FindDepartmentData(departmentType);
    if (staffid <= 0 || !record) return;
    if (!record->RoleDic) record->RoleDic.emplace();
    (*record->RoleDic)[roleType].Set(type, staffid);
    PowerUpMgr::GetInstance().UpdataDepartmentPowerUpDatas(departmentType);
}

// Returns -1 when the record, the role or the slot is missing.
int32_t DepartmentDataMgr::GetDepartmentRoleTypeID(DepartmentType departmentType, RoleType roleType,
                                                   int32_t type) const {
    const RoleSlots* slots = GetDepartmentRoleTypeIDs(departmentType, roleType);
    const int32_t* id = slots ? slots->Find(type) : nullptr;
    return id ? *id : -1;
}

const DepartmentDataMgr::RoleSlots* DepartmentDataMgr::GetDepartmentRoleTypeIDs(DepartmentType departmentType,
                                                                                RoleType roleType) const {
    const RoleDic* roles = GetDepartmentAllRoleTypeIDs(departmentType);
    return roles ? roles->Find(roleType) : nullptr;
}

const DepartmentDataMgr::RoleDic* DepartmentDataMgr::GetDepartmentAllRoleTypeIDs(
    DepartmentType departmentType) const {
    const DepartmentData* record = FindDepartmentData(departmentType);
    return record && record->RoleDic ? &*record->RoleDic : nullptr;
}

// Asks whether the slot this staff row belongs to is filled, not whether this very id fills it. An
// id of a higher level thus also gives true when the slot holds a lower one.
bool DepartmentDataMgr::IsUnlockStaff(int32_t staffID) const {
    const auto row = Config::StaffConfig::getInstace().getCell(staffID);
    if (!row) return false;
    return GetDepartmentRoleTypeID(static_cast<DepartmentType>(row->department()),
                                   static_cast<RoleType>(row->roletype()), row->type()) > 0;
}

void DepartmentDataMgr::CheckNewStaffTypeInUnlockDepartment(DepartmentType departmentType) {
    if (GetDepartmentUnlockIgnoreRegion(departmentType))
        DepartmentMgr::GetInstance().SetDefaulNewtStaff(departmentType);
}

// ---- furniture and treatment devices ----

void DepartmentDataMgr::BuyDepartmentDevice(DepartmentType departmentType, int32_t type) {
    DepartmentData* record = FindDepartmentData(departmentType);
    if (!record) return;
    if (!record->FurnitureData) record->FurnitureData.emplace();
    const std::string key = engine::ToString(departmentType) + " type " + std::to_string(type);
    if (int32_t* level = record->FurnitureData->Find(type)) {
        if (*level < FurnitureDataMgr::GetInstance().GetDepartmentFurnitureMaxLevel(departmentType, type)) {
            ++*level;
            CrashlyticsMgr::GetInstance().SetCustomKey(key, std::to_string(*level));
        }
    } else {
        record->FurnitureData->Set(type, 1);
        CrashlyticsMgr::GetInstance().SetCustomKey(key, "1");
        UpdateDepartmentCureDevice(departmentType, type);
    }
    PowerUpMgr::GetInstance().UpdataDepartmentPowerUpDatas(departmentType);
}

// IsTypeCureDevice gives a position from 0, or -1 for furniture that is no treatment device.
// Adding 1 turns position 0 into device 1 and -1 into 0, which ends the call.
void DepartmentDataMgr::UpdateDepartmentCureDevice(DepartmentType departmentType, int32_t type) {
    DepartmentData* record = FindDepartmentData(departmentType);
    if (!record) return;
    const int32_t index = FurnitureDataMgr::GetInstance().IsTypeCureDevice(departmentType, type) + 1;
    if (index == 0) return;
    if (!record->UnlockCureDeviceIndex) record->UnlockCureDeviceIndex.emplace();
    // Must come before the two calls below: FrogCreatCureDoctor checks this set and would create
    // no doctor for a device not yet in it.
    record->UnlockCureDeviceIndex->Add(index);
    CureDeviceQueueCtrl::GetInstance().UpdateCanUseCureDevice(departmentType);
    FrogCreatCureDoctor(departmentType, index);
}

// Applies to the Frog department only, and needs its region open too. A device gained before that
// gets no doctor from this call.
void DepartmentDataMgr::FrogCreatCureDoctor(DepartmentType departmentType, int32_t index) {
    if (departmentType != DepartmentType::Frog || !GetDepartmentUnlock(departmentType)) return;
    if (!IsUnlockCureDevice(departmentType, index)) return;
    // A device without its doctor's seat in the scene gets no doctor.
    const GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!points || !points->GetDepartmentCureDoctorEvent(departmentType, index)) return;
    RoleMgr::GetInstance().CreateCureDoctor(departmentType, index);
}

// Here type is the device index counted from 1, as stored by UpdateDepartmentCureDevice, not a
// furniture type.
bool DepartmentDataMgr::IsUnlockCureDevice(DepartmentType departmentType, int32_t type) const {
    const engine::HashSet<int32_t>* devices = GetUnlockCureDevice(departmentType);
    return devices && devices->Contains(type);
}

const engine::HashSet<int32_t>* DepartmentDataMgr::GetUnlockCureDevice(DepartmentType departmentType) const {
    const DepartmentData* record = FindDepartmentData(departmentType);
    return record && record->UnlockCureDeviceIndex ? &*record->UnlockCureDeviceIndex : nullptr;
}

// Returns -1 in two cases: furniture not owned, which is normal and silent, and no furniture
// record at all, which is thrown and caught here so that it reaches the crash log with department
// and type.
int32_t DepartmentDataMgr::GetDepartmentFurnitureTypeLevel(DepartmentType departmentType,
                                                           int32_t type) const {
    try {
        const DepartmentData* record = FindDepartmentData(departmentType);
        if (!record || !record->FurnitureData) throw std::out_of_range("no furniture record");
        const int32_t* level = record->FurnitureData->Find(type);
        return level ? *level : -1;
    } catch (const std::exception& e) {
        CrashlyticsMgr::GetInstance().LogException(
            e, "DepartmentType = " + engine::ToString(departmentType) + " type = " + std::to_string(type));
        return -1;
    }
}

bool DepartmentDataMgr::IsHaveDepartmentFurnitureType(DepartmentType departmentType,
                                                      int32_t furnitureType) const {
    const DepartmentData* record = FindDepartmentData(departmentType);
    return record && record->FurnitureData && record->FurnitureData->ContainsKey(furnitureType);
}

// ---- upgrade tests ----

bool DepartmentDataMgr::IsHaveDepartmentFurnitureCanUpgrade(DepartmentType departmentType,
                                                            int32_t furnitureType) const {
    if (!HasDepartmentData(departmentType)) return false;
    const FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    // Furniture not yet owned is judged by its level 1 row, so an affordable first purchase counts
    // as an upgrade. Owned furniture is judged by its next level. Having exactly the price in gold
    // is enough.
    const FurnitureDataCell row =
        IsHaveDepartmentFurnitureType(departmentType, furnitureType)
            ? furniture.GetNextLevelCell(departmentType, furnitureType,
                                         GetDepartmentFurnitureTypeLevel(departmentType, furnitureType))
            : furniture.GetDepartmentFurnitureLevelupCell(departmentType, furnitureType, 1);
    return !DepartmentRowMissing(row.name()) &&
           row.money() <= static_cast<float>(PlayerMgr::GetInstance().Gold());
}

// Looks at staff only. For an empty slot the price of hiring is tested; for a filled one, the next
// level of whoever is hired. Both gold and diamonds must suffice.
bool DepartmentDataMgr::IsHaveDepartmentCanUpgrade(DepartmentType departType) const {
    if (!HasDepartmentData(departType)) return false;
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    const PlayerMgr& player = PlayerMgr::GetInstance();
    const int32_t slots = staff.GetDepartmentAllRoleCount(departType);
    for (int32_t index = 0; index < slots; ++index) {
        const int32_t id = staff.GetDepartmentRoleIdToIndex(departType, index);
        if (id <= 0) continue;
        auto row = Config::StaffConfig::getInstace().getCell(id);
        if (!row) continue;
        const int32_t hired =
            GetDepartmentRoleTypeID(departType, static_cast<RoleType>(row->roletype()), row->type());
        // May become null when there is no next level, hence the second check of row below.
        if (hired > 0) row = staff.GetNextLevelStaffCell(hired);
        if (row && row->money() <= static_cast<float>(player.Gold()) && row->diamond() <= player.Diamond())
            return true;
    }
    return false;
}

// Furniture is tried first, and staff only if no piece can be bought or raised. A department in a
// closed region never qualifies.
bool DepartmentDataMgr::IsDepartmentCanUpgrade(DepartmentType departType) const {
    if (!GetDepartmentUnlock(departType)) return false;
    for (const FurnitureDataCell& first :
         FurnitureDataMgr::GetInstance().GetDepartmentFurnitureFirstConfigID(departType))
        if (IsHaveDepartmentFurnitureCanUpgrade(departType, first.type())) return true;
    return IsHaveDepartmentCanUpgrade(departType);
}

std::vector<DepartmentType> DepartmentDataMgr::GetCanLevelUpDepartmentTypes() const {
    std::vector<DepartmentType> list;
    const auto& departments = HospitalAllData().DepartmentDataDic;
    if (!departments) return list;
    for (const auto& [type, record] : *departments)
        if (IsDepartmentCanUpgrade(type)) list.push_back(type);
    return list;
}

// ---- lookups ----

Config::DepartmentConfig::CellPtr DepartmentDataMgr::GetDepartmentCell(DepartmentType departmentType) const {
    const int32_t hospitalId = PlayerMgr::GetInstance().CurrentHospitalID();
    const auto& table = Config::DepartmentConfig::getInstace();
    for (const auto& [key, row] : table.AllData)
        if (row->type() == static_cast<int32_t>(departmentType) && row->hospital() == hospitalId) return row;
    return nullptr;
}

std::string DepartmentDataMgr::GetDepartmentName(DepartmentType departmentType) const {
    const auto row = GetDepartmentCell(departmentType);
    return row ? LanguageMgr::GetInstance().GetLanguageText(row->name()) : std::string();
}

// Compares with the row's stored name, not the translated text that GetDepartmentName returns. All
// hospitals are searched and the first match wins; no match gives Unkown.
DepartmentType DepartmentDataMgr::GetDepartmentTypeWithConfigName(const std::string& name) {
    for (const auto& [key, row] : Config::DepartmentConfig::getInstace().AllData)
        if (row->name() == name) return static_cast<DepartmentType>(row->type());
    return DepartmentType::Unkown;
}

// ---- pay and times ----

float DepartmentDataMgr::GetDepartmentTalkTime(DepartmentType) const {
    float time = static_cast<float>(Config::GlobalConfig::getInstace().CD_diagnose);
    if (GameEventMgr::GetInstance().IsSpeedCureTime()) time *= 0.5f;
    return time;
}

float DepartmentDataMgr::GetDepartmentCureTime(DepartmentType departmentType) const {
    const PowerUpMgr& powerUps = PowerUpMgr::GetInstance();
    // The bonuses are added to the time, so a faster cure needs negative values: 10 with a sum of
    // -2 gives 8, and 4 during a speed event. The lower limit is applied last, after the halving.
    const float sum = powerUps.GetDepartmentPowerUp(departmentType, PowerUpType::AddCureSpeed) +
                      powerUps.GetDepartmentPowerUp(DepartmentType::All, PowerUpType::AddAllCureSpeed);
    float time = static_cast<float>(Config::GlobalConfig::getInstace().CD_cure) + sum;
    if (GameEventMgr::GetInstance().IsSpeedCureTime()) time *= 0.5f;
    // Bonuses beyond the treatment's length would make it end before it starts.
    return std::max(time, kMinCureTime);
}

// Adds the bonuses to the row's basic pay: basic 100, department 20 and all departments 10 give
// 130. Casualty leaves early with only its own bonus, so the bonus for all departments does not
// reach it. Negative totals become 0.
float DepartmentDataMgr::GetDepartmentPayMoney(DepartmentType departmentType) const {
    const auto row = GetDepartmentCell(departmentType);
    if (!row) return 0.0f;
    const PowerUpMgr& p = PowerUpMgr::GetInstance();
    const float basic = static_cast<float>(row->basic_money());
    if (departmentType == DepartmentType::Casualty)
        return std::max(p.GetDepartmentPowerUp(DepartmentType::Casualty, PowerUpType::AddCasualtyPay) + basic,
                        0.0f);
    const float pharmacy = departmentType == DepartmentType::Pharmacy
                               ? p.GetDepartmentPowerUp(DepartmentType::Pharmacy, PowerUpType::AddPharmacyPay)
                               : 0.0f;
    // The grouping fixes the order of the float additions; changing it can alter the rounding of
    // the result.
    const float total = p.GetDepartmentPowerUp(departmentType, PowerUpType::AddDiningPay) +
                        (((p.GetDepartmentPowerUp(departmentType, PowerUpType::AddDepartmentPay) + basic) +
                          p.GetDepartmentPowerUp(DepartmentType::All, PowerUpType::AddAllDepartmentPay)) +
                         pharmacy);
    return std::max(total, 0.0f);
}

// The configured pay without any power-up, for comparison with GetDepartmentPayMoney.
float DepartmentDataMgr::GetDepartmentBasicPayMoney(DepartmentType departmentType) const {
    const auto row = GetDepartmentCell(departmentType);
    return row ? static_cast<float>(row->basic_money()) : 0.0f;
}

// A department without a row in the current hospital has a limit of 0.
int32_t DepartmentDataMgr::GetDepartmentPatientsLimit(DepartmentType departmentType) const {
    const auto row = GetDepartmentCell(departmentType);
    return row ? row->patientlimit() : 0;
}
