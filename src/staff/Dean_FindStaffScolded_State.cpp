/*
 * Plays out the dean's quarrel with a waiting member of staff in a small machine nested inside one
 * state of his own. The outer Enter gets the partner from ChatMgr and starts the walk; the walk
 * leads to the quarrel or to the end, and the end state calls back to send him to thinking. The
 * partner link in RoleData is shared by all the steps and is cleared when they finish. When the
 * outer state is left early, it moves the inner machine to its end state, so the two stop
 * together.
 */
#include "staff/Dean_FindStaffScolded_State.h"

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "incidents/ChatMgr.h"
#include "staff/DeanAI.h"

namespace {

RoleData* DeanChatData(RoleBase* role) {
    return role ? role->GetRoleData() : nullptr;
}

// Null passes through: no role or no data simply means no partner.
RoleBase* DeanChatPartner(RoleBase* role) {
    RoleData* data = DeanChatData(role);
    return data ? data->ChatRole() : nullptr;
}

}  // namespace

// ---- Dean_FindStaffScolded_State ---------------------------------------------------------------

Dean_FindStaffScolded_State::Dean_FindStaffScolded_State(DeanAI& ai)
    : tool(*this, ai), deanAi(&ai), rootChatState(std::make_unique<FSMState>()) {
    rootChatState->UniRxAddObj(&ai.gameObject());
    // The inner states keep callbacks that capture this state. That holds because the inner
    // machine is owned here and goes when this state goes.
    auto isChat = [this] { return IsChatState(); };
    rootChatState->AddState(std::make_unique<Dean_FindStaffScolded_ChatingState>(ai, isChat));
    rootChatState->AddState(std::make_unique<Dean_FindStaffScolded_MovingState>(ai, isChat));
    rootChatState->AddState(std::make_unique<Dean_FindStaffScolded_ExitState>(ai, [this] { ChatFinish(); }));
}

void Dean_FindStaffScolded_State::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    tool.Listen(GameEvent::ChatRoleQuit, [this](const RoleStateTool::Args& args) {
        ChatRoleQuit(static_cast<int32_t>(GameEvent::ChatRoleQuit), args);
    });
    RoleBase* self = tool.Role();
    RoleBase* staff = ChatMgr::GetInstance().GetChatStaff(self);
    RoleData* data = DeanChatData(self);
    // With nobody waiting, or no data to hold the partner, he gives up before the inner walk
    // begins.
    if (!staff || !data) {
        deanAi->ChangeThink();
        return;
    }
    // Stored before the inner machine starts, because the later steps find the partner through
    // RoleData.
    data->ChatRole(staff);
    rootChatState->ChangeState<Dean_FindStaffScolded_MovingState>();
}

// The end state calls back here, so a quit from outside passes through twice. The outer call moves
// the inner machine to its end, the nested call goes to thinking, and the checks then stop the
// outer call from doing so again.
void Dean_FindStaffScolded_State::ChatFinish() {
    if (!rootChatState->IsCurrentState<Dean_FindStaffScolded_ExitState>())
        rootChatState->ChangeState<Dean_FindStaffScolded_ExitState>();
    if (!deanAi->IsThinkState() && IsChatState()) deanAi->ChangeThink();
}

void Dean_FindStaffScolded_State::ChatRoleQuit(int32_t, const RoleStateTool::Args& param) {
    if (!IsChatState()) return;
    const RoleBase* self = tool.Role();
    const RoleBase* second = RoleArg(param, 1);
    // Only the event's second role is compared, by ID, so he reacts to a quit that names him in
    // that place and ignores those of other pairs.
    if (self && second && second->GetID() == self->GetID()) ChatFinish();
}

void Dean_FindStaffScolded_State::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    ExitChatState();
}

void Dean_FindStaffScolded_State::ExitChatState() {
    // Dropped first, so a quit raised during the clean-up below does not come back into this
    // state.
    tool.Unlisten(GameEvent::ChatRoleQuit);
    if (!rootChatState->IsCurrentState<Dean_FindStaffScolded_ExitState>())
        rootChatState->ChangeState<Dean_FindStaffScolded_ExitState>();
    RoleBase* self = tool.Role();
    ChatMgr::GetInstance().ChatFinish(self, DeanChatPartner(self), true);
    if (RoleData* data = DeanChatData(self)) data->ChatRole(nullptr);
}

// ---- the walk up to the partner ------------------------------------------------------------------

Dean_FindStaffScolded_MovingState::Dean_FindStaffScolded_MovingState(DeanAI& ai, Predicate isChatState)
    : Role_MovingChatState(ai, std::move(isChatState)), deanAi(&ai) {}

// The dean does not go on to look for someone else: where the base asks for that, the visit ends.
void Dean_FindStaffScolded_MovingState::ChangeFindRoleChat() {
    ChangeState<Dean_FindStaffScolded_ExitState>();
}

void Dean_FindStaffScolded_MovingState::ChangeChating() {
    ChangeState<Dean_FindStaffScolded_ChatingState>();
}

// ---- the quarrel -------------------------------------------------------------------------------

Dean_FindStaffScolded_ChatingState::Dean_FindStaffScolded_ChatingState(DeanAI& ai, Predicate isChatState)
    : Role_ChatSubState(ai, std::move(isChatState)), deanAi(&ai) {}

void Dean_FindStaffScolded_ChatingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    if (!IsChatState()) {
        ChatFinish();
        return;
    }
    RoleBase* self = Self();
    RoleBase* partner = Partner();
    // The link may have changed while he walked. Unless it still holds on both sides, he goes to
    // the end without turning, showing anger or starting the timer.
    if (!IsMutual() || !self || !partner) {
        ChangeState<Dean_FindStaffScolded_ExitState>();
        return;
    }
    RoleStateTool::FaceTo(*self, partner->transform().position());
    deanAi->SetRoleAnimatorState(RoleAnimatorState::Ani_ChaoJia, {});
    self->ShowEffectAngry();
    iDisposableChat.Dispose();
    iDisposableChat = tool.After(ChatMgr::GetInstance().GetChatTime(self, partner), [this] { ChatFinish(); });
}

void Dean_FindStaffScolded_ChatingState::ChatFinish() {
    // A quarrel that runs its full time reports twice: here with false, then with true from Exit,
    // which the state change sets off. This report has to come first, since Exit clears the
    // partner.
    ChatMgr::GetInstance().ChatFinish(Self(), Partner(), false);
    ChangeState<Dean_FindStaffScolded_ExitState>();
    iDisposableChat.Dispose();
}

void Dean_FindStaffScolded_ChatingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    iDisposableChat.Dispose();
    RoleBase* self = Self();
    ChatMgr::GetInstance().ChatFinish(self, Partner(), true);
    if (RoleData* data = DeanChatData(self)) data->ChatRole(nullptr);
    // Done in Exit so that the anger goes however the quarrel ends, by time or by interruption.
    if (self) self->HideEffectAngry();
}

// ---- the end -----------------------------------------------------------------------------------

Dean_FindStaffScolded_ExitState::Dean_FindStaffScolded_ExitState(DeanAI& ai, std::function<void()> callBack)
    : tool(*this, ai), deanAi(&ai), callBack(std::move(callBack)) {}

void Dean_FindStaffScolded_ExitState::Enter() {
    StateBase::Enter();
    if (RoleData* data = DeanChatData(tool.Role())) data->ChatRole(nullptr);
    // Comes last because it can take the dean out of the outer state; the partner link is already
    // cleared by then.
    if (callBack) callBack();
}
