/*
 * Runs the spy from point to point until OnTriggerEnterPersuadeRole meets a patient that can be
 * persuaded, then hands over to an inner machine for the talk. The two characters are linked
 * through ChatRole in their RoleData, which must be set before the talk begins and kept until its
 * last step has read it. When the talk's timer ends, Spy_PersuadeChatingState returns to rest and
 * calls PersuadeChattingFinish, which sends the patient home and reports the trick as done.
 */
#include "incidents/Spy_PersuadeState.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleAnimatorType.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "incidents/ChatMgr.h"
#include "incidents/SpyAI.h"
#include "incidents/Spy_TrickyState.h"
#include "patients/Patient.h"

namespace {

RoleBase* SpyChatPartner(RoleBase* spy) {
    const RoleData* data = spy ? spy->GetRoleData() : nullptr;
    return data ? data->ChatRole() : nullptr;
}

}  // namespace

// ---- Spy_PersuadeState -------------------------------------------------------------------------

Spy_PersuadeState::Spy_PersuadeState(SpyAI& ai, std::function<void()> persuadeFinish)
    : Spy_WanderState(ai),
      rootPersuadeState(std::make_unique<FSMState>()),
      m_persuadeFinish(std::move(persuadeFinish)) {
    rootPersuadeState->UniRxAddObj(&ai.gameObject());
    rootPersuadeState->AddState(std::make_unique<Spy_PersuadeChatingState>(
        ai, [this] { return IsPersuadeState(); }, [this] { PersuadeChattingFinish(); }));
    rootPersuadeState->AddState(std::make_unique<Spy_ExitPersuadeState>(ai));
}

bool Spy_PersuadeState::IsPersuadeState() const {
    return IsCurrentState();
}

void Spy_PersuadeState::Start() {
    RoleEventBehaviour* point = RandomWanderPoint();
    if (!point) {
        iDisposable.Dispose();
        iDisposable = tool.After(kNoPointRetrySeconds, [this] { Start(); });
        return;
    }
    spyAi->SetTrickykRunSpeed();
    spyAi->SetRunAnimatorState(static_cast<int32_t>(RoleAnimatorType::TeGong_Run), {});
    spyAi->Move(point->Pos(), point->Orientation(), tool.OnWalkEnd([this](bool arrived) {
        if (arrived) {
            spyAi->SetNormalSpeed();
            // The next leg starts a frame later, not from inside the callback of the walk that has
            // just ended.
            tool.NextFrame([this] { Start(); });
            return;
        }
        // Stopped while still looking, and not by a tap or a chat: it looks on.
        if (spyAi->IsTrickyPersuadeState() && !rootPersuadeState->IsCurrentState<Spy_PersuadeChatingState>())
            tool.NextFrame([this] { Start(); });
    }),
                true, -1);
}

void Spy_PersuadeState::OnTriggerEnterPersuadeRole(RoleBase* role) {
    if (!role || rootPersuadeState->IsCurrentState<Spy_PersuadeChatingState>()) return;
    if (role->RoleType() != RoleType::Patient || !role->IsCanPersuade()) return;
    RoleBase* spy = tool.Role();
    RoleData* spyData = spy ? spy->GetRoleData() : nullptr;
    RoleData* patientData = role->GetRoleData();
    if (!spyData || !patientData) return;
    // Both sides are linked before the change of state, because the talk's Enter looks up the
    // patient through the spy's data.
    spyData->ChatRole(role);
    patientData->ChatRole(spy);
    rootPersuadeState->ChangeState<Spy_PersuadeChatingState>();
}

void Spy_PersuadeState::PersuadeChattingFinish() {
    RoleBase* spy = tool.Role();
    // The partner is read before the link is cleared; the cast yields null for no partner or for
    // one that is not a Patient, and then nobody is sent home.
    if (auto* patient = dynamic_cast<Patient*>(SpyChatPartner(spy))) patient->ExitHospital();
    if (RoleData* data = spy ? spy->GetRoleData() : nullptr) data->ChatRole(nullptr);
    if (m_persuadeFinish) m_persuadeFinish();
}

void Spy_PersuadeState::FinishTalk() {
    if (!rootPersuadeState->IsCurrentState<Spy_PersuadeChatingState>()) return;
    auto* talk = rootPersuadeState->GetState<Spy_PersuadeChatingState>();
    // The state can be current without a running timer, for instance when its Enter returned
    // early; there is no talk to finish then.
    if (talk && talk->IsTalking()) talk->ChatFinish();
}

void Spy_PersuadeState::Exit() {
    spyAi->SetNormalSpeed();
    Spy_WanderState::Exit();
}

void Spy_PersuadeState::SetDebugInfo() {
    if (fsmState) rootPersuadeState->DebugInfo = fsmState->DebugInfo;
}

// ---- the talk ----------------------------------------------------------------------------------

Spy_PersuadeChatingState::Spy_PersuadeChatingState(SpyAI& ai, std::function<bool()> isPersuadeState,
                                                   std::function<void()> persuadegFinish)
    : tool(*this, ai),
      spyAi(&ai),
      IsPersuadeState(std::move(isPersuadeState)),
      PersuadegFinish(std::move(persuadegFinish)) {}

void Spy_PersuadeChatingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    if (IsPersuadeState && !IsPersuadeState()) return;
    if (!spyAi->IsCanStartChat()) {
        // The run has not been stopped yet, so a refused talk does not halt the spy, and no finish
        // is reported.
        ChangeState<Spy_ExitPersuadeState>();
        return;
    }
    RoleBase* spy = tool.Role();
    RoleBase* patient = SpyChatPartner(spy);
    patient->ChangePersuade(spy);
    // This cuts the run short; the walk-end callback in Start looks for the chatting state and so
    // does not set off again.
    spyAi->StopMove();
    RoleStateTool::FaceTo(*spy, patient->transform().position());
    PlayPersuade();
    iDisposableChat.Dispose();
    iDisposableChat = tool.After(kChatSeconds, [this] { ChatFinish(); });
}

// Repeats the clip, with a short idle in between, until the state is left; the timer, not the
// clip, ends the talk.
void Spy_PersuadeChatingState::PlayPersuade() {
    spyAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Persuade, tool.IfCurrent([this] {
        spyAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
        tool.NextFrame([this] { PlayPersuade(); });
    }));
}

void Spy_PersuadeChatingState::ChatFinish() {
    RoleBase* spy = tool.Role();
    ChatMgr::GetInstance().ChatFinish(spy, SpyChatPartner(spy), false);
    ChangeState<Spy_ExitPersuadeState>();
    // The finish comes after the change of state: Exit still reads the partner that
    // PersuadeChattingFinish clears.
    if (PersuadegFinish) PersuadegFinish();
    iDisposableChat.Dispose();
}

void Spy_PersuadeChatingState::Exit() {
    tool.NewVisit();
    iDisposableChat.Dispose();
    RoleBase* spy = tool.Role();
    // A talk ended by its timer reports to ChatMgr twice, first with false from ChatFinish and
    // then with true from here; one cut short by leaving the state reports just the true.
    ChatMgr::GetInstance().ChatFinish(spy, SpyChatPartner(spy), true);
    StateBase::Exit();
}
