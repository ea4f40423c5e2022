/*
 * Turns game events into a bounded news log and builds the text of an entry on request. Handlers
 * reduce the loosely typed event arguments to department values and ids and pass them to
 * AddNewLogEvent, which stamps, stores and announces the entry. GetLegEventDesc later finds the
 * table row for the entry's type, fetches its text from LanguageMgr and fills in names looked up
 * from the stored values. The order in which a handler stores its values is therefore a contract
 * with Placeholders, which reads them by position.
 */
#include "services/LogEventMgr.h"

#include <utility>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleMgr.h"
#include "core/AtlasType.h"
#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/ResourceMgr.h"
#include "data/FurnitureDataMgr.h"
#include "data/RoleConfigDataMgr.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "hospital/DepartmentDataMgr.h"
#include "localisation/LanguageMgr.h"
#include "patients/CureResultType.h"
#include "staff/Doctor.h"

namespace {

using Args = QEventSystem::Args;
using engine::Value;

// Senders may pass fewer arguments than a handler reads. The fallback is static because a
// reference to it is returned.
const Value& ArgAt(const Args& args, size_t index) {
    static const Value none;
    return index < args.size() ? args[index] : none;
}

// A department as the senders box it (the enumeration), or as a plain number.
DepartmentType DepartmentOf(const Value& value) {
    // Both forms give the same enumeration; a value of any other kind becomes Unkown, so a handler
    // can still make its entry.
    if (value.IsEnum()) return static_cast<DepartmentType>(value.AsEnumBox().value);
    if (value.IsInt()) return static_cast<DepartmentType>(value.AsInt());
    return DepartmentType::Unkown;
}

// -1 (no row of any table) for anything but a number.
int32_t IdOf(const Value& value) {
    return value.IsInt() ? value.AsInt() : -1;
}

// The configuration id of the character an argument names; none for no character.
std::optional<int32_t> CharacterId(const Value& value) {
    if (!value.IsObject()) return std::nullopt;
    // The id is copied out, so a stored entry does not depend on the character still existing when
    // its text is read.
    const RoleBase* role = value.AsRef<RoleBase>().Get();
    const RoleData* data = role ? role->GetRoleData() : nullptr;
    if (!data) return std::nullopt;
    return data->ConfigID();
}

// The staff id of the department's doctor; -1 when it has none.
int32_t DoctorStaffId(DepartmentType department) {
    // -1 also stands for a doctor without role data; the entry is still made, with that id.
    const Doctor* doctor = RoleMgr::GetInstance().GetDepartmentTypeDoctor(department);
    const RoleData* data = doctor ? doctor->GetRoleData() : nullptr;
    return data ? data->ConfigID() : -1;
}

std::string StaffName(const Value& value) {
    return RoleConfigDataMgr::GetInstance().GetStaffRoleName(IdOf(value));
}

std::string DepartmentName(const Value& value) {
    return DepartmentDataMgr::GetInstance().GetDepartmentName(DepartmentOf(value));
}

// The names the placeholders {0}, {1}, ... of an entry's text stand for.
std::vector<Value> Placeholders(const LogEvtData& data) {
    // Positions follow what the handlers stored, not the order of the placeholders. A type added
    // without a case here ends with no names, and its text is then returned unfilled.
    const Value& v0 = ArgAt(data.param, 0);
    const Value& v1 = ArgAt(data.param, 1);
    switch (data.type) {
        case LogEventType::CleanTrash:
        case LogEventType::CatchGhost:
            return {StaffName(v0)};
        // Stored as department, staff but returned staff first: {0} is the staff name, {1} and {2}
        // are both the department.
        case LogEventType::FixEquipment: {
            const std::string department = DepartmentName(v0);
            return {StaffName(v1), department, department};
        }
        case LogEventType::UnlockDepart:
            return {DepartmentName(v0),
                    RoleConfigDataMgr::GetInstance().GetDepartmentPatientName(DepartmentOf(v0))};
        case LogEventType::UpgradeDepart:
            return {DepartmentName(v0), LogEventMgr::GetUpgradeDepartTargetName(DepartmentOf(v0), IdOf(v1),
                                                                                IdOf(ArgAt(data.param, 2)))};
        case LogEventType::HidePatient:
            return {DepartmentName(v0)};
        case LogEventType::MedicalIncident:
        case LogEventType::CureFailed:
            return {DepartmentName(v0), StaffName(v1)};
        // These entries carry no values, and the empty list makes GetLegEventDesc skip the
        // formatting.
        case LogEventType::DropTrash:
        case LogEventType::IllegalParking:
            break;
    }
    return {};
}

using Handler = void (LogEventMgr::*)(int32_t, const Args&);
struct Listener {
    GameEvent key;
    Handler method;
};

}  // namespace

