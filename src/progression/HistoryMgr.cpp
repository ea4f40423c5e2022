/*
 * Turns game events into lifetime counters in the player's save record and, after a successful
 * cure, decides whether a tutorial should start. Init registers the handlers; they read the
 * event's arguments where they need them and then add to a counter through HistoryCounter, which
 * hands out a reference straight into the record. Events without useful arguments share
 * OnCountOnce and the kOnceEvents list. The cure handler counts first and checks afterwards,
 * because the tutorial checks compare the new total with configured limits.
 */
#include "progression/HistoryMgr.h"

#include <optional>

#include "characters/RoleData.h"
#include "characters/RoleMgr.h"
#include "characters/RoleType.h"
#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/PlayerMgr.h"
#include "data/GlobalConfig.h"
#include "data/tables/StaffConfig.h"
#include "engine/base/Dictionary.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/LockStateType.h"
#include "hospital/RegionDataMgr.h"
#include "patients/CureResultType.h"
#include "patients/Patient.h"
#include "patients/PatientData.h"
#include "staff/Doctor.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideType.h"

namespace {

// Creates an absent map and an absent key on the way, so even a plain read can grow the record.
// The reference points into the map itself: use it at once and do not keep it across another
// insertion.
template <class K>
int32_t& HistoryCounter(std::optional<engine::Dictionary<K, int32_t>>& map, K key) {
    if (!map) map.emplace();
    return (*map)[key];
}

// The signed amount of a currency change; none when the sender passed nothing usable.
std::optional<int32_t> HistoryAmount(const QEventSystem::Args& args, size_t index) {
    // Size is tested before type, so a short argument list is never indexed. The staff id and the
    // furniture level are read through here too, not only currency amounts.
    if (args.size() <= index || !args[index].IsInt()) return std::nullopt;
    return args[index].AsInt();
}

// The staff table row whose id stands at the given argument; null when the argument is absent or
// no integer, so callers must test the row before they use it.
Config::StaffConfig::CellPtr HistoryStaffRow(const QEventSystem::Args& args, size_t index) {
    const std::optional<int32_t> id = HistoryAmount(args, index);
    return id ? Config::StaffConfig::getInstace().getCell(*id) : nullptr;
}

// The counter of an event that only counts its occurrences.
HistoryType OnceCounter(GameEvent event) {
    // Keep these cases in step with kOnceEvents: an event listed there without a case here is
    // received but counts nothing, and a case without a list entry is never reached through the
    // bus.
    switch (event) {
        case GameEvent::PromotePatient:
            return HistoryType::PromotePatient;
        case GameEvent::DailySignIn:
            return HistoryType::SignIn;
        case GameEvent::SlotOnce:
            return HistoryType::Slot;
        case GameEvent::DropTrash:
            return HistoryType::DropTrash;
        case GameEvent::CleanTrash:
            return HistoryType::CleanTrash;
        case GameEvent::DepartmentDeviceError:
            return HistoryType::EquipmentError;
        case GameEvent::FinishFixDepartmentDevice:
            return HistoryType::FixEquipment;
        case GameEvent::GetClickCarAward:
            return HistoryType::GetClickCarAward;
        case GameEvent::CreateGhost:
            return HistoryType::CreateGhost;
        default:
            return HistoryType::Unknown;
    }
}

// Both registering and unregistering walk this list, so an added event is hooked and dropped
// together.
constexpr GameEvent kOnceEvents[] = {
    GameEvent::PromotePatient,
    GameEvent::DailySignIn,
    GameEvent::SlotOnce,
    GameEvent::DropTrash,
    GameEvent::CleanTrash,
    GameEvent::DepartmentDeviceError,
    GameEvent::FinishFixDepartmentDevice,
    GameEvent::GetClickCarAward,
    GameEvent::CreateGhost,
};

// Both tutorial checks ask this first: tutorials must be switched on and none may be running.
bool TutorialsIdle() {
    return GameDefine::Current().EnableGuideStep && !GuideMgr::GetInstance().IsGuide();
}

// The lounge's state splits the cure checks: its own tutorial needs it locked, while the hospital
// area tutorial and the doctor reset need it unlocked.
bool LoungeUnlocked() {
    return DepartmentDataMgr::GetInstance().GetDepartmentUnlock(DepartmentType::Lounge);
}

// Finds the doctor through the patient's department, not through a link between the two. Null when
// there is no patient, no role data or no doctor found, so one test at the caller covers all
// three.
Doctor* CuredPatientsDoctor(Patient* patient) {
    const RoleData* data = patient ? patient->GetRoleData() : nullptr;
    return data ? RoleMgr::GetInstance().GetDepartmentTypeDoctor(data->BelongDepartmentType()) : nullptr;
}

}  // namespace

