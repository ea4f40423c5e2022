// The registry's arrivals: its two timers, the patient creation road, the copy of a cured
// patient, the tutorial's and the stretcher's patients, and the decisions for ambulances and
// award cars.
#include <algorithm>
#include <string>

#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "data/GlobalConfig.h"
#include "data/RoleConfigDataMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"
#include "incidents/AwardCar.h"
#include "patients/Patient.h"
#include "patients/PatientBirthCtrl.h"
#include "progression/HistoryMgr.h"
#include "progression/IllustrateMgr.h"
#include "staff/Ambulance.h"
#include "staff/CasualtyMgr.h"
#include "staff/Stretcher.h"
#include "tutorial/GuideMgr.h"

namespace {

constexpr double kOwedPatientPeriod = 0.6;
// TryCreateAmbulance adds one to its counter on each tick of this timer, so this period is the
// unit in which Emer_CD is counted; changing it stretches or shortens every ambulance wait.
constexpr double kAmbulancePeriod = 1.0;

// Rests on the order of the enum: a value from 1 up to, but not including, Reception counts as a
// clinic. A department added inside that range becomes a target for arrivals.
bool IsClinic(DepartmentType type) {
    const auto value = static_cast<int32_t>(type);
    return value >= 1 && value < static_cast<int32_t>(DepartmentType::Reception);
}

// The first clinic desk in the registry's list that is open and whose line is below its
// department's limit; the list's end when none.
GameSceneEventTarget::PointList::iterator ClinicWithRoom(GameSceneEventTarget& target,
                                                         GameSceneEventTarget::PointList& desks) {
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    // The search runs from the front of the list, so the list's order is the order of the clinics'
    // turns; GetPatientConfigId changes that order after each choice.
    return std::find_if(desks.begin(), desks.end(), [&](const engine::Ref<RoleEventBehaviour>& desk) {
        if (!desk) return false;
        const DepartmentType type = desk->GetDepartmentType();
        // Only treatment clinics take arrivals: other desks (the emergency room's, say) have no
        // patient rows, and choosing one would turn the clinics' rotation for nothing.
        if (!IsClinic(type) || !data.GetDepartmentUnlock(type)) return false;
        // Strictly below: with a limit of 5, a line of 4 still takes a patient and a line of 5
        // does not.
        return target.QueueLength(*desk) < data.GetDepartmentPatientsLimit(type);
    });
}

}  // namespace

void RoleMgr::Init() {
    CreateAmbulanceTime.Value(0);
    // Without a running engine there is no scheduler to ask, so the registry works without its two
    // timers.
    if (!engine::Engine::HasCurrent()) return;
    engine::Scheduler& scheduler = engine::Scheduler::Get();
    timers.Add(scheduler.Every(kOwedPatientPeriod, [this](int64_t) {
        // Owed patients wait here while the hospital is full; the debt is neither lowered nor
        // dropped.
        if (QueuePatientNum < 1 || PatientCount() >= GetMaxPatientsCount()) return;
        // An owed patient is used up only by an arrival: while no clinic has room or no arrival
        // point exists it stays owed (and the arrival count is not turned).
        GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
        GameSceneEventTarget::PointList* desks =
            target ? target->GetSceneEventPos(SceneEventType::talk) : nullptr;
        // Only a look: it tells whether a clinic could take the arrival and leaves the list as it
        // is. The clinic's turn is used later, when CreateOnePatient reaches GetPatientConfigId.
        if (!desks || ClinicWithRoom(*target, *desks) == desks->end()) return;
        if (CreateOnePatient()) --QueuePatientNum;
    }));
    // TryCreateAmbulance counts as well as decides, so it has to be asked exactly once per tick; a
    // second call would make the wait run twice as fast.
    timers.Add(scheduler.Every(kAmbulancePeriod, [this](int64_t tick) {
        if (TryCreateAmbulance(tick)) CreateAmbulance(false);
    }));
}

// Made at first use. Init runs on each call, so callers should come through here and not keep or
// use the member directly.
PatientBirthCtrl& RoleMgr::patientBirthCtrl() {
    if (!m_patientBirthCtrl) m_patientBirthCtrl = std::make_unique<PatientBirthCtrl>();
    // Fills itself again for a new hospital scene.
    m_patientBirthCtrl->Init();
    return *m_patientBirthCtrl;
}

