#include "patients/Patient_WaitState.h"

#include "characters/RoleAI.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "patients/PatientAI.h"

namespace {
constexpr float kImpatientAfter = 4;
constexpr int32_t kYawnEmoji = 16;
constexpr int32_t kImpatientEmoji = 12;
}  // namespace

Patient_WaitState::Patient_WaitState(RoleAI& ai)
    : tool(*this, ai), RoleAi(&ai), patientAi(dynamic_cast<PatientAI*>(&ai)) {}

void Patient_WaitState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
}

void Patient_WaitState::Exit() {
    tool.NewVisit();
    iDisposableWaitTime.Dispose();
    StateBase::Exit();
}

void Patient_WaitState::StartWaitTime() {
    iDisposableWaitTime.Dispose();
    iDisposableWaitTime = tool.Every(1.0, [this] { WaitTime(waitTime + 1); });
}

void Patient_WaitState::WaitTime(float value) {
    if (value == waitTime) return;
    waitTime = value;
    if (waitTime >= kImpatientAfter && IsCurrentState()) PlayImpatient(waitTime);
}

Patient_WaitState& Patient_WaitState::SetWaitEventBehaviour(RoleEventBehaviour* point) {
    waitEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
    return *this;
}

Patient_WaitState& Patient_WaitState::SetTalkEventBehaviour(RoleEventBehaviour* point) {
    talkEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
    return *this;
}

void Patient_WaitState::CallQueueIndex(int32_t /*index*/) {}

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
