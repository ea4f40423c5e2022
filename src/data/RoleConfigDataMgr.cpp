/*
 * Sorts the patient table into lists once and then answers which configuration id, name or model a
 * new character gets. InitPatientConfigs files each row by clinic, hidden flag or patient type,
 * and the getters draw random ids from those lists. Model paths go another way: the role type
 * selects a source table, the id selects the row, and a common prefix is put in front. The clinic
 * draw and the book sorting also read the player's save record, so their results change as the
 * game goes on.
 */
#include "data/RoleConfigDataMgr.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/CSUtils.h"
#include "core/PlayerMgr.h"
#include "data/OtherRoleConfig.h"
#include "data/PatientConfig.h"
#include "data/StaffConfigDataMgr.h"
#include "data/tables/StaffConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "localisation/LanguageMgr.h"

namespace {

constexpr std::string_view kRolePath = "Prefab/Role/";

// Where the model of each kind of character comes from.
enum class ModelSource { Staff, OtherRole, Patient };

// One line per role type, found by a linear search in ConfigIDToResPath. A role type without a
// line, such as WardNurse, makes that method throw, so a new kind of character needs a line before
// its path can be asked for.
struct RoleModel {
    RoleType role;
    ModelSource source;
};

// clang-format off
constexpr RoleModel kRoleModels[] = {
    {RoleType::Doctor,        ModelSource::Staff},
    {RoleType::Nurse,         ModelSource::Staff},
    {RoleType::Cleaners,      ModelSource::Staff},
    {RoleType::Reception,     ModelSource::Staff},
    {RoleType::Cook,          ModelSource::Staff},
    {RoleType::Waiter,        ModelSource::Staff},
    {RoleType::Dean,          ModelSource::Staff},
    {RoleType::Ambulance,     ModelSource::Staff},
    {RoleType::Stretcher,     ModelSource::Staff},
    {RoleType::CasualtyNurse, ModelSource::Staff},
    {RoleType::RealCleaners,  ModelSource::Staff},
    {RoleType::CureDoctor,    ModelSource::OtherRole},
    {RoleType::Police,        ModelSource::OtherRole},
    {RoleType::Worker,        ModelSource::OtherRole},
    {RoleType::Excavator,     ModelSource::OtherRole},
    {RoleType::Patient,       ModelSource::Patient},
    {RoleType::Ghost,         ModelSource::Patient},
    {RoleType::Spy,           ModelSource::Patient},
    {RoleType::Death,         ModelSource::Patient},
};
// clang-format on

// The patient table's patientType values of the rows that are not clinic kinds.
constexpr int32_t kGeneralPatient = 1;
constexpr int32_t kGownPatient = 2;
constexpr int32_t kGhost = 3;
constexpr int32_t kSpy = 4;
constexpr int32_t kDeathGod = 5;

// Patients ever created for a clinic, from the save record's lifetime counters; a clinic without a
// counter gets one at 0, as the history manager keeps them.
int32_t GetCreatePatientsCount(DepartmentType departmentType) {
    // Reading a count can change the save record: the counters are created when absent, and the
    // index access adds the clinic's entry.
    auto& created = PlayerMgr::GetInstance().GetData().achieve.departCreate;
    if (!created) created.emplace();
    return (*created)[departmentType];
}

// Whether the collection book of the save record holds the id.
bool IsHaveIllustrate(int32_t configId) {
    const auto& book = PlayerMgr::GetInstance().GetData().IllustrateData;
    // A record without a book counts as holding nothing.
    return book && book->IllustrateHashSet.Contains(configId);
}

// A missing list gives -1 here, while an empty one is left to RandomListItem, so callers can meet
// two different values for no result.
int32_t RandomIdOf(const engine::Dictionary<RoleSex, std::vector<int32_t>>& lists, RoleSex sex) {
    const std::vector<int32_t>* list = lists.Find(sex);
    return list == nullptr ? -1 : CSUtils::RandomListItem(*list);
}

std::optional<std::string> StaffModel(int32_t id) {
    auto card = Config::StaffConfig::getInstace().getCell(id);
    if (!card) {
        engine::log::Error("staffCell id = {}", id);
        return std::nullopt;
    }
    // Every level of a staff member wears the model of its level-1 card.
    if (card->level() != 1) {
        // The level-1 card is looked up among the current hospital's staff, so StaffConfigDataMgr
        // must be initialised first. When no such card is found there, the member keeps the model
        // of its own card.
        auto first = StaffConfigDataMgr::GetInstance().GetFirstStaffCell(
            static_cast<DepartmentType>(card->department()), static_cast<RoleType>(card->roletype()),
            card->type());
        if (first) card = first;
    }
    return card->model();
}

std::optional<std::string> OtherRoleModel(int32_t id) {
    const auto row = Config::OtherRoleConfig::getInstace().getCell(id);
    if (!row) return std::nullopt;
    return row->model();
}

std::optional<std::string> PatientModel(int32_t id) {
    const auto row = Config::PatientConfig::getInstace().getCell(id);
    if (!row) {
        engine::log::Error("id = {}", id);
        return std::nullopt;
    }
    // The model cell may list several looks separated by commas. With "a,b" either can come back,
    // so two calls for the same id may differ; a caller that needs a stable look must keep the
    // result.
    return CSUtils::RandomArrayItem(engine::Split(row->model(), ','));
}

}  // namespace

