/*
 * Builds an index of furniture rows by hospital, department, type and level, and answers lookups
 * from it. Init makes empty entries for the current hospital, then InitConfig goes through the
 * departments and moves each one's config table into the index, emptying the table. The same pass
 * fills two lists per department: its furniture types, and those types that are cure devices.
 * Lookups use the current hospital and report a miss by null, -1, an empty result or a zero cell,
 * not by throwing. ReadFurnitureLimits stands apart: it must work before the index exists as well
 * as after.
 */
#include "data/FurnitureDataMgr.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/PlayerMgr.h"
#include "data/tables/Cure_2ciyuanConfig.h"
#include "data/tables/Cure_bigheadConfig.h"
#include "data/tables/Cure_frogConfig.h"
#include "data/tables/Cure_poorConfig.h"
#include "data/tables/Cure_zombieConfig.h"
#include "data/tables/Function_directorConfig.h"
#include "data/tables/Function_frontdeskConfig.h"
#include "data/tables/Function_restConfig.h"
#include "data/tables/Function_securityConfig.h"
#include "data/tables/Function_toiletConfig.h"
#include "data/tables/Function_toolConfig.h"
#include "data/tables/Income_emergencyConfig.h"
#include "data/tables/Income_pharmacyConfig.h"
#include "data/tables/Income_rehabConfig.h"
#include "data/tables/Income_restaurantConfig.h"
#include "data/tables/Income_wardConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "hospital/DepartmentMgr.h"
#include "localisation/LanguageMgr.h"

