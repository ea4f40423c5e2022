/*
 * Groups the staff table into nested dictionaries, from hospital through department, role, type
 * and level down to the staff id, and answers lookups by walking down them. Init must run before
 * the lookups. Each step returns null when its branch is absent, and the next one passes that on,
 * so a failed search ends as a null pointer, -1 or 0 depending on the method. Lookups by
 * department use the hospital the player is in at that moment, so the same arguments can give
 * another card after a change of hospital.
 */
#include "data/StaffConfigDataMgr.h"

#include <stdexcept>

#include "core/PlayerMgr.h"
#include "engine/base/Log.h"

namespace {

// The three texts belong together, so GetJob, GetJobTitle and GetJobDesc always answer from the
// same line.
struct JobTexts {
    const char* job;
    const char* title;  // the notice when the role is missing
    const char* desc;   // the hint to hire it
};

struct RoleJob {
    RoleType role;
    JobTexts texts;
};

// Shared by the six roles that IsNurse accepts. A new nurse role needs a line in the table below
// and a case in IsOtherNurse, or the two will disagree.
constexpr JobTexts kNurseJob{"h_staff_text02", "h_dec_desc_04", "h_dec_desc_06"};
// Doctors and every role without a line of its own.
constexpr JobTexts kDoctorJob{"h_staff_text01", "h_dec_desc_03", "h_dec_desc_05"};

// clang-format off
constexpr RoleJob kRoleJobs[] = {
    {RoleType::Nurse,         kNurseJob},
    {RoleType::Reception,     kNurseJob},
    {RoleType::PharmacyNurse, kNurseJob},
    {RoleType::RecoveryNurse, kNurseJob},
    {RoleType::WardNurse,     kNurseJob},
    {RoleType::CasualtyNurse, kNurseJob},
    {RoleType::Cleaners,      {"h_name_room14", "h_dec_desc_17", "h_dec_desc_18"}},
    {RoleType::RealCleaners,  {"h_name_room07", "h_dec_desc_07", "h_dec_desc_10"}},
    {RoleType::Cook,          {"h_staff_text03", "h_dec_desc_11", "h_dec_desc_14"}},
    {RoleType::Waiter,        {"h_staff_text04", "h_dec_desc_12", "h_dec_desc_15"}},
    {RoleType::Dean,          {"h_staff_text05", "h_dec_desc_03", "h_dec_desc_05"}},
};
// clang-format on

const JobTexts& JobOf(RoleType roleType) {
    // The first matching line wins. The returned reference points at constant data and stays valid
    // for the whole run.
    for (const RoleJob& line : kRoleJobs)
        if (line.role == roleType) return line.texts;
    return kDoctorJob;
}

}  // namespace

void StaffConfigDataMgr::Init() {
    InitStaffConfig();
}

int32_t StaffConfigDataMgr::HospitalID() const {
    return PlayerMgr::GetInstance().CurrentHospitalID();
}

void StaffConfigDataMgr::InitStaffConfig() {
    // A second call finds the dictionary filled and does nothing, which keeps the duplicate check
    // below from firing on the same rows.
    if (StaffConfigDic.Count() > 0) return;
    const auto& table = Config::StaffConfig::getInstace();
    for (const std::string& key : table.GetKeys()) {
        const Config::StaffCell& card = *table.getCell(key);
        const auto department = static_cast<DepartmentType>(card.department());
        const auto role = static_cast<RoleType>(card.roletype());
        // Index access creates the missing branches on the way, so the rows may come in any order.
        LevelStaffConfig& levels = StaffConfigDic[card.hospital()]
                                       .DepartmentStaffConfigDic[department]
                                       .TypeStaffConfigDataDic[role]
                                       .LevelStaffConfigDic[card.type()];
        // One level of one type may have one id only; a repeated level stops the setup, because
        // GetStaffID could return just one of the two.
        if (!levels.ConfigDic.Add(card.level(), std::stoi(key))) {
            engine::log::Error("hospitalID = {}  departmentType = {}  roleType = {}  type = {}  level = {}",
                               card.hospital(), engine::ToString(department), engine::ToString(role),
                               card.type(), card.level());
            throw std::logic_error("staff table holds one level twice (staff id " + key + ")");
        }
    }
}

