/*
 * Keeps a character waiting at its point and repeats a cycle of counting, impatience and settling
 * again. Entry poses the character, starts the one-second tick and reports its place, then lets
 * the line check whoever stands ahead. The tick feeds WaitTime, which triggers PlayImpatient at
 * the limit, and the end of that animation restores the waiting pose. A call from the desk's line
 * ends the wait for a patient. The wait point and the talk desk are separate references and are
 * set from outside through the two chained setters.
 */
#include "patients/Patient_WaitState.h"

#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/base/Log.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/Patient_TalkState.h"

namespace {
constexpr int32_t kYawnEmoji = 16;
constexpr int32_t kImpatientEmoji = 12;
}  // namespace

// The cast gives null for a character that is not a patient; it can still wait and grow impatient,
// but calls from the line do nothing for it.
Patient_WaitState::Patient_WaitState(RoleAI& ai)
    : tool(*this, ai), RoleAi(&ai), patientAi(dynamic_cast<PatientAI*>(&ai)) {}

void Patient_WaitState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    StartWait();
    RoleBase* role = tool.Role();
    RoleEventBehaviour* point = waitEventBehaviour.Get();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    // The check comes after StartWait, so the character has settled and reported its place before
    // the line may reorder.
    if (points && role && point) points->WaitCheckFront(*point, *role);
}

void Patient_WaitState::Exit() {
    tool.NewVisit();
    iDisposableWaitTime.Dispose();
    StateBase::Exit();
}

void Patient_WaitState::StartWait() {
    SetWaitAni();
    RoleBase* role = tool.Role();
    if (RoleEventBehaviour* point = waitEventBehaviour.Get(); role && point)
        role->transform().SetRotation(engine::math::LookRotation(point->Orientation()));
    // The count goes on from where the last wait left it: only impatience resets it.
    StartWaitTime();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    RoleEventBehaviour* desk = talkEventBehaviour.Get();
    // A place of -1 is sent when the registry, the character or the desk is missing.
    const int32_t place = points && role && desk ? points->GetRoleIndex(*desk, *role) : -1;
    QEventSystem::SendEvent(GameEvent::StartDepartQueue,
                            {engine::Value(GetWaitDepartmentType()), engine::Value(place)});
}

void Patient_WaitState::SetWaitAni() {
    RoleAi->SetRoleAnimatorState(IsSitWait() ? RoleAnimatorState::Ani_Sit : RoleAnimatorState::Ani_Idle, {});
}

void Patient_WaitState::PlayImpatient(float /*time*/) {
    // Clearing the count before the seat test makes a seated character start counting again too,
    // without an animation or emoji.
    waitTime = 0;
    if (IsSitWait()) return;
    const RoleAnimatorState animation = GetRandomAnimator();
    // The finish is wrapped because the animation can end after the character has left this wait,
    // and the waiting pose must not replace the pose of its next state.
    RoleAi->SetRoleAnimatorState(animation, tool.IfCurrent([this] { PlayImpatientFinish(); }));
    PlayEmoji(animation);
}

void Patient_WaitState::PlayImpatientFinish() {
    // Ticks went on during the animation, so the count is cleared again and the next wait is
    // measured from its end.
    waitTime = 0;
    if (IsCurrentState()) SetWaitAni();
}

void Patient_WaitState::StartWaitTime() {
    // The old tick is dropped first, or two of them would count at double speed.
    iDisposableWaitTime.Dispose();
    iDisposableWaitTime = tool.Every(1.0, [this] { WaitTime(waitTime + 1); });
}

// With the count at 3, the next tick passes 4, which meets the limit; PlayImpatient then puts it
// back to 0. Passing the present value does nothing, so it cannot trigger impatience twice.
void Patient_WaitState::WaitTime(float value) {
    if (value == waitTime) return;
    waitTime = value;
    if (waitTime >= ImpatientAfter && IsCurrentState()) PlayImpatient(waitTime);
}

Patient_WaitState& Patient_WaitState::SetWaitEventBehaviour(RoleEventBehaviour* point) {
    waitEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
    return *this;
}

Patient_WaitState& Patient_WaitState::SetTalkEventBehaviour(RoleEventBehaviour* point) {
    talkEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
    return *this;
}

void Patient_WaitState::CallQueueIndex(int32_t /*index*/) {
    RoleEventBehaviour* desk = talkEventBehaviour.Get();
    if (!patientAi || !desk) return;
    const DepartmentType department = desk->GetDepartmentType();
    // These three departments hand out spots through their own lines, so the patient's AI handles
    // the move and the device test below does not apply.
    if (department == DepartmentType::Recovery || department == DepartmentType::Ward ||
        department == DepartmentType::Pharmacy) {
        patientAi->IsChangeIdleDepartmentType(department);
        return;
    }
    // Without a free device the clinic could not take the patient anyway.
    if (!Patient_TalkState::IsHaveCanUseCureDevice(department)) return;
    // The desk must be set on the talk state before the change, since this state's reference is
    // not passed along by ChangeState.
    Patient_TalkState* talk = fsmState->GetState<Patient_TalkState>();
    if (!talk) return;
    talk->SetTalkEventBehaviour(desk);
    ChangeState<Patient_TalkState>();
}

RoleAnimatorState Patient_WaitState::GetRandomAnimator() const {
    return CSUtils::RandomInt(0, 100) < 51 ? RoleAnimatorState::Ani_Yawn : RoleAnimatorState::Ani_Impatient;
}

void Patient_WaitState::PlayEmoji(RoleAnimatorState animation) {
    RoleBase* role = tool.Role();
    if (animation == RoleAnimatorState::Ani_Yawn)
        RoleTitleMgr::GetInstance().AddEmojiEvent(role, kYawnEmoji);
    else if (animation == RoleAnimatorState::Ani_Impatient)
        RoleTitleMgr::GetInstance().AddEmojiEvent(role, kImpatientEmoji);
}

DepartmentType Patient_WaitState::GetWaitDepartmentType() const {
    Patient* patient = patientAi ? patientAi->GetPatient() : nullptr;
    const ::PatientData* data = patient ? patient->PatientData() : nullptr;
    if (!data) return DepartmentType::Unkown;
    // A department set explicitly for the wait wins over the patient's clinic; the clinic is used
    // only while that is Unkown.
    if (data->WaitDepartmentType() != DepartmentType::Unkown) return data->WaitDepartmentType();
    const DepartmentType clinic = data->BelongDepartmentType();
    if (clinic == DepartmentType::Unkown)
        engine::log::Error("Patient_WaitState::GetWaitDepartmentType: {} waits for no department",
                           patient->gameObject().name());
    return clinic;
}

bool Patient_WaitState::IsSitWait() const {
    const RoleEventBehaviour* point = waitEventBehaviour.Get();
    // With no wait point the character counts as standing.
    return point && point->GetSceneEventType() == SceneEventType::sitWait;
}