namespace {

using TypeMap = DepartmentFurnitureData::TypeMap;

// Where one table's rows go while it is copied.
struct CopyTarget {
    // The struct owns nothing. All three members refer to objects of the caller, which must
    // outlive the copy; the two lists are the index's own entries and are filled in place.
    const std::vector<std::string>& cureDeviceNames;  // the department row's cure-device models
    std::vector<int32_t>& types;
    std::vector<int32_t>& cureDeviceTypes;
};

// The fourteen columns, read by name, so any row class of the schema will do.
template <class Cell>
FurnitureDataCell ReadColumns(const Cell& row) {
    // The argument order must match the FurnitureDataCell constructor. Many neighbours are strings
    // or numbers that convert into each other, so a swap would compile without an error.
    return FurnitureDataCell(row.type(), row.level(), row.img(), row.model(), row.name(), row.desc01(),
                             row.desc02(), row.type01(), row.mount01(), row.type02(), row.mount02(),
                             row.type03(), row.mount03(), row.money());
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Regroups a flat table into type -> level -> row and fills the target's lists on the way. The
// table is cleared only after the last row has gone in, so a throw on a duplicate leaves it full.
template <class Table>
TypeMap CopyRows(const CopyTarget& target) {
    Table& table = Table::getInstace();
    TypeMap result;
    for (const std::string& key : table.GetKeys()) {
        FurnitureDataCell row = ReadColumns(*table.getCell(key));
        // Type and level are read before the row is moved away below; the error text still needs
        // them afterwards.
        const int32_t type = row.type();
        const int32_t level = row.level();
        // A type joins the list at its first row only, so the list holds no duplicates and keeps
        // the order in which GetKeys first yields each type. GetFurnitureConfigType counts
        // positions in this order.
        if (!result.ContainsKey(type)) {
            result.Add(type, {});
            target.types.push_back(type);
        }
        DepartmentFurnitureData::LevelMap& levels = result[type];
        // Add refuses a level that is already present, and the throw turns that into an error
        // instead of silently dropping a row. The model is read back from the index afterwards
        // because the local row has been moved from.
        if (!levels.Add(level, std::move(row)))
            throw std::logic_error("furniture table holds type " + std::to_string(type) + " level " +
                                   std::to_string(level) + " twice");
        // A cure device keeps its model at every level, so it is listed at its first row only.
        const std::string& model = levels.Find(level)->model();
        if (!Contains(target.cureDeviceTypes, type))
            for (const std::string& name : target.cureDeviceNames)
                if (name == model) target.cureDeviceTypes.push_back(type);
    }

    // From here on the rows live only in the index.
    table.Clear();
    return result;
}

// A department's table as the save record's check needs it, read without emptying the table;
// none once the index has emptied it.
template <class Table>
std::optional<FurnitureLimits> ReadLimits(const std::vector<std::string>& cureDeviceNames) {
    const Table& table = Table::getInstace();
    // An empty table gives no answer rather than limits of zero, so the caller can tell "not
    // readable here" from "no furniture".
    if (table.AllData.Empty()) return std::nullopt;
    // Sets are enough here, as only the presence of a level matters. A repeated type and level is
    // absorbed, where CopyRows would throw.
    engine::Dictionary<int32_t, engine::HashSet<int32_t>> levels;  // type -> its levels
    std::vector<int32_t> cureDeviceTypes;
    for (const auto& [key, row] : table.AllData) {
        levels[row->type()].Add(row->level());
        // A type counts once, however many of its levels carry a listed model.
        if (!Contains(cureDeviceTypes, row->type()) &&
            std::find(cureDeviceNames.begin(), cureDeviceNames.end(), row->model()) != cureDeviceNames.end())
            cureDeviceTypes.push_back(row->type());
    }
    FurnitureLimits limits;
    for (const auto& [type, owned] : levels) {
        // The top level is the end of the unbroken run from 1: levels 1, 2, 3 and 5 give 3, and a
        // type without level 1 gives 0.
        int32_t top = 0;
        while (owned.Contains(top + 1))
            ++top;
        limits.maxLevels.Set(type, top);
    }
    limits.cureDevices = static_cast<int32_t>(cureDeviceTypes.size());
    return limits;
}

// Ties a department to the two functions made for its table class. The function pointers hide the
// class, so tables of unrelated types can sit in one array.
struct FurnitureTable {
    DepartmentType department;
    TypeMap (*copy)(const CopyTarget&);
    std::optional<FurnitureLimits> (*limits)(const std::vector<std::string>&);
};

// Naming the table class once here makes sure that copy and limits work on the same table.
template <class Table>
constexpr FurnitureTable Of(DepartmentType department) {
    return {department, &CopyRows<Table>, &ReadLimits<Table>};
}

// clang-format off
constexpr FurnitureTable kFurnitureTables[] = {
    Of<Config::Cure_poorConfig>(DepartmentType::Poor),
    Of<Config::Cure_2ciyuanConfig>(DepartmentType::CosPlay),
    Of<Config::Cure_bigheadConfig>(DepartmentType::BigHead),
    Of<Config::Cure_frogConfig>(DepartmentType::Frog),
    Of<Config::Cure_zombieConfig>(DepartmentType::Zombie),
    Of<Config::Function_frontdeskConfig>(DepartmentType::Reception),
    Of<Config::Income_rehabConfig>(DepartmentType::Recovery),
    Of<Config::Income_wardConfig>(DepartmentType::Ward),
    Of<Config::Income_pharmacyConfig>(DepartmentType::Pharmacy),
    Of<Config::Function_toolConfig>(DepartmentType::ToolRoom),
    Of<Config::Function_toiletConfig>(DepartmentType::Toilet),
    Of<Config::Function_restConfig>(DepartmentType::Lounge),
    Of<Config::Income_restaurantConfig>(DepartmentType::Dining),
    Of<Config::Income_emergencyConfig>(DepartmentType::Casualty),
    Of<Config::Function_securityConfig>(DepartmentType::GuardRoom),
    Of<Config::Function_directorConfig>(DepartmentType::DeanOffice),
};
// clang-format on

const FurnitureTable* FindTable(DepartmentType departmentType) {
    // A linear scan that returns the first match, so a department should appear once in the array.
    // Null means that the department has no furniture table, which callers treat as a normal case.
    for (const FurnitureTable& table : kFurnitureTables)
        if (table.department == departmentType) return &table;
    return nullptr;
}

}  // namespace

// The hospital's entries must exist before InitConfig runs, because the code below it reaches them
// with At. Assigning whole dictionaries also drops whatever was indexed before, so pointers and
// references handed out earlier become invalid.
void FurnitureDataMgr::Init() {
    const int32_t hospital = HospitalID();
    FurnitureConfigDataDic = {{hospital, {}}};
    FurnitureConfigTypeDic = {{hospital, {}}};
    CureDeviceFurnitureTypes = {{hospital, {}}};
    InitConfig();
    engine::log::Info("InitConfig");
}

int32_t FurnitureDataMgr::HospitalID() const {
    return PlayerMgr::GetInstance().CurrentHospitalID();
}

void FurnitureDataMgr::InitConfig() {
    // Goes through every named department, including those without a table. These are stored with
    // no FurnitureDatas, which the lookups report as null.
    for (const auto& [department, name] : engine::NamesOf<DepartmentType>().Entries()) {
        DepartmentFurnitureData data{GetDepartmentFurnitureData(department)};
        if (!FurnitureConfigDataDic.At(HospitalID()).Add(department, std::move(data)))
            throw std::logic_error("furniture of " + std::string(name) + " indexed twice");
    }
}

// Returns nullopt for a department without a table, and throws for an undefined enum value, a
// missing department row or a second indexing. The table test comes before the row lookup, so a
// department without furniture needs no department row.
std::optional<TypeMap> FurnitureDataMgr::GetDepartmentFurnitureData(DepartmentType departmentType) {
    if (!engine::IsDefined(departmentType)) throw std::out_of_range("departmentType");
    const FurnitureTable* table = FindTable(departmentType);
    if (table == nullptr) return std::nullopt;

    const auto sceneRow = DepartmentMgr::GetInstance().GetDepartmentSceneInfoCell(departmentType);
    if (!sceneRow)
        throw std::runtime_error("no department row for the furniture of " +
                                 engine::ToString(departmentType));

    const int32_t hospital = HospitalID();
    auto& cureDeviceLists = CureDeviceFurnitureTypes.At(hospital);
    auto& typeLists = FurnitureConfigTypeDic.At(hospital);
    // Both empty lists must be in place before the copy, since CopyTarget takes references to
    // them. A refused Add means this department was already indexed for this hospital; stopping
    // here keeps its lists from being filled twice.
    if (!cureDeviceLists.Add(departmentType, {}) || !typeLists.Add(departmentType, {}))
        throw std::logic_error("furniture of " + engine::ToString(departmentType) + " indexed twice");

    // The column holds model names separated by commas; "a,b" gives two names, and CopyRows
    // compares each with a row's model for an exact match.
    const std::vector<std::string> cureDeviceNames = engine::Split(sceneRow->cureDevice(), ',');
    return table->copy({cureDeviceNames, typeLists.At(departmentType), cureDeviceLists.At(departmentType)});
}

// Tries the index first, then the config table, since indexing moves the rows from one to the
// other. The names passed in matter only for the table; the index matched its cure devices when it
// was built. The result is nullopt if neither source has rows for the department.
std::optional<FurnitureLimits> FurnitureDataMgr::ReadFurnitureLimits(
    DepartmentType departmentType, const std::vector<std::string>& cureDeviceNames) {
    // The index answers without the current hospital: asking for it would load the record being checked.
    if (HasInstance()) {
        // HasInstance is asked first so that a mere check does not create the manager.
        const FurnitureDataMgr& index = GetInstance();
        for (const auto& [hospital, departments] : index.FurnitureConfigDataDic) {
            const DepartmentFurnitureData* data = departments.Find(departmentType);
            // A hospital without rows for this department is skipped; the first one that has them
            // supplies the answer.
            if (data == nullptr || !data->FurnitureDatas) continue;
            FurnitureLimits limits;
            for (const auto& [type, levels] : *data->FurnitureDatas) {
                // Counts the same way as ReadLimits, so a type gets the same top level before and
                // after indexing.
                int32_t top = 0;
                while (levels.ContainsKey(top + 1))
                    ++top;
                limits.maxLevels.Set(type, top);
            }
            const auto* cureDevices = index.CureDeviceFurnitureTypes.Find(hospital);
            const auto* list = cureDevices ? cureDevices->Find(departmentType) : nullptr;
            limits.cureDevices = list ? static_cast<int32_t>(list->size()) : 0;
            return limits;
        }
    }
    // Reached when the index does not exist yet or holds nothing for the department.
    const FurnitureTable* table = FindTable(departmentType);
    return table == nullptr ? std::nullopt : table->limits(cureDeviceNames);
}

// The pointer leads into the index, not to a copy, and must not be kept across another Init. Null
// covers both an unknown hospital or department and a department without a table.
const DepartmentFurnitureData::TypeMap* FurnitureDataMgr::GetDepartmentAllFurnitureDataCells(
    DepartmentType departmentType) const {
    const auto* departments = FurnitureConfigDataDic.Find(HospitalID());
    if (departments == nullptr) return nullptr;
    const DepartmentFurnitureData* data = departments->Find(departmentType);
    if (data == nullptr || !data->FurnitureDatas) return nullptr;
    return &*data->FurnitureDatas;
}

// Passes a null from the department step straight on, so callers need one check for a missing
// department or type.
const DepartmentFurnitureData::LevelMap* FurnitureDataMgr::FindLevels(DepartmentType departmentType,
                                                                      int32_t furnitureType) const {
    const TypeMap* types = GetDepartmentAllFurnitureDataCells(departmentType);
    return types == nullptr ? nullptr : types->Find(furnitureType);
}

// Serves both the type lists and the cure-device lists, which have the same shape.
const std::vector<int32_t>* FurnitureDataMgr::FindList(
    const ByHospital<DepartmentType, std::vector<int32_t>>& lists, DepartmentType departmentType) const {
    const auto* departments = lists.Find(HospitalID());
    return departments == nullptr ? nullptr : departments->Find(departmentType);
}

bool FurnitureDataMgr::IsHaveData(DepartmentType departmentType, int32_t furnitureType, int32_t level) const {
    const auto* levels = FindLevels(departmentType, furnitureType);
    return levels != nullptr && levels->ContainsKey(level);
}

// Zero or a negative number works as "any". With furnitureType 0 only the department is tested and
// level is ignored; with furnitureType 3 and level 0 it is enough that type 3 exists. IsHaveData
// has no such wildcards and looks for the exact level.
bool FurnitureDataMgr::IsHaveDepartmentFurniture(DepartmentType departmentType, int32_t furnitureType,
                                                 int32_t level) const {
    const TypeMap* types = GetDepartmentAllFurnitureDataCells(departmentType);
    if (types == nullptr) return false;
    if (furnitureType <= 0) return true;
    const auto* levels = types->Find(furnitureType);
    if (levels == nullptr) return false;
    return level <= 0 || levels->ContainsKey(level);
}

// Returns a copy, so the result outlives changes to the index. A miss gives a default cell, which
// callers can recognise by comparing with FurnitureDataCell{}.
FurnitureDataCell FurnitureDataMgr::GetDepartmentFurnitureLevelupCell(DepartmentType departmentType,
                                                                      int32_t furnitureType,
                                                                      int32_t level) const {
    const auto* levels = FindLevels(departmentType, furnitureType);
    const FurnitureDataCell* row = levels == nullptr ? nullptr : levels->Find(level);
    return row == nullptr ? FurnitureDataCell{} : *row;
}

FurnitureDataCell FurnitureDataMgr::GetNextLevelCell(DepartmentType departmentType, int32_t furnitureType,
                                                     int32_t level) const {
    // Adding in unsigned arithmetic avoids signed overflow, which is undefined: the largest
    // int32_t wraps to the smallest, a level that no run from 1 contains. Normally level 3 asks
    // for level 4, and past the last level the zero cell comes back.
    const auto next = static_cast<int32_t>(static_cast<uint32_t>(level) + 1u);
    return GetDepartmentFurnitureLevelupCell(departmentType, furnitureType, next);
}

std::string FurnitureDataMgr::GetDepartmentFurnitureName(DepartmentType departmentType, int32_t furnitureType,
                                                         int32_t level) const {
    // Without this test a miss would send the zero cell's empty name to the language lookup.
    if (!IsHaveData(departmentType, furnitureType, level)) return "";
    return LanguageMgr::GetInstance().GetLanguageText(
        GetDepartmentFurnitureLevelupCell(departmentType, furnitureType, level).name());
}

// Returns 0 for an unknown department or type, so 0 also means that there is no first level to
// buy.
int32_t FurnitureDataMgr::GetDepartmentFurnitureMaxLevel(DepartmentType departmentType,
                                                         int32_t furnitureType) const {
    // Levels run from 1 without gaps: count them from level 1 up.
    const auto* levels = FindLevels(departmentType, furnitureType);
    int32_t count = 0;
    if (levels != nullptr)
        while (levels->ContainsKey(count + 1))
            ++count;
    return count;
}

// The index is a position in the type list, not a type number: with types 4, 7 and 9, index 1
// gives 7 and index 3 gives -1. The negative test must come before the cast to size_t, which would
// turn -1 into a huge number.
int32_t FurnitureDataMgr::GetFurnitureConfigType(DepartmentType departmentType, int32_t index) const {
    const std::vector<int32_t>* types = FindList(FurnitureConfigTypeDic, departmentType);
    if (types == nullptr || index < 0 || static_cast<size_t>(index) >= types->size()) return -1;
    return (*types)[static_cast<size_t>(index)];
}

const std::vector<int32_t>& FurnitureDataMgr::FurnitureConfigAllTypes(DepartmentType departmentType) const {
    const std::vector<int32_t>* types = FindList(FurnitureConfigTypeDic, departmentType);
    // The fallback is a member rather than a temporary, so the returned reference stays valid
    // after the call.
    return types == nullptr ? m_noTypes : *types;
}

std::vector<FurnitureDataCell> FurnitureDataMgr::GetDepartmentFurnitureFirstConfigID(
    DepartmentType departmentType) const {
    std::vector<FurnitureDataCell> cells;
    if (GetDepartmentAllFurnitureDataCells(departmentType) == nullptr) return cells;
    // Adds one cell per type in list order, so position i matches GetFurnitureConfigType with
    // index i. A type without level 1 still takes its place, as a zero cell.
    for (const int32_t type : FurnitureConfigAllTypes(departmentType))
        cells.push_back(GetDepartmentFurnitureLevelupCell(departmentType, type, 1));
    return cells;
}

// Despite the name it returns a position in the cure-device list, or -1 if the type is not there.
// The first device gives 0, so callers must test for >= 0 and not for a true value.
int32_t FurnitureDataMgr::IsTypeCureDevice(DepartmentType departmentType, int32_t furnitureType) const {
    const std::vector<int32_t>* types = FindList(CureDeviceFurnitureTypes, departmentType);
    if (types == nullptr) return -1;
    const auto it = std::find(types->begin(), types->end(), furnitureType);
    return it == types->end() ? -1 : static_cast<int32_t>(std::distance(types->begin(), it));
}
