/*
 * Enter passes the stored desk to CheckQueue, which starts the talk, sends the patient walking or
 * moves it to the waiting state. A talk ends by its timer or, at the reception alone, by an
 * EndRoleTalk event, and both ways lead to TalkFinish. From there a clinic patient goes on to wait
 * for the doctor, while a reception patient leaves the line and follows its route.
 * SetTalkEventBehaviour has to come before the state is entered, because without a desk Enter just
 * listens.
 */
#include "patients/Patient_TalkState.h"

#include <string>

#include "characters/RoleMgr.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "data/GlobalConfig.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"
#include "incidents/GameEventMgr.h"
#include "incidents/TrashMgr.h"
#include "localisation/LanguageMgr.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/Patient_CureFailState.h"
#include "patients/Patient_TalkWaitState.h"
#include "patients/Patient_WaitDoctorState.h"
#include "patients/Patient_WaitState.h"
#include "progression/HistoryMgr.h"
#include "staff/Doctor.h"
#include "staff/Nurse.h"
#include "tutorial/GuideMgr.h"

namespace {
// A patient who gives up skips at most this many route points to reach its way out.
constexpr int32_t kTrashTalkCount = 5;

float GroundDistance(const RoleBase& role, const engine::Vector3& to) {
    return CSUtils::NavMeshDistance(role.transform().position(), to);
}
}  // namespace

Patient_TalkState::Patient_TalkState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_TalkState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    tool.Listen(GameEvent::EndRoleTalk, [this](const QEventSystem::Args& args) {
        OnEndRoleTalk(static_cast<int32_t>(GameEvent::EndRoleTalk), args);
    });
    if (RoleEventBehaviour* point = talkEventBehaviour.Get()) CheckQueue(*point);
}

void Patient_TalkState::Exit() {
    tool.NewVisit();
    staff = {};
    tool.Unlisten(GameEvent::EndRoleTalk);
    // Stops a talk cut short by leaving; its timer would otherwise still run TalkFinish and
    // advance the route.
    iDisposable.Dispose();
    StateBase::Exit();
}

// The cases are tried in order and the first match decides: an empty line, the patient's turn,
// already standing at a clinic's desk, away from its queue place, and last waiting in place.
void Patient_TalkState::CheckQueue(RoleEventBehaviour& point) {
    RoleBase* role = tool.Role();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!role || !points) return;
    // With nobody in line there is no turn to wait for, so neither distance nor device is checked;
    // StartTalk adds the patient to the line itself.
    if (points->QueueLength(point) == 0) {
        StartTalk(point);
        return;
    }
    const engine::Vector3 place = points->GetQueuePos(point, *role);
    const DepartmentType department = point.GetDepartmentType();
    // Being first is not enough: while the clinic has no usable device, the head of the line is
    // not ready and falls through to the cases below.
    const bool ready = points->IsHaveQueue(point, *role) && points->IsQueueFirst(point, *role) &&
                       IsHaveCanUseCureDevice(department);
    const float toDesk = GroundDistance(*role, point.Pos());
    if (ready) {
        // With ArriveDistance at 0.15, a patient 0.4 away walks up first and one 0.1 away starts
        // talking.
        if (toDesk > ArriveDistance)
            patientAi->ChangeMoving(&point);
        else
            StartTalk(point);
        return;
    }
    // Standing on a clinic's desk it is already being seen, whatever the line says.
    if (department != DepartmentType::Reception && toDesk < ArriveDistance) {
        StartTalk(point);
        return;
    }
    // When the line has moved up, the patient walks to its new place before it may settle into
    // waiting.
    if (GroundDistance(*role, place) > ArriveDistance) {
        patientAi->ChangeMoving(place, points->GetWaitOrientation(point, *role));
        return;
    }
    Patient_WaitState* wait = fsmState->GetState<Patient_WaitState>();
    if (!wait) return;
    wait->SetTalkEventBehaviour(&point).SetWaitEventBehaviour(points->GetWaitEvent(point, *role));
    ChangeState<Patient_WaitState>();
}