// Returns a pointer into the dictionary, not a copy, or null when the current hospital or the
// department has no staff rows.
const StaffConfigDataMgr::RoleMap* StaffConfigDataMgr::GetDepartmentStaffConfig(
    DepartmentType departmentType) const {
    const HospitalStaffConfigData* hospital = StaffConfigDic.Find(HospitalID());
    if (hospital == nullptr) return nullptr;
    const DepartmentStaffConfig* department = hospital->DepartmentStaffConfigDic.Find(departmentType);
    return department == nullptr ? nullptr : &department->TypeStaffConfigDataDic;
}

// Counts types, not cards: a role with two types of ten levels each adds 2.
int32_t StaffConfigDataMgr::GetDepartmentAllRoleCount(DepartmentType departmentType) const {
    const RoleMap* roles = GetDepartmentStaffConfig(departmentType);
    int32_t count = 0;
    if (roles != nullptr)
        for (const auto& [role, types] : *roles)
            count += static_cast<int32_t>(types.LevelStaffConfigDic.Count());
    return count;
}

int32_t StaffConfigDataMgr::GetHospitalAllStaffCount() const {
    const HospitalStaffConfigData* hospital = StaffConfigDic.Find(HospitalID());
    int32_t count = 0;
    if (hospital != nullptr)
        for (const auto& [department, roles] : hospital->DepartmentStaffConfigDic)
            count += GetDepartmentAllRoleCount(department);
    return count;
}

// Treats the types of all roles in a department as one numbered list, with valid indexes from 0 to
// GetDepartmentAllRoleCount minus 1. If the first role has two types and the second three, index 3
// skips the first role, becomes 1 and selects the second type of the second role. An index outside
// the list gives 0, not -1.
int32_t StaffConfigDataMgr::GetDepartmentRoleIdToIndex(DepartmentType departmentType, int32_t index) const {
    const RoleMap* roles = GetDepartmentStaffConfig(departmentType);
    if (roles == nullptr || index < 0) return 0;
    for (const auto& [role, types] : *roles) {
        const auto count = static_cast<int32_t>(types.LevelStaffConfigDic.Count());
        if (index >= count) {
            index -= count;
            continue;
        }
        int32_t position = 0;
        for (const auto& [type, levels] : types.LevelStaffConfigDic)
            if (position++ == index)
                return levels.ConfigDic.Count() == 0 ? 0 : levels.ConfigDic.begin()->second;
    }
    return 0;
}

std::vector<int32_t> StaffConfigDataMgr::GetDepartmentRoleAllType(DepartmentType departmentType,
                                                                  RoleType roleType) const {
    const StaffTypeMap* types = GetTypeStaffConfigData(departmentType, roleType);
    return types == nullptr ? std::vector<int32_t>{} : types->Keys();
}

const StaffConfigDataMgr::StaffTypeMap* StaffConfigDataMgr::GetTypeStaffConfigData(
    DepartmentType departmentType, RoleType roleType) const {
    return GetTypeStaffConfigData(GetDepartmentStaffConfig(departmentType), roleType);
}

const StaffConfigDataMgr::StaffTypeMap* StaffConfigDataMgr::GetTypeStaffConfigData(const RoleMap* roles,
                                                                                   RoleType roleType) {
    if (roles == nullptr) return nullptr;
    const TypeStaffConfigData* role = roles->Find(roleType);
    return role == nullptr ? nullptr : &role->LevelStaffConfigDic;
}

const LevelStaffConfig* StaffConfigDataMgr::GetLevelStaffConfig(DepartmentType departmentType,
                                                                RoleType roleType, int32_t type) const {
    return GetLevelStaffConfig(GetTypeStaffConfigData(departmentType, roleType), type);
}

const LevelStaffConfig* StaffConfigDataMgr::GetLevelStaffConfig(const StaffTypeMap* types, int32_t type) {
    if (types == nullptr) return nullptr;
    // A negative type selects the first type of the role in iteration order, while 0 and above
    // must match exactly.
    if (type < 0) return types->Count() == 0 ? nullptr : &types->begin()->second;
    return types->Find(type);
}