// An event that arrived between the two steps would still be counted, because HistoryCounter
// creates a missing map by itself.
void HistoryMgr::Init() {
    RegisterEvents();
    InitHistoryData();
}

// The counts stay in the save record; only the counting stops.
void HistoryMgr::Clear() {
    UnRegisterEvents();
}

void HistoryMgr::RegisterEvents() {
    // The bus refuses a second registration with a warning; start from none so Init after Init is quiet.
    UnRegisterEvents();
    // Each pair of event and method here needs its twin in UnRegisterEvents, or the handler would
    // outlive a Clear.
    QEventSystem::RegisterEvent(GameEvent::CreatePatient, this, &HistoryMgr::OnCreatePatient);
    QEventSystem::RegisterEvent(GameEvent::CurePatient, this, &HistoryMgr::OnCurePatient);
    QEventSystem::RegisterEvent(GameEvent::RecruitRole, this, &HistoryMgr::OnRecruitRole);
    QEventSystem::RegisterEvent(GameEvent::GoldChanged, this, &HistoryMgr::OnGoldChanged);
    QEventSystem::RegisterEvent(GameEvent::DiamondChanged, this, &HistoryMgr::OnDiamondChanged);
    QEventSystem::RegisterEvent(GameEvent::GetCureReward, this, &HistoryMgr::OnGetCureReward);
    QEventSystem::RegisterEvent(GameEvent::DepartmentUpdate, this, &HistoryMgr::OnDepartmentUpdate);
    QEventSystem::RegisterEvent(GameEvent::StaffUpdate, this, &HistoryMgr::OnStaffUpdate);
    QEventSystem::RegisterEvent(GameEvent::UnlockDepartment, this, &HistoryMgr::OnUnlockDepartment);
    QEventSystem::RegisterEvent(GameEvent::PlayVideoComplete, this, &HistoryMgr::OnPlayVideoComplete);
    for (GameEvent event : kOnceEvents)
        QEventSystem::RegisterEvent(event, this, &HistoryMgr::OnCountOnce);
}

void HistoryMgr::UnRegisterEvents() {
    QEventSystem::UnRegisterEvent(GameEvent::CreatePatient, this, &HistoryMgr::OnCreatePatient);
    QEventSystem::UnRegisterEvent(GameEvent::CurePatient, this, &HistoryMgr::OnCurePatient);
    QEventSystem::UnRegisterEvent(GameEvent::RecruitRole, this, &HistoryMgr::OnRecruitRole);
    QEventSystem::UnRegisterEvent(GameEvent::GoldChanged, this, &HistoryMgr::OnGoldChanged);
    QEventSystem::UnRegisterEvent(GameEvent::DiamondChanged, this, &HistoryMgr::OnDiamondChanged);
    QEventSystem::UnRegisterEvent(GameEvent::GetCureReward, this, &HistoryMgr::OnGetCureReward);
    QEventSystem::UnRegisterEvent(GameEvent::DepartmentUpdate, this, &HistoryMgr::OnDepartmentUpdate);
    QEventSystem::UnRegisterEvent(GameEvent::StaffUpdate, this, &HistoryMgr::OnStaffUpdate);
    QEventSystem::UnRegisterEvent(GameEvent::UnlockDepartment, this, &HistoryMgr::OnUnlockDepartment);
    QEventSystem::UnRegisterEvent(GameEvent::PlayVideoComplete, this, &HistoryMgr::OnPlayVideoComplete);
    for (GameEvent event : kOnceEvents)
        QEventSystem::UnRegisterEvent(event, this, &HistoryMgr::OnCountOnce);
}

// Fills in only the maps that are absent, so counts loaded from a save are kept.
void HistoryMgr::InitHistoryData() {
    HistoryData& data = GetHistoryData();
    if (!data.allAchieve) data.allAchieve.emplace();
    if (!data.departCreate) data.departCreate.emplace();
    if (!data.departCure) data.departCure.emplace();
}

// Fetched anew on every call instead of being cached, so the manager follows whatever record
// PlayerMgr currently holds.
HistoryData& HistoryMgr::GetHistoryData() {
    return PlayerMgr::GetInstance().GetData().achieve;
}

int32_t HistoryMgr::GetHistoryCount(HistoryType type) {
    return HistoryCounter(GetHistoryData().allAchieve, type);
}

int32_t HistoryMgr::AddHistoryCount(HistoryType type, int32_t addCount) {
    int32_t& count = HistoryCounter(GetHistoryData().allAchieve, type);
    // With a count of 2147483640, adding 10 gives 2147483647 and does not wrap to a negative
    // number.
    count = SaturatingAdd(count, addCount);
    return count;
}

