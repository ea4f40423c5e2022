/*
 * Keeps a staff member at its post, where it idles, reacts to the patient events of its own role
 * type and polls at intervals whether it may leave. Enter starts the poll and the listeners, and
 * Exit ends both. The handlers first filter out events meant for others, then either change the
 * animation or hand over to another state: a nurse goes to the workbench, a pharmacy nurse to find
 * medicine.
 */
#include "staff/Nurse_WorkingState.h"

#include "characters/RoleBase.h"
#include "characters/RoleType.h"
#include "core/CSUtils.h"
#include "data/GlobalConfig.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "staff/Nurse.h"
#include "staff/NurseAI.h"
#include "staff/NurseData.h"
#include "staff/Nurse_FindMedicineState.h"
#include "staff/Nurse_WorkbenchState.h"
#include "tutorial/GuideMgr.h"

namespace {

// Anything but an enum in first place yields Unkown, so a malformed event does not match a real
// department.
DepartmentType DepartmentArg(const QEventSystem::Args& args) {
    if (args.empty() || !args[0].IsEnum()) return DepartmentType::Unkown;
    return args[0].AsEnum<DepartmentType>();
}

// Gives -1 when the argument is absent or not an int; asking for index 1 of a single argument
// gives -1, for instance.
int32_t IndexArg(const QEventSystem::Args& args, size_t at) {
    return at < args.size() && args[at].IsInt() ? args[at].AsInt() : -1;
}

}  // namespace

Nurse_WorkingState::Nurse_WorkingState(NurseAI& ai) : tool(*this, ai), nurseAi(&ai) {}

void Nurse_WorkingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    EnterWorking();
    RegisterEvent();
}

void Nurse_WorkingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    iDisposable.Dispose();
    UnRegisterEvent();
}

float Nurse_WorkingState::DetectionWorkingIntervalTime() const {
    return CSUtils::RandomFloat(2.5f, 3.5f);
}

void Nurse_WorkingState::EnterWorking() {
    PlayWorkAni();
    // The old subscription goes first, so a second call replaces the poll instead of leaving two
    // running.
    iDisposable.Dispose();
    // The interval is drawn when the poll is armed and then stays fixed: a draw of 3.1 means a
    // check every 3.1 seconds. Different draws let colleagues who arrive together check at
    // different moments.
    iDisposable = tool.Every(DetectionWorkingIntervalTime(), [this] { GetOffWork(); });
}

void Nurse_WorkingState::PlayWorkAni() {
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
}

void Nurse_WorkingState::ChangeThink() {
    nurseAi->ChangeThink();
}

void Nurse_WorkingState::GetOffWork() {
    // One reason is enough to stay: a member that does not leave its post when idle, a running
    // guide, or a patient to serve. The poll goes on, so the question is asked again at the next
    // tick.
    if (!nurseAi->LeavesPostWhenIdle()) return;
    if (GuideMgr::GetInstance().IsGuide() || nurseAi->IsHavePatient() || nurseAi->IsInNewPlayerGuide())
        return;
    ChangeThink();
}

void Nurse_WorkingState::PlayNoteAni() {
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Notebook, {});
}

void Nurse_WorkingState::StopNoteAni() {
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_InPocket, {});
}

void Nurse_WorkingState::RegisterEvent() {
    const Nurse* nurse = nurseAi->GetNurse();
    if (!nurse) return;
    const auto on = [this](GameEvent key, void (Nurse_WorkingState::*handler)(const Args&)) {
        // The handler is captured by value, since the stored callback is called after this
        // function and its local lambda have ended.
        tool.Listen(key, [this, handler](const Args& args) { (this->*handler)(args); });
    };
    // A role type listens only to its own events, and a type not listed here gets none and is left
    // with the poll alone.
    switch (nurse->RoleType()) {
        case RoleType::Nurse:
            on(GameEvent::PatientMoveCurePos, &Nurse_WorkingState::OnPatientMoveCurePos);
            break;
        case RoleType::Reception:
            on(GameEvent::PatientStartReception, &Nurse_WorkingState::OnPatientStartReception);
            on(GameEvent::PatientStartReceptionFinish, &Nurse_WorkingState::OnPatientStartReceptionFinish);
            break;
        case RoleType::PharmacyNurse:
            on(GameEvent::BuyMedicine, &Nurse_WorkingState::OnBuyMedicine);
            break;
        case RoleType::RecoveryNurse:
            // The key is captured with the callback because one handler serves both events and has
            // to tell the start from the finish.
            for (const GameEvent key : {GameEvent::StartRecovery, GameEvent::RecoveryFinish})
                tool.Listen(key, [this, key](const Args& args) { OnRecovery(key, args); });
            break;
        case RoleType::WardNurse:
            for (const GameEvent key : {GameEvent::StartWard, GameEvent::WardFinish})
                tool.Listen(key, [this, key](const Args& args) { OnWard(key, args); });
            break;
        default:
            break;
    }
}