// Not a plain getter: each successful choice reorders the scene's shared list of desks. Call it
// only when a patient is really about to be made, or a clinic loses its turn.
int32_t RoleMgr::GetPatientConfigId() {
    GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
    GameSceneEventTarget::PointList* desks =
        target ? target->GetSceneEventPos(SceneEventType::talk) : nullptr;
    if (desks) {
        const auto chosen = ClinicWithRoom(*target, *desks);
        if (chosen != desks->end()) {
            // Read before the rotation, because afterwards the same iterator stands on a different
            // desk. With desks A, B, C and A full, B is chosen and the list becomes A, C, B: the
            // full desk keeps its place in front and is tried first next time.
            const DepartmentType type = (*chosen)->GetDepartmentType();
            // The clinic served goes to the back: the next arrival starts with the one after it.
            std::rotate(chosen, chosen + 1, desks->end());
            return RoleConfigDataMgr::GetInstance().GetDepartmentPatientConfigID(type, RoleSex::Null);
        }
    }
    // Reached when there is no scene target, no desk list or no clinic with room. The
    // configuration is then asked for a row without a department, and the caller still has to test
    // the answer for a negative id.
    engine::log::Info("departmentType = {}", engine::ToString(DepartmentType::Unkown));
    return RoleConfigDataMgr::GetInstance().GetDepartmentPatientConfigID(DepartmentType::Unkown,
                                                                         RoleSex::Null);
}

// The shared road for patients that stand at a scene point. It leaves StartAI to the caller, so
// that guide marks can be set on the patient before its behaviour begins.
Patient* RoleMgr::CreatePatient(RoleEventBehaviour* eventTargetInfo, bool getOnCar) {
    // Without a point there is nowhere to stand: no clinic's turn is used up for it.
    if (!eventTargetInfo) return nullptr;
    const int32_t configId = GetPatientConfigId();
    if (configId < 0) return nullptr;
    Patient* patient = CreatePatient(configId);
    if (!patient) return nullptr;
    Place(*patient, *eventTargetInfo);
    // The role id is taken only once a model exists, so a failed creation before this step uses up
    // no id.
    patient->Init(roleID++, configId, getOnCar ? PatientCarState::GetOn : PatientCarState::Null);
    if (!Register(*patient, DepartmentType::Unkown)) return nullptr;
    return patient;
}

Patient* RoleMgr::CreateOnePatient() {
    RoleEventBehaviour* point = patientBirthCtrl().GetBirthEventBehaviour();
    // The point may be null: the && keeps it from being read, and CreatePatient then answers null
    // before touching any clinic's turn.
    Patient* patient = CreatePatient(point, point && point->GetSceneEventType() == SceneEventType::carBirth);
    if (!patient) return nullptr;
    const PatientData& data = *patient->PatientData();
    const DepartmentType clinic = data.PatientDepartmentType();
    const int32_t row = data.ConfigID();
    // Asked before AddIllustrate below enters this row and before the creation event goes out;
    // asked later, a hidden patient's row would already be known and the patient would not count
    // as a first one.
    if (HistoryMgr::GetInstance().GetCreatePatientsCount(clinic) == 0 ||
        (data.IsHidePatient() && !IllustrateMgr::GetInstance().IsHaveIllustrate(row)))
        patient->SetFirstGuidePatient();
    IllustrateMgr::GetInstance().AddIllustrate(row);
    QEventSystem::SendEvent(GameEvent::CreatePatient, {engine::Value(clinic), engine::Value(row)});
    patient->StartAI();
    return patient;
}

Patient* RoleMgr::CreateCameraFollowPatient() {
    GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
    // A missing scene target becomes a null point, which CreatePatient refuses, so one null test
    // below covers every failure.
    Patient* patient = CreatePatient(
        target ? target->GetRandomSceneEventPos(SceneEventType::PatientGuideWait, nullptr, -1) : nullptr,
        false);
    if (!patient) return nullptr;
    // Set before StartAI, so the behaviour starts with the mark already in place.
    patient->SetGuidePatient();
    patient->StartAI();
    const PatientData& data = *patient->PatientData();
    IllustrateMgr::GetInstance().AddIllustrate(data.ConfigID());
    QEventSystem::SendEvent(GameEvent::CreatePatient,
                            {engine::Value(data.PatientDepartmentType()), engine::Value(data.ConfigID())});
    return patient;
}