void LogEventMgr::Init() {
    RegisterEvents();
    LoadInfoCells();
}

// Drops entries and rows but leaves the new-entry flag and the event registrations as they are.
void LogEventMgr::Clear() {
    m_logList.clear();
    m_infoCellList.clear();
}

void LogEventMgr::RegisterEvents() {
    // An event that should make news needs a row here, and its handler the common signature.
    static const Listener kListeners[] = {
        {GameEvent::CleanTrash, &LogEventMgr::OnCleanTrash},
        {GameEvent::FinishFixDepartmentDevice, &LogEventMgr::OnFinishFixDepartmentDevice},
        {GameEvent::RemoveGhost, &LogEventMgr::OnRemoveGhost},
        {GameEvent::UnlockDepartment, &LogEventMgr::OnUnlockDepartment},
        {GameEvent::DepartmentUpdate, &LogEventMgr::OnDepartmentUpdate},
        {GameEvent::StaffUpdate, &LogEventMgr::OnStaffUpdate},
        {GameEvent::CreatePatient, &LogEventMgr::OnCreatePatient},
        {GameEvent::CurePatient, &LogEventMgr::OnCurePatient},
        {GameEvent::DropTrash, &LogEventMgr::OnDropTrash},
        {GameEvent::AddClickAwardCar, &LogEventMgr::OnAddClickAwardCar},
    };
    for (const Listener& l : kListeners)
        QEventSystem::RegisterEvent(l.key, this, l.method);
}

void LogEventMgr::LoadInfoCells() {
    // Emptied first so that a repeated load does not double the rows.
    m_infoCellList.clear();
    for (const auto& [key, row] : Config::TopInfoConfig::getInstace().AllData)
        m_infoCellList.push_back(row);
}

// ---- entries -----------------------------------------------------------------------------------

void LogEventMgr::AddNewLogEvent(LogEventType type, std::vector<engine::Value> param) {
    m_logList.push_back(LogEvtData{engine::DateTime::Now().Ticks(), type, std::move(param)});
    // One entry is added per call, so dropping one from the front is enough to hold the limit; the
    // oldest goes first.
    if (m_logList.size() > static_cast<size_t>(GameDefine::MaxLogEventNum)) m_logList.pop_front();
    // Set before the event goes out, because LogEventCtrl reads the flag when it handles
    // NewLogEvent.
    m_newLogFlag = true;
    QEventSystem::SendEvent(GameEvent::NewLogEvent);
}

std::optional<LogEvtData> LogEventMgr::GetLatestEventData() const {
    if (m_logList.empty()) return std::nullopt;
    return m_logList.back();
}

std::optional<LogEvtData> LogEventMgr::GetLogEventDataByIndex(int32_t index, bool reverse) const {
    const int32_t count = GetLogEventCount();
    if (index < 0 || index >= count) return std::nullopt;
    // With five entries, index 0 is the oldest; with reverse it maps to 5 - 1 - 0 = 4, the newest.
    return m_logList[static_cast<size_t>(reverse ? count - 1 - index : index)];
}

// ---- texts -------------------------------------------------------------------------------------

// After the clear-down the rows are read again rather than leaving every entry without a text.
Config::TopInfoConfig::CellPtr LogEventMgr::GetTopInfoCellByType(LogEventType type) {
    if (m_infoCellList.empty()) LoadInfoCells();
    // The first row of a type wins; null rows are passed over.
    for (const auto& row : m_infoCellList)
        if (row && row->type() == static_cast<int32_t>(type)) return row;
    return nullptr;
}

std::string LogEventMgr::GetLegEventDesc(const std::optional<LogEvtData>& data) {
    if (!data) return "";
    const auto row = GetTopInfoCellByType(data->type);
    if (!row) return "";
    std::string text = LanguageMgr::GetInstance().GetLanguageText(row->desc());
    const std::vector<Value> names = Placeholders(*data);
    if (names.empty()) return text;
    // If filling fails, the caller gets the raw text with its placeholders still in it, and the
    // log names the row.
    if (std::optional<std::string> filled = engine::TryFormat(text, names)) return std::move(*filled);
    engine::log::Warning("LogEventMgr: the text of \"{}\" has placeholders that cannot be filled: {}",
                         row->desc(), text);
    return text;
}

