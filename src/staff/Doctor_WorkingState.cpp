/*
 * Reacts to patient events on behalf of one seated doctor. Entering work calls the clinic's queue
 * forward; after that the talk events switch his pose, and a finished cure costs him stamina,
 * which may send him to rest. The events name a department, so the handlers compare it with the
 * doctor's own and check that this state is still the current one.
 */
#include "staff/Doctor_WorkingState.h"

#include "core/CSUtils.h"
#include "data/GlobalConfig.h"
#include "hospital/GameSceneEventTarget.h"
#include "staff/NurseAI.h"
#include "staff/NurseData.h"

namespace {

// An event with no argument, or whose first one is not an enum, reads as Unkown instead of
// reaching the conversion.
DepartmentType DoctorEventDepartment(const QEventSystem::Args& args) {
    if (args.empty() || !args[0].IsEnum()) return DepartmentType::Unkown;
    return args[0].AsEnum<DepartmentType>();
}

}  // namespace

float Doctor_WorkingState::DetectionWorkingIntervalTime() const {
    return CSUtils::RandomFloat(4.0f, 5.5f);
}

void Doctor_WorkingState::EnterWorking() {
    Nurse_WorkingState::EnterWorking();
    const NurseData* data = nurseAi->GetNurseData();
    if (GameSceneEventTarget* points = GameSceneEventTarget::GetInstance(); points && data)
        points->NoticeRoleQueueInfo(data->BelongDepartmentType());
}

void Doctor_WorkingState::PlayWorkAni() {
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_DefaultSit, {});
}

void Doctor_WorkingState::RegisterEvent() {
    tool.Listen(GameEvent::PatientCureFinish, [this](const Args& args) { OnPatientCureFinish(args); });
    tool.Listen(GameEvent::PatientStartTalk, [this](const Args& args) { OnPatientStartTalk(args); });
    tool.Listen(GameEvent::PatientStartTalkFinish,
                [this](const Args& args) { OnPatientStartTalkFinish(args); });
}

// The keys must match those in RegisterEvent; one left out here would stay registered.
void Doctor_WorkingState::UnRegisterEvent() {
    for (const GameEvent key :
         {GameEvent::PatientCureFinish, GameEvent::PatientStartTalk, GameEvent::PatientStartTalkFinish})
        tool.Unlisten(key);
}

bool Doctor_WorkingState::IsOwnTalk(const Args& args) const {
    const NurseData* data = nurseAi->GetNurseData();
    return tool.IsCurrent() && data && args.size() == 1 &&
           DoctorEventDepartment(args) == data->BelongDepartmentType();
}

void Doctor_WorkingState::OnPatientStartTalk(const Args& args) {
    if (IsOwnTalk(args)) nurseAi->SetRoleAnimatorState(CSUtils::RandomArrayItem(RoleAnimatorStates), {});
}

void Doctor_WorkingState::OnPatientStartTalkFinish(const Args& args) {
    if (IsOwnTalk(args)) PlayWorkAni();
}

// Unlike the talk handlers, this one accepts further arguments after the department. Taking the
// stamina can change the state to rest, so it comes last.
void Doctor_WorkingState::OnPatientCureFinish(const Args& args) {
    const NurseData* data = nurseAi->GetNurseData();
    if (!tool.IsCurrent() || !data || DoctorEventDepartment(args) != data->BelongDepartmentType()) return;
    nurseAi->SubtractPhysical(Config::GlobalConfig::getInstace().Rest_enery_cure);
}