Patient* RoleMgr::CopyPatient(Patient* patient, int32_t patientConfigId) {
    // Checked before the model is taken, so that no model is left out of its pool.
    if (!patient) return nullptr;
    Patient* copy = CreatePatient(patientConfigId);
    if (!copy) return nullptr;
    // The copy is a role of its own with a new id, and patientConfigId may differ from the
    // source's row. Init comes first, then the source's pose and state are laid over it, and the
    // AI starts last.
    copy->Init(roleID++, patientConfigId, PatientCarState::Null);
    const engine::Transform& from = patient->transform();
    copy->transform().SetPositionAndRotation(from.position(), from.rotation());
    copy->transform().SetLocalScale(from.localScale());
    copy->CopyPatient(*patient);
    if (!Register(*copy, DepartmentType::Unkown)) return nullptr;
    copy->StartAI();
    return copy;
}

void RoleMgr::SetPatientModel(Patient* patient, int32_t configID) {
    if (patient) patient->SetPatientModel(configID);
}

// The stretcher is only tested for null; the place is a random StretcherParking point. The patient
// comes back with its AI not started, and no creation event is sent for it.
Patient* RoleMgr::CreateStretcherPatient(Stretcher* stretcher) {
    if (!stretcher) return nullptr;
    GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
    Patient* patient = CreatePatient(
        target ? target->GetRandomSceneEventPos(SceneEventType::StretcherParking, nullptr, -1) : nullptr,
        false);
    return patient;
}

// Counts one tick and answers whether an ambulance is due. A true answer also restarts the wait,
// so the caller must then create the ambulance.
bool RoleMgr::TryCreateAmbulance(int64_t l) {
    if (l < 1) return false;
    CreateAmbulanceTime.Value(CreateAmbulanceTime.Value() + 1);
    const float threshold = static_cast<float>(Config::GlobalConfig::getInstace().Emer_CD) +
                            PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::Casualty,
                                                                           PowerUpType::AddCasualtyRoleSpeed);
    // The counter goes on rising while a later test says no, so an overdue ambulance comes on the
    // first tick that finds nothing in its way. With a threshold of 30, one blocked from tick 30
    // to 40 comes at 41.
    if (threshold > static_cast<float>(CreateAmbulanceTime.Value())) return false;
    if (const RoleMap* ambulances = GetAllRoleTypeRole(DepartmentType::Unkown, RoleType::Ambulance))
        for (const auto& [id, ambulance] : *ambulances) {
            const RoleData* data = ambulance ? ambulance->GetRoleData() : nullptr;
            // One ambulance whose cure is not finished is enough to hold back the next.
            if (data && !data->IsCureFinish()) return false;
        }
    if (!CasualtyMgr::GetInstance().IsCanCasualty()) return false;
    if (PatientCount() >= GetMaxPatientsCount()) return false;
    CreateAmbulanceTime.Value(0);
    return true;
}

void RoleMgr::TryCreateAwardCar(bool forced) {
    // A forced car skips the cure count, the parking test and the limit.
    if (forced) {
        CreateAwardCar();
        return;
    }
    const int32_t cured = HistoryMgr::GetInstance().GetTotalCurePatientsCount();
    const Config::GlobalConfig& config = Config::GlobalConfig::getInstace();
    const int32_t interval =
        GuideMgr::GetInstance().IsGuideFinished(GuideType::ClickAwardCar) ? config.Car_cd : 8;
    const GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
    if (!target || !target->HaveParking() || GetAwardCarCount() >= config.Car_limit) return;
    // The zero case is split off because a remainder by zero is undefined. With an interval of 8,
    // cure counts of 0, 8 and 16 pass and 9 does not. Nothing marks a count as used, so repeated
    // calls at 8 pass again until Car_limit stops them.
    if (interval == 0 ? cured == 0 : cured % interval == 0) CreateAwardCar();
}

void RoleMgr::CreateRandomOfflinePatients(int32_t count) {
    engine::log::Warning("登录时创建离线病人...{}", count);
    // Each step makes its own draw, so count is an upper bound; zero or a negative count does
    // nothing.
    for (int32_t i = 0; i < count; ++i)
        if (CSUtils::RandomInt(0, 100) > 50) CreateRamdomPaitentsOutHospital();
}

void RoleMgr::CreateRamdomPaitentsOutHospital() {
    GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
    const bool onFoot = CSUtils::RandomInt(0, 100) > 50;
    if (!target) return;
    if (onFoot)
        target->GetBirthEventBehaviour();
    else
        target->GetCarBirthEventBehaviour();
}