// Must run once, because the lists are appended to and not cleared first. The abnormal list takes
// every row with a clinic, hidden kinds included, and starts in table order until
// ResortAbnormalPatientList is called.
void RoleConfigDataMgr::Init() {
    InitPatientConfigs();
    const auto& table = Config::PatientConfig::getInstace();
    PatientConfigIDs = table.GetKeys();
    for (const std::string& key : PatientConfigIDs)
        if (table.getCell(key)->type() != 0) AbnormalPatientConfigIDs.push_back(key);
}

void RoleConfigDataMgr::InitPatientConfigs() {
    const auto& table = Config::PatientConfig::getInstace();
    for (const std::string& key : table.GetKeys()) {
        // The key comes from the table itself, so the cell is dereferenced without a null check.
        const Config::PatientCell& row = *table.getCell(key);
        const int32_t id = std::stoi(key);
        const auto clinic = static_cast<DepartmentType>(row.type());
        const auto sex = static_cast<RoleSex>(row.sexType());
        // The order of the tests matters. A hidden row is filed apart even though it has a clinic,
        // which keeps it out of the ordinary draw; there is one hidden id per clinic. Only rows
        // that are neither hidden nor tied to a clinic are sorted by patientType.
        if (row.hide() == 1) {
            DepartmentSpecialPatientConfigID.Set(clinic, id);
        } else if (row.type() != 0) {
            DepartmentPatientConfigIDs[clinic].push_back(id);
        } else {
            switch (row.patientType()) {
                case kGeneralPatient:
                    NormalPatientConfigIDs[sex].push_back(id);
                    break;
                case kGownPatient:
                    PatientGownConfigIDs[sex].push_back(id);
                    break;
                case kGhost:
                    PatientGhostIDs.push_back(id);
                    break;
                case kSpy:
                    CommercialSpyIDs.push_back(id);
                    break;
                case kDeathGod:
                    DeathGodIDs.push_back(id);
                    break;
                // Rows with another patientType join none of the lists, but their keys still
                // appear in PatientConfigIDs.
                default:
                    break;
            }
        }
    }
}

int32_t RoleConfigDataMgr::GetNormalPatientConfigID(RoleSex sex) const {
    return RandomIdOf(NormalPatientConfigIDs, sex);
}

int32_t RoleConfigDataMgr::GetPatientGownConfigID(RoleSex sex) const {
    return RandomIdOf(PatientGownConfigIDs, sex);
}

int32_t RoleConfigDataMgr::GetPatientGhostID() const {
    return CSUtils::RandomListItem(PatientGhostIDs);
}

int32_t RoleConfigDataMgr::GetSpyID() const {
    return CSUtils::RandomListItem(CommercialSpyIDs);
}

int32_t RoleConfigDataMgr::GetDeathGodID() const {
    return CSUtils::RandomListItem(DeathGodIDs);
}

// Works in two ways. Without a sex it may replace the ordinary draw by the hidden kind; with a sex
// it filters the ordinary kinds and never considers the hidden one. A clinic that has only a
// hidden kind gives -1 in both cases, since the ordinary list is checked first.
int32_t RoleConfigDataMgr::GetDepartmentPatientConfigID(DepartmentType departmentType, RoleSex sex) const {
    const std::vector<int32_t>* kinds = DepartmentPatientConfigIDs.Find(departmentType);
    if (kinds == nullptr) return -1;
    const auto& table = Config::PatientConfig::getInstace();

    if (sex == RoleSex::Null) {
        // From the 51st patient of a clinic on, its hidden kind may come, more often once it is in the book.
        float chance = 0;
        int32_t candidate = -1;
        // The count must exceed 50, so a clinic at exactly 50 still has chance 0. Although this
        // method is const, the call may add a counter to the save record.
        if (GetCreatePatientsCount(departmentType) > 50) {
            if (const int32_t* hidden = DepartmentSpecialPatientConfigID.Find(departmentType)) {
                candidate = *hidden;
                if (const auto row = table.getCell(candidate)) {
                    // The rates are fractions: 0.25 becomes a chance of 25.
                    const float rate = IsHaveIllustrate(candidate) ? row->hide_rate_1() : row->hide_rate_0();
                    chance = rate * 100.0f;
                }
            }
        }
        // Drawn on every call, whatever the chance.
        const int32_t draw = CSUtils::RandomInt(1, 100);
        // The comparison is strict, so a chance of 25 wins on draws 1 to 24 and loses on 25. A
        // chance of 0 cannot beat a draw of 1 or more, so the initial candidate of -1 is not
        // returned here.
        if (chance > static_cast<float>(draw)) return candidate;
        return CSUtils::RandomListItem(*kinds);
    }

    std::vector<int32_t> ofSex;
    for (const int32_t id : *kinds) {
        const auto row = table.getCell(id);
        // The sex must match exactly; a row with any other sexType value is left out.
        if (row && row->sexType() == static_cast<int32_t>(sex)) ofSex.push_back(id);
    }
    if (ofSex.empty()) return -1;
    return CSUtils::RandomListItem(ofSex);
}