int32_t HistoryMgr::GetCreatePatientsCount(DepartmentType type) {
    return HistoryCounter(GetHistoryData().departCreate, type);
}

void HistoryMgr::AddCreatePatientCount(DepartmentType type, int32_t addCount) {
    int32_t& count = HistoryCounter(GetHistoryData().departCreate, type);
    count = SaturatingAdd(count, addCount);
}

// The total is summed from the department map and not read from HistoryType::CurePatient. The two
// can differ: a cure without patient data raises that counter but no department.
int32_t HistoryMgr::GetCurePatientsCount(DepartmentType type) {
    auto& cures = GetHistoryData().departCure;
    if (type != DepartmentType::All) return HistoryCounter(cures, type);
    int32_t total = 0;
    // With no map yet the total is 0, and unlike the single-department branch this one creates
    // nothing.
    if (cures)
        for (const auto& [department, count] : *cures)
            total = SaturatingAdd(total, count);
    return total;
}

int32_t HistoryMgr::AddCurePatientCount(DepartmentType type, int32_t addCount) {
    int32_t& count = HistoryCounter(GetHistoryData().departCure, type);
    count = SaturatingAdd(count, addCount);
    return count;
}

// Starts the tutorial only while exactly one region is unlocked and the lounge is already open. It
// is asked again after every successful cure, so a condition that fails now can still be met
// later.
void HistoryMgr::CheckUnlockHospitalAreaGuide() {
    if (!TutorialsIdle()) return;
    if (GetTotalCurePatientsCount() < Config::GlobalConfig::getInstace().Guide_unlockarea_cure) return;
    if (RegionDataMgr::GetInstance().GetUnlocedkRegionCount() != 1 || !LoungeUnlocked()) return;
    GuideMgr::GetInstance().StartGuide(GuideType::UnlockHospitalArea);
}

void HistoryMgr::CheckUnlockLoungeDepartmentGuide(Patient* patient) {
    if (!TutorialsIdle()) return;
    GuideMgr& guide = GuideMgr::GetInstance();
    // A finished tutorial, an open lounge or one whose unlocking is under way each make this
    // tutorial pointless.
    if (guide.IsGuideFinished(GuideType::UnlockDepartLounge) || LoungeUnlocked() ||
        DepartmentMgr::GetInstance().IsDepartmentUnlocking(DepartmentType::Lounge))
        return;
    if (GetTotalCurePatientsCount() < Config::GlobalConfig::getInstace().Guide_restroom_cure) return;
    Doctor* doctor = CuredPatientsDoctor(patient);
    if (!doctor) return;
    // The doctor is set as the guide's item before the camera call, because the tutorial is
    // started from the callback handed to that call and must find its target in place.
    guide.SetCurrentGuideItem(&doctor->transform());
    ::MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl();
    // Without a camera the tutorial does not start, and the next successful cure tries again.
    if (!camera) return;
    camera->CameraLookAtTransform(
        &doctor->transform(), true, [] { GuideMgr::GetInstance().StartGuide(GuideType::UnlockDepartLounge); },
        true);
}

// Acts only in the span between the lounge being unlocked and the DepartBuyBigSofa tutorial being
// finished; in that span each successful cure resets the doctor of the patient's department, if
// there is one.
void HistoryMgr::CheckForceDoctorToReset(Patient* patient) {
    if (!LoungeUnlocked() || GuideMgr::GetInstance().IsGuideFinished(GuideType::DepartBuyBigSofa)) return;
    if (Doctor* doctor = CuredPatientsDoctor(patient)) doctor->ForceToReset();
}

// Gold equal to the price is enough: with a price of 500, a player holding 500 passes and one
// holding 499 does not.
bool HistoryMgr::CheckCanUnlockDepartment(DepartmentType departType) {
    return DepartmentMgr::GetInstance().DepartmentCanUnlock(departType) == LockStateType::CanUnLock &&
           PlayerMgr::GetInstance().Gold() >=
               DepartmentDataMgr::GetInstance().GetDepartmentUnlockMoney(departType);
}

// The overall counter rises even when the event carries no department; only the department's own
// count needs the argument.
void HistoryMgr::OnCreatePatient(int32_t, const QEventSystem::Args& args) {
    AddHistoryCount(HistoryType::CreatePatient, 1);
    if (!args.empty() && args[0].IsEnum()) AddCreatePatientCount(args[0].AsEnum<DepartmentType>(), 1);
}