int32_t StaffConfigDataMgr::GetMaxLevel(DepartmentType departmentType, RoleType roleType,
                                        int32_t type) const {
    const LevelStaffConfig* levels = GetLevelStaffConfig(departmentType, roleType, type);
    // This is the number of levels, which equals the highest level only while the levels run from
    // 1 without gaps. Levels 1, 2 and 3 give 3; an unknown role or type gives 0.
    return levels == nullptr ? 0 : static_cast<int32_t>(levels->ConfigDic.Count());
}

int32_t StaffConfigDataMgr::GetStaffID(DepartmentType departmentType, RoleType roleType, int32_t level,
                                       int32_t type) const {
    return GetStaffID(GetLevelStaffConfig(departmentType, roleType, type), level);
}

int32_t StaffConfigDataMgr::GetStaffID(const LevelStaffConfig* levels, int32_t level) {
    // An absent branch and an absent level both give -1, so the caller cannot tell them apart.
    if (levels == nullptr) return -1;
    const int32_t* id = levels->ConfigDic.Find(level);
    return id == nullptr ? -1 : *id;
}

StaffConfigDataMgr::StaffCellPtr StaffConfigDataMgr::GetStaffCell(DepartmentType departmentType,
                                                                  RoleType roleType, int32_t level,
                                                                  int32_t type) const {
    // When nothing matches, the table is asked for id -1.
    return Config::StaffConfig::getInstace().getCell(GetStaffID(departmentType, roleType, level, type));
}

StaffConfigDataMgr::StaffCellPtr StaffConfigDataMgr::GetFirstStaffCell(DepartmentType departmentType,
                                                                       RoleType roleType,
                                                                       int32_t type) const {
    return GetStaffCell(departmentType, roleType, 1, type);
}

int32_t StaffConfigDataMgr::GetStaffNextLevelID(int32_t staffId) const {
    const StaffCellPtr card = Config::StaffConfig::getInstace().getCell(staffId);
    if (!card) return -1;
    const auto department = static_cast<DepartmentType>(card->department());
    const auto role = static_cast<RoleType>(card->roletype());
    // At the top level there is no next id: with ten levels, a level 10 card gives -1 and a level
    // 3 card goes on to look up level 4. Both lookups use the current hospital, whatever hospital
    // the card names, so pass the id of a member who belongs there.
    if (card->level() >= GetMaxLevel(department, role, card->type())) return -1;
    return GetStaffID(department, role, card->level() + 1, card->type());
}

StaffConfigDataMgr::StaffCellPtr StaffConfigDataMgr::GetNextLevelStaffCell(int32_t staffId) const {
    const int32_t next = GetStaffNextLevelID(staffId);
    // Stops -1 and 0 alike before the table is asked.
    if (next < 1) return nullptr;
    return Config::StaffConfig::getInstace().getCell(next);
}

RoleType StaffConfigDataMgr::GetRoleTypeByStaffId(int32_t staffId) {
    const StaffCellPtr card = Config::StaffConfig::getInstace().getCell(staffId);
    // An unknown id gives RoleType::Unkonwn, so callers can compare the result without checking
    // the id first.
    return card ? static_cast<RoleType>(card->roletype()) : RoleType::Unkonwn;
}

bool StaffConfigDataMgr::IsNurse(RoleType roleType) {
    // Accepts the plain nurse and the five special ones, whereas IsOtherNurse excludes the plain
    // nurse.
    return roleType == RoleType::Nurse || IsOtherNurse(roleType);
}

bool StaffConfigDataMgr::IsOtherNurse(RoleType roleType) {
    switch (roleType) {
        case RoleType::Reception:
        case RoleType::PharmacyNurse:
        case RoleType::RecoveryNurse:
        case RoleType::WardNurse:
        case RoleType::CasualtyNurse:
            return true;
        default:
            return false;
    }
}

std::string StaffConfigDataMgr::GetJob(RoleType roleType) {
    // Returns the table's text as it stands, without passing it through LanguageMgr. A role
    // without its own line gets the doctor's text, so the result is never empty.
    return JobOf(roleType).job;
}

std::string StaffConfigDataMgr::GetJobTitle(RoleType roleType) {
    // The dean has its own job text but shares this one, and the description, with the doctors.
    return JobOf(roleType).title;
}

std::string StaffConfigDataMgr::GetJobDesc(RoleType roleType) {
    return JobOf(roleType).desc;
}