std::string RoleConfigDataMgr::GetDepartmentPatientName(DepartmentType departmentType) const {
    // The name is that of a randomly drawn male kind, so it can vary between calls when the clinic
    // has several with different names. When no row is found the name is empty.
    const auto row = Config::PatientConfig::getInstace().getCell(
        GetDepartmentPatientConfigID(departmentType, RoleSex::Man));
    return row ? LanguageMgr::GetInstance().GetLanguageText(row->name()) : "";
}

// Scans the table and returns the first row of the clinic in key order; later rows with the same
// clinic are not reached.
int32_t RoleConfigDataMgr::GetCureDoctorID(DepartmentType departmentType) const {
    const auto& table = Config::OtherRoleConfig::getInstace();
    for (const std::string& key : table.GetKeys())
        if (table.getCell(key)->type() == static_cast<int32_t>(departmentType)) return std::stoi(key);
    return -1;
}

int32_t RoleConfigDataMgr::GetOtherRoleID(RoleType roleType) const {
    const auto& table = Config::OtherRoleConfig::getInstace();
    for (const std::string& key : table.GetKeys())
        if (table.getCell(key)->roletype() == static_cast<int32_t>(roleType)) return std::stoi(key);
    return -1;
}

std::optional<std::string> RoleConfigDataMgr::ConfigIDToResPath(int32_t id, RoleType roleType) const {
    const auto line = std::find_if(std::begin(kRoleModels), std::end(kRoleModels),
                                   [roleType](const RoleModel& m) { return m.role == roleType; });
    // Checked before any table is read, so an unsupported role type throws even when the id is
    // also unknown.
    if (line == std::end(kRoleModels)) throw std::out_of_range("roleType");

    std::optional<std::string> model;
    switch (line->source) {
        case ModelSource::Staff:
            model = StaffModel(id);
            break;
        case ModelSource::OtherRole:
            model = OtherRoleModel(id);
            break;
        case ModelSource::Patient:
            model = PatientModel(id);
            break;
    }
    // A missing row ends here, so the bare prefix is never returned as if it were a path.
    if (!model) return std::nullopt;
    return std::string(kRolePath) + *model;
}

const std::string& RoleConfigDataMgr::GetPatientConfigID(int32_t index) const {
    // A negative index turns into a huge unsigned number in the cast, so at() throws for it just
    // as for one past the end.
    return PatientConfigIDs.at(static_cast<size_t>(index));
}

const std::string& RoleConfigDataMgr::GetAbnormalPatientConfigID(int32_t index) const {
    return AbnormalPatientConfigIDs.at(static_cast<size_t>(index));
}

int32_t RoleConfigDataMgr::GetAbnormalPatientConfigCount() const {
    return static_cast<int32_t>(AbnormalPatientConfigIDs.size());
}

// Sorts in place, so an index may mean another kind afterwards, and a reference obtained earlier
// from GetAbnormalPatientConfigID may then show another key. Call it again after the book changes,
// as nothing here does so by itself.
void RoleConfigDataMgr::ResortAbnormalPatientList() {
    const auto& table = Config::PatientConfig::getInstace();
    // Kinds in the book (false sorts first) then by clinic; std::sort keeps no order among equals.
    const auto rank = [&table](const std::string& key) {
        const auto row = table.getCell(key);
        // Pairs compare by the first part, then the second: a kind in the book of clinic 7 ranks
        // {false, 7} and comes before one outside it of clinic 4, {true, 4}.
        return std::pair{!IsHaveIllustrate(std::stoi(key)), row ? row->type() : 0};
    };
    std::sort(AbnormalPatientConfigIDs.begin(), AbnormalPatientConfigIDs.end(),
              [&rank](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
}

std::string RoleConfigDataMgr::GetStaffRoleName(int32_t staffId) const {
    const auto card = Config::StaffConfig::getInstace().getCell(staffId);
    return card ? LanguageMgr::GetInstance().GetLanguageText(card->name()) : "";
}