void HistoryMgr::OnCurePatient(int32_t, const QEventSystem::Args& args) {
    // Argument 0 is the patient and argument 1 the result. Any result but Success leaves the
    // counters, the tutorials and the award car untouched.
    if (args.size() < 2 || !args[1].IsEnum() || args[1].AsEnum<CureResultType>() != CureResultType::Success)
        return;
    Patient* patient = args[0].IsObject() ? args[0].AsRef<Patient>().Get() : nullptr;
    AddHistoryCount(HistoryType::CurePatient, 1);
    if (patient && patient->PatientData())
        AddCurePatientCount(patient->PatientData()->PatientDepartmentType(), 1);
    // Runs after the counting, so with a limit of 10 the tenth cure itself can trigger a tutorial.
    // The first two checks need opposite lounge states, so they do not compete for the same cure.
    CheckUnlockHospitalAreaGuide();
    CheckUnlockLoungeDepartmentGuide(patient);
    CheckForceDoctorToReset(patient);
    RoleMgr::GetInstance().TryCreateAwardCar(false);
}

// A recruited nurse raises both EmployNurse and EmployStaff, a doctor EmployDoctor and
// EmployStaff, any other role EmployStaff alone. An id without a table row counts nothing.
void HistoryMgr::OnRecruitRole(int32_t, const QEventSystem::Args& args) {
    const auto row = HistoryStaffRow(args, 0);
    if (!row) return;
    const auto role = static_cast<RoleType>(row->roletype());
    if (role == RoleType::Nurse) AddHistoryCount(HistoryType::EmployNurse, 1);
    if (role == RoleType::Doctor) AddHistoryCount(HistoryType::EmployDoctor, 1);
    AddHistoryCount(HistoryType::EmployStaff, 1);
    PlayerMgr::GetInstance().SetTaDepartUserData();
}

// Here the staff id is argument 1, not 0 as in OnRecruitRole. The level comes from the table row:
// 1 counts as an employment, any other level as an upgrade.
void HistoryMgr::OnStaffUpdate(int32_t, const QEventSystem::Args& args) {
    const auto row = HistoryStaffRow(args, 1);
    if (!row) return;
    AddHistoryCount(row->level() == 1 ? HistoryType::EmployStaff : HistoryType::UpgradeStaff, 1);
    PlayerMgr::GetInstance().SetTaDepartUserData();
}

// The level is argument 2. Level 1 means the furniture was just bought; level 3, for example,
// counts one upgrade, not two.
void HistoryMgr::OnDepartmentUpdate(int32_t, const QEventSystem::Args& args) {
    const std::optional<int32_t> level = HistoryAmount(args, 2);
    if (!level) return;
    AddHistoryCount(*level == 1 ? HistoryType::BuyFurniture : HistoryType::UpgradeFurniture, 1);
    PlayerMgr::GetInstance().SetTaDepartUserData();
}

void HistoryMgr::OnGoldChanged(int32_t, const QEventSystem::Args& args) {
    const std::optional<int32_t> amount = HistoryAmount(args, 0);
    // Only income counts: a change of 50 adds 50, while a change of -50 is ignored, so spending
    // never lowers the counter.
    if (amount && *amount >= 1) AddHistoryCount(HistoryType::GoldMoney, *amount);
}

void HistoryMgr::OnDiamondChanged(int32_t, const QEventSystem::Args& args) {
    const std::optional<int32_t> amount = HistoryAmount(args, 0);
    // The amount keeps its sign: changes of -30 and -20 take the counter from 0 to -50. Readers
    // must expect a total of zero or below.
    if (amount && *amount < 0) AddHistoryCount(HistoryType::CostDiamond, *amount);
}

void HistoryMgr::OnGetCureReward(int32_t, const QEventSystem::Args& args) {
    if (const std::optional<int32_t> gold = HistoryAmount(args, 0))
        AddHistoryCount(HistoryType::CureGoldMoney, *gold);
}

// Counted before saving, so the record that is saved already holds the new count.
// OnPlayVideoComplete keeps the same order.
void HistoryMgr::OnUnlockDepartment(int32_t, const QEventSystem::Args&) {
    AddHistoryCount(HistoryType::UnlockDepart, 1);
    PlayerMgr::GetInstance().SaveData();
}

void HistoryMgr::OnPlayVideoComplete(int32_t, const QEventSystem::Args&) {
    AddHistoryCount(HistoryType::WatchAd, 1);
    PlayerMgr::GetInstance().SaveData();
}

// One method serves many events, so the key tells which one arrived and picks the counter.
void HistoryMgr::OnCountOnce(int32_t key, const QEventSystem::Args&) {
    const HistoryType type = OnceCounter(static_cast<GameEvent>(key));
    if (type != HistoryType::Unknown) AddHistoryCount(type, 1);
}