void Patient_TalkState::StartTalk(RoleEventBehaviour& point) {
    RoleBase* role = tool.Role();
    Patient* patient = patientAi->GetPatient();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!role || !patient || !points) return;
    // A patient that queued earlier is already listed and must not be entered twice.
    if (!points->IsHaveQueue(point, *role)) points->QueueAddRole(point, *role);

    const bool reception = point.GetDepartmentType() == DepartmentType::Reception;
    // Stays 0 at a clinic, so no time is shown above the patient there and the talk passes to
    // TalkFinish without a delay of its own.
    float talkTime = 0;
    if (reception) {
        talkTime = GetReceptionTalkTime();
        // Until the first big-head cure the arrivals wait for each admission.
        if (HistoryMgr::GetInstance().GetCurePatientsCount(DepartmentType::BigHead) == 0)
            QEventSystem::SendEvent(GameEvent::StartCreatePatient);
    }
    Nurse* deskStaff = GetDeskStaff(point, *patient);
    staff = engine::Ref<Nurse>(deskStaff);
    // Missing staff and absent staff differ: with nobody assigned the patient goes to the
    // cure-fail state, while someone who is merely not working makes it hold at the desk.
    if (!deskStaff) {
        RoleTitleMgr::GetInstance().RemoveTalkEvent(role);
        ChangeState<Patient_CureFailState>();
        return;
    }
    if (!deskStaff->IsWorking() || IsCuredFirstPatientHold()) {
        if (Patient_TalkWaitState* hold = fsmState->GetState<Patient_TalkWaitState>()) {
            // Set before the change, because Patient_TalkWaitState::Enter uses the desk to find
            // the staff member.
            hold->SetTalkEventBehaviour(&point);
            ChangeState<Patient_TalkWaitState>();
        }
        return;
    }
    const bool receptionNurse = deskStaff->RoleType() == RoleType::Reception;
    const DepartmentType staffDepartment =
        deskStaff->GetRoleData() ? deskStaff->GetRoleData()->BelongDepartmentType() : DepartmentType::Unkown;
    if (talkTime > 0) {
        RoleTitleMgr::GetInstance().AddCureTime(role, talkTime);
        if (receptionNurse)
            QEventSystem::SendEvent(GameEvent::PatientStartReception,
                                    {engine::Value(staffDepartment), engine::Value(deskStaff)});
    }
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Talk, {});
    // CheckQueue can be called again during the same stay; the earlier timer must not finish the
    // new talk.
    iDisposable.Dispose();
    // The department is captured by value, so the finish event names the same one as the start
    // event. The staff member is fetched again through the reference, which may have become empty
    // meanwhile.
    iDisposable = tool.After(talkTime, [this, receptionNurse, staffDepartment] {
        if (receptionNurse)
            QEventSystem::SendEvent(GameEvent::PatientStartReceptionFinish,
                                    {engine::Value(staffDepartment), engine::Value(staff.Get())});
        TalkFinish();
    });
}

void Patient_TalkState::TalkFinish() {
    RoleBase* role = tool.Role();
    RoleEventBehaviour* point = talkEventBehaviour.Get();
    if (!role || !point) return;
    RoleTitleMgr::GetInstance().RemoveTalkEvent(role);
    if (Nurse* deskStaff = staff.Get()) RoleTitleMgr::GetInstance().RemoveTalkEvent(deskStaff);
    // A clinic patient keeps its place in the line while it waits for the doctor; only the
    // reception's line is left here.
    if (point->GetDepartmentType() != DepartmentType::Reception) {
        ChangeState<Patient_WaitDoctorState>();
        return;
    }
    if (GameSceneEventTarget* points = GameSceneEventTarget::GetInstance())
        points->QueueRemoveRole(point, *role);
    RoleData* data = role->GetRoleData();
    if (!data) return;
    // The order matters: the route advances first, then CheckTrashQuit may redirect it to the
    // exit, and only then is the current point read as the walking target.
    data->GetNext();
    CheckTrashQuit();
    patientAi->ChangeMoving(data->GetCurrent());
}

