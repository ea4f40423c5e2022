/*
 * Runs a nurse's duty at a treatment device: the walk to the bench, a repeating operate animation,
 * and the walk back. The duty ends on the PatientCureFinish event for her department and device.
 * The device index lives in NurseData and is set before this state is entered. Without a bench in
 * the department she takes notes instead, until a cure there ends.
 */
#include "staff/Nurse_WorkbenchState.h"

#include "characters/RoleEventBehaviour.h"
#include "data/GlobalConfig.h"
#include "hospital/DepartmentMgr.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "staff/Nurse.h"
#include "staff/NurseAI.h"
#include "staff/NurseData.h"

Nurse_WorkbenchState::Nurse_WorkbenchState(NurseAI& ai) : tool(*this, ai), nurseAi(&ai) {}

void Nurse_WorkbenchState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    tool.Listen(GameEvent::PatientCureFinish,
                [this](const QEventSystem::Args& args) { OnPatientCureFinish(args); });
    isPlaying = false;
    walkingBack = false;
    const NurseData* data = nurseAi->GetNurseData();
    if (!data) return;
    RoleEventBehaviour* bench = nurseAi->DepartmentNursWorkbenchEvent();
    if (!bench) {
        nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Notebook, {});
        return;
    }
    // With nobody under cure there is no finish event to expect for this duty, so she turns back
    // at once instead of operating until some later patient is done.
    if (DepartmentMgr::GetInstance().IsHaveCurePatient(data->BelongDepartmentType())) {
        nurseAi->Move(bench->Pos(), bench->Orientation(), tool.IfArrived([this] {
            isPlaying = true;
            PlayOperate();
        }),
                      true, 0);
        nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
        return;
    }
    WalkBack();
}

void Nurse_WorkbenchState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    tool.Unlisten(GameEvent::PatientCureFinish);
    isPlaying = false;
    // Taking notes, finding nobody under cure, or being called away: the device draws a nurse again.
    ReleaseWorkbench();
}

void Nurse_WorkbenchState::PlayOperate() {
    // Each finished run of the animation starts the next one through this callback; clearing
    // isPlaying ends the chain at the next callback.
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Operate, tool.IfCurrent([this] {
        if (isPlaying) PlayOperate();
    }));
}

void Nurse_WorkbenchState::WalkBack() {
    walkingBack = true;
    RoleEventBehaviour* post = nurseAi->GetWorkEventBehaviour();
    const auto done = [this] {
        // The cost is taken once, on arrival, or immediately when there is no post to walk to.
        // ChangeWorking follows only a false result.
        if (!nurseAi->SubtractPhysical(Config::GlobalConfig::getInstace().Rest_enery_cure))
            nurseAi->ChangeWorking();
    };
    if (!post) {
        done();
        return;
    }
    nurseAi->Move(post->Pos(), post->Orientation(), tool.IfArrived(done), true, 0);
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Nurse_WorkbenchState::ReleaseWorkbench() {
    NurseData* data = nurseAi->GetNurseData();
    Nurse* nurse = nurseAi->GetNurse();
    if (!data || data->NurseWorkbenchIndex() < 0) return;
    const int32_t device = data->NurseWorkbenchIndex();
    // The index becomes -1 before the queue is told, so a second call stops at the test above.
    // After a finished cure both OnPatientCureFinish and Exit come through here, yet the device is
    // reported once.
    data->NurseWorkbenchIndex(-1);
    if (nurse)
        CureDeviceQueueCtrl::GetInstance().NurseWorkbenchFinish(data->BelongDepartmentType(), device, *nurse);
}

void Nurse_WorkbenchState::OnPatientCureFinish(const QEventSystem::Args& args) {
    const NurseData* data = nurseAi->GetNurseData();
    // On the way back the duty is over; later cures of the department are not hers.
    if (!tool.IsCurrent() || !data || walkingBack) return;
    if (args.empty() || !args[0].IsEnum() || args[0].AsEnum<DepartmentType>() != data->BelongDepartmentType())
        return;
    isPlaying = false;
    const int32_t device = args.size() > 1 && args[1].IsInt() ? args[1].AsInt() : -1;
    // Without a bench the device number is not compared: the end of any cure in the department
    // closes the notes, and no stamina is charged on this path.
    if (!nurseAi->DepartmentNursWorkbenchEvent()) {
        nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_InPocket,
                                      tool.IfCurrent([this] { nurseAi->ChangeWorking(); }));
        return;
    }
    if (device != data->NurseWorkbenchIndex()) return;
    // Releasing first frees the device for the length of the walk, and it is done before WalkBack
    // can leave the state, which it may do at once when there is no post.
    ReleaseWorkbench();
    WalkBack();
}