std::string LogEventMgr::GetUpgradeDepartTargetName(DepartmentType department, int32_t targetId,
                                                    int32_t flag) {
    // The flag says which table targetId belongs to: OnDepartmentUpdate stores 0 for furniture,
    // OnStaffUpdate 1 for staff. Id 7 with flag 1 is thus looked up as a staff role. A flag that
    // is not a number arrives as -1 and gives no name.
    switch (flag) {
        case 0:
            return FurnitureDataMgr::GetInstance().GetDepartmentFurnitureName(department, targetId, 1);
        case 1:
            return RoleConfigDataMgr::GetInstance().GetStaffRoleName(targetId);
        default:
            return "";
    }
}

const engine::Sprite* LogEventMgr::LoadItemSprite(const std::string& icon) {
    return ResourceMgr::GetInstance().LoadSprite(AtlasType::trophy, icon);
}

// ---- game events -------------------------------------------------------------------------------

// Litter tapped away by the player names no handyman and makes no entry.
void LogEventMgr::OnCleanTrash(int32_t, const Args& args) {
    const Value& staff = ArgAt(args, 0);
    if (staff.IsInt()) AddNewLogEvent(LogEventType::CleanTrash, {staff});
}

void LogEventMgr::OnFinishFixDepartmentDevice(int32_t, const Args& args) {
    AddNewLogEvent(LogEventType::FixEquipment,
                   {Value(DepartmentOf(ArgAt(args, 0))), Value(IdOf(ArgAt(args, 1)))});
}

void LogEventMgr::OnRemoveGhost(int32_t, const Args& args) {
    // Without a character that has role data no entry is made, as its text would have no one to
    // name.
    if (const std::optional<int32_t> catcher = CharacterId(ArgAt(args, 0)))
        AddNewLogEvent(LogEventType::CatchGhost, {Value(*catcher)});
}

void LogEventMgr::OnUnlockDepartment(int32_t, const Args& args) {
    AddNewLogEvent(LogEventType::UnlockDepart, {Value(DepartmentOf(ArgAt(args, 0)))});
}

void LogEventMgr::OnDepartmentUpdate(int32_t, const Args& args) {
    AddNewLogEvent(LogEventType::UpgradeDepart,
                   {Value(DepartmentOf(ArgAt(args, 0))), Value(IdOf(ArgAt(args, 1))), Value(0)});
}

void LogEventMgr::OnStaffUpdate(int32_t, const Args& args) {
    // Shares the entry type with OnDepartmentUpdate; the last value alone tells the two apart.
    AddNewLogEvent(LogEventType::UpgradeDepart,
                   {Value(DepartmentOf(ArgAt(args, 0))), Value(IdOf(ArgAt(args, 1))), Value(1)});
}

void LogEventMgr::OnCreatePatient(int32_t, const Args& args) {
    const int32_t kind = IdOf(ArgAt(args, 1));
    // A kind that IsHidePatient denies makes no news; an argument that is not a number is asked
    // about as -1.
    if (!RoleMgr::GetInstance().IsHidePatient(kind)) return;
    AddNewLogEvent(LogEventType::HidePatient, {Value(DepartmentOf(ArgAt(args, 0))), Value(kind)});
}

// The cure names only the patient: the department's doctor is looked up now, at the cure, and its
// staff id kept beside the department so the entry's text can name who treated the patient.
void LogEventMgr::OnCurePatient(int32_t, const Args& args) {
    const Value& result = ArgAt(args, 1);
    if (!result.IsEnum()) return;
    LogEventType type;
    switch (result.AsEnum<CureResultType>()) {
        case CureResultType::Failed:
            type = LogEventType::CureFailed;
            break;
        case CureResultType::Death:
            type = LogEventType::MedicalIncident;
            break;
        // Only failure and death are news; any other result ends here without an entry.
        default:
            return;
    }
    const Value& patientArg = ArgAt(args, 0);
    const RoleBase* role = patientArg.IsObject() ? patientArg.AsRef<RoleBase>().Get() : nullptr;
    const RoleData* data = role ? role->GetRoleData() : nullptr;
    // A patient without role data still makes an entry, under Unkown.
    const DepartmentType department = data ? data->BelongDepartmentType() : DepartmentType::Unkown;
    AddNewLogEvent(type, {Value(department), Value(DoctorStaffId(department))});
}

void LogEventMgr::OnDropTrash(int32_t, const Args&) {
    AddNewLogEvent(LogEventType::DropTrash, {});
}

// The award car is logged as IllegalParking, a type whose text gets no names.
void LogEventMgr::OnAddClickAwardCar(int32_t, const Args&) {
    AddNewLogEvent(LogEventType::IllegalParking, {});
}