void Patient_TalkState::CheckTrashQuit() {
    RoleBase* role = tool.Role();
    Patient* patient = patientAi->GetPatient();
    ::PatientData* data = patient ? patient->PatientData() : nullptr;
    if (!role || !data) return;
    const float bonus = PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::All,
                                                                       PowerUpType::SubtractTrashPatientOut);
    const float score = TrashLeaveScore(TrashMgr::GetInstance().GetTrashCount(), bonus);
    // The comparison is strict, so a score of 0 or less never drives anyone away. A score of 7
    // beats the draws 0 to 6, and one above 100 beats every draw.
    if (!(score > static_cast<float>(CSUtils::RandomInt(0, 100)))) return;
    data->TrashQuit(true);
    // Towards the exit, or the car it came in: a car's route ends at the drivers' points past
    // its parking place, which a patient on foot never walks to.
    data->SetExitHospitalData();
    // The draw picks which parting line is spoken, not a route step: 3 gives the key t_trash_p_03.
    // The zero is fixed text, so the keys suit single digits.
    const std::string key = "t_trash_p_0" + std::to_string(CSUtils::RandomInt(1, kTrashTalkCount));
    RoleTitleMgr::GetInstance().AddRoleSelfTalk(role, LanguageMgr::GetInstance().GetLanguageText(key));
}

// The first argument is the role's ID, which singles out this patient among all that listen.
// Clinic talks ignore the event.
void Patient_TalkState::OnEndRoleTalk(int32_t /*key*/, const QEventSystem::Args& args) {
    if (args.size() < 2 || !args[0].IsInt()) return;
    RoleBase* role = tool.Role();
    RoleEventBehaviour* point = talkEventBehaviour.Get();
    if (!role || !point || args[0].AsInt() != role->GetID()) return;
    if (point->GetDepartmentType() != DepartmentType::Reception) return;
    // The timer goes first, or it could finish the same talk a second time.
    iDisposable.Dispose();
    TalkFinish();
}

Nurse* Patient_TalkState::Staff() const {
    return staff.Get();
}

// The reception's nurse is found by the desk's index, a clinic's doctor through the patient. The
// result can be null, and callers check for it.
Nurse* Patient_TalkState::GetDeskStaff(const RoleEventBehaviour& point, const Patient& patient) {
    if (point.GetDepartmentType() == DepartmentType::Reception)
        return RoleMgr::GetInstance().GetDepartmentTypeNurse(DepartmentType::Reception, point.Index());
    return patient.Doctor();
}

// The bonus is added, so a shortening one is negative: 10 with a bonus of -4 gives 6, halved to 3.
// Both halving conditions together still halve once, and a negative sum becomes 0.
float Patient_TalkState::GetReceptionTalkTime() {
    float time = static_cast<float>(Config::GlobalConfig::getInstace().CD_admit) +
                 PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::Reception,
                                                                PowerUpType::AddTriageSpeed);
    if (GameEventMgr::GetInstance().IsSpeedCureTime() ||
        HistoryMgr::GetInstance().GetTotalCurePatientsCount() == 0)
        time /= 2;
    return time < 0 ? 0 : time;
}

// The count check lets the first patient through, since holding it would keep the first cure from
// happening.
bool Patient_TalkState::IsCuredFirstPatientHold() {
    return GuideMgr::GetInstance().IsCurrentGuideType(GuideType::CuredFirstPatient) &&
           HistoryMgr::GetInstance().GetTotalCurePatientsCount() >= 1;
}

bool Patient_TalkState::IsHaveCanUseCureDevice(DepartmentType type) {
    return type == DepartmentType::Reception ||
           CureDeviceQueueCtrl::GetInstance().IsHaveCanUseCureDevice(type);
}

// The rate is a fraction per piece of litter: 0.02 with 5 pieces and a bonus of -3 gives 10 - 3 =
// 7.
float Patient_TalkState::TrashLeaveScore(int32_t trashCount, float bonus) {
    return Config::GlobalConfig::getInstace().Patient_leave_rate * 100 * static_cast<float>(trashCount) +
           bonus;
}