void Nurse_WorkingState::UnRegisterEvent() {
    // The list is dropped whatever the role type is, so it has to name every event RegisterEvent
    // can add; a key added there must be added here as well.
    for (const GameEvent key :
         {GameEvent::PatientMoveCurePos, GameEvent::PatientStartReception,
          GameEvent::PatientStartReceptionFinish, GameEvent::BuyMedicine, GameEvent::StartRecovery,
          GameEvent::RecoveryFinish, GameEvent::StartWard, GameEvent::WardFinish})
        tool.Unlisten(key);
}

void Nurse_WorkingState::OnPatientMoveCurePos(const Args& args) {
    Nurse* nurse = nurseAi->GetNurse();
    NurseData* data = nurseAi->GetNurseData();
    if (!tool.IsCurrent() || !nurse || !data) return;
    const DepartmentType department = DepartmentArg(args);
    const int32_t device = IndexArg(args, 1);
    if (department != data->BelongDepartmentType()) return;
    if (nurseAi->IsCurrentState<Nurse_WorkbenchState>()) return;
    CureDeviceQueueCtrl& devices = CureDeviceQueueCtrl::GetInstance();
    // Several nurses of one department can hear the same event. The first to pass this test claims
    // the device below, and the others are meant to find it in use and stay at their posts.
    if (devices.IsUseingWorkbench(department, device)) return;
    // The index must be stored before the state change: Nurse_WorkbenchState compares finish
    // events with it and hands it back on Exit, and with -1 still there that release would do
    // nothing.
    data->NurseWorkbenchIndex(device);
    devices.NurseUseWorkbench(department, device, *nurse);
    ChangeState<Nurse_WorkbenchState>();
}

bool Nurse_WorkingState::IsOwnReception(const Args& args) const {
    const Nurse* nurse = nurseAi->GetNurse();
    const NurseData* data = nurseAi->GetNurseData();
    if (!tool.IsCurrent() || !nurse || !data) return false;
    // Department and staff member both have to match. The ID test below keeps two receptionists of
    // one department from reacting to the same patient.
    if (DepartmentArg(args) != data->BelongDepartmentType()) return false;
    const RoleBase* staff = RoleArg(args, 1);
    return staff && staff->GetID() == nurse->GetID();
}

void Nurse_WorkingState::OnPatientStartReception(const Args& args) {
    if (IsOwnReception(args)) nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_JieDai, {});
}

void Nurse_WorkingState::OnPatientStartReceptionFinish(const Args& args) {
    if (IsOwnReception(args)) PlayWorkAni();
}

void Nurse_WorkingState::OnBuyMedicine(const Args& args) {
    const Nurse* nurse = nurseAi->GetNurse();
    // The first argument must equal this member's own Type(), so pharmacy nurses of another type
    // ignore the purchase; a missing argument reads as -1.
    if (!tool.IsCurrent() || !nurse || IndexArg(args, 0) != nurse->Type()) return;
    ChangeState<Nurse_FindMedicineState>();
}

void Nurse_WorkingState::OnRecovery(GameEvent key, const Args& args) {
    OnStayNote(key == GameEvent::StartRecovery, args);
}

void Nurse_WorkingState::OnWard(GameEvent key, const Args& args) {
    OnStayNote(key == GameEvent::StartWard, args);
}

void Nurse_WorkingState::OnStayNote(bool start, const Args& args) {
    const Nurse* nurse = nurseAi->GetNurse();
    if (!tool.IsCurrent() || !nurse || IndexArg(args, 0) != nurse->Type()) return;
    if (start) {
        PlayNoteAni();
        return;
    }
    StopNoteAni();
    // Stamina is charged at the finish only, so a stay costs Rest_enery_cure once, however long it
    // lasted.
    nurseAi->SubtractPhysical(Config::GlobalConfig::getInstace().Rest_enery_cure);
}
