/*
 * Runs a character's chat as a small machine nested in one state of its root machine. The find
 * sub-state either has a partner and moves on to walking, or strolls until a match or the end of
 * the walk brings it back to finding; walking leads to talking, and losing the partner's agreement
 * on the way leads back to finding. The partner is kept in the character's RoleData, where all
 * sub-states read it, while ChatMgr does the matching and is told when a chat ends. An ended chat
 * enters the exit sub-state first and only then returns the character to thinking.
 */
#include "characters/Role_ChatState.h"

#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "incidents/ChatMgr.h"
#include "patients/PatientAI.h"

namespace {

RoleData* DataOf(RoleBase* role) {
    return role ? role->GetRoleData() : nullptr;
}

void Emoji(RoleBase* role, int32_t emoji) {
    RoleTitleMgr::GetInstance().AddEmojiEvent(role, emoji);
}

}  // namespace

// ---- Role_ChatState ----------------------------------------------------------------------------

Role_ChatState::Role_ChatState(RoleAI& ai)
    : tool(*this, ai),
      roleAi(&ai),
      patientAi(dynamic_cast<PatientAI*>(&ai)),
      rootChatState(std::make_unique<FSMState>()) {
    rootChatState->UniRxAddObj(&ai.gameObject());
    // Capturing this is sound because the sub-states belong to rootChatState, which this object
    // owns.
    auto isChat = [this] { return IsChatState(); };
    // The talking sub-state alone receives ChatFinish, so a chat that runs its course can end the
    // outer state as well.
    rootChatState->AddState(std::make_unique<Role_ChatingState>(ai, isChat, [this] { ChatFinish(); }));
    rootChatState->AddState(std::make_unique<Role_ChatStrollState>(ai, isChat));
    rootChatState->AddState(std::make_unique<Role_FindRoleChatState>(ai, isChat));
    rootChatState->AddState(std::make_unique<Role_MovingChatState>(ai, isChat));
    // Takes no predicate: its clean-up has to run whether or not the outer state is still current.
    rootChatState->AddState(std::make_unique<Role_ChatExitState>(ai));
}

void Role_ChatState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    EnterChat();
}

void Role_ChatState::EnterChat() {
    rootChatState->ChangeState<Role_FindRoleChatState>();
    tool.Listen(GameEvent::ChatRoleQuit, [this](const RoleStateTool::Args& args) {
        ChatRoleQuit(static_cast<int32_t>(GameEvent::ChatRoleQuit), args);
    });
}

// The arguments are the character that quit, then the one being told. If 7 is chatting with 4, the
// pair (4, 7) ends the chat of 7, while (9, 7) and (4, 8) are ignored.
void Role_ChatState::ChatRoleQuit(int32_t, const RoleStateTool::Args& param) {
    if (!IsChatState()) return;
    RoleBase* self = tool.Role();
    RoleBase* second = RoleArg(param, 1);
    if (!self || !second || second->GetID() != self->GetID()) return;
    // Only the partner's end counts: a chat of this character's last life may still end on the
    // other side after the character went back to its pool and started chatting anew.
    RoleBase* first = RoleArg(param, 0);
    RoleBase* partner = DataOf(self) ? DataOf(self)->ChatRole() : nullptr;
    if (!first || !partner || first->GetID() != partner->GetID()) return;
    ChatFinish();
}

// The nested machine is closed before the root machine moves on, so the partner is already cleared
// when thinking starts.
void Role_ChatState::ChatFinish() {
    ExitChat();
    ChangeThink();
}

// The IsChatState test keeps a late end of chat from pulling the character out of a state it has
// since entered.
void Role_ChatState::ChangeThink() {
    RoleAI* ai = tool.Ai();
    if (ai && !ai->IsThinkState() && IsChatState()) ai->ChangeThink();
}

// May be reached twice for one chat, from ChatFinish and again from Exit; the test stops the exit
// sub-state from being entered a second time.
void Role_ChatState::ExitChat() {
    if (!rootChatState->IsCurrentState<Role_ChatExitState>())
        rootChatState->ChangeState<Role_ChatExitState>();
}

void Role_ChatState::Exit() {
    tool.NewVisit();
    ExitChatState();
    StateBase::Exit();
}

void Role_ChatState::ExitChatState() {
    // Stops listening first, so a quit event raised by the clean-up below cannot start another
    // ChatFinish.
    tool.Unlisten(GameEvent::ChatRoleQuit);
    ChangeChatExit();
    RoleBase* self = tool.Role();
    ChatMgr::GetInstance().RomeChatList(self);
    RoleData* data = DataOf(self);
    ChatMgr::GetInstance().ChatFinish(self, data ? data->ChatRole() : nullptr, true);
}

void Role_ChatState::ChangeChatExit() {
    ExitChat();
}

void Role_ChatState::CallQueueIndex() {
    // Only a patient sent on has left this state; one that stays chats on.
    if (RoleStateTool::PatientQueueCall(patientAi)) ExitChat();
}

void Role_ChatState::SetDebugInfo() {
    if (fsmState) rootChatState->DebugInfo = fsmState->DebugInfo;
}

// ---- sub-states --------------------------------------------------------------------------------

RoleBase* Role_ChatSubState::Partner() const {
    RoleData* data = DataOf(Self());
    return data ? data->ChatRole() : nullptr;
}

// Asks this character's own brain whether the chat can start. A missing brain counts as no.
bool Role_ChatSubState::IsMutual() const {
    RoleAI* ai = tool.Ai();
    return ai && ai->IsCanStartChat();
}

void Role_FindRoleChatState::Enter() {
    tool.NewVisit();
    if (!IsChatState()) return;
    EnterFindRoleChat();
}

void Role_FindRoleChatState::EnterFindRoleChat() {
    StartFind();
    // Both outcomes of StartFind change the sub-state. Listening after that would add a handler
    // once Exit had already done its Unlisten.
    if (!IsCurrentState()) return;
    tool.Listen(GameEvent::FindChatRoleSucceed, [this](const RoleStateTool::Args& args) {
        FindChatRoleSucceed(static_cast<int32_t>(GameEvent::FindChatRoleSucceed), args);
    });
}

void Role_FindRoleChatState::StartFind() {
    if (FindRole())
        GoFindChatRole();
    else
        ChangeChatStroll();
}

bool Role_FindRoleChatState::FindRole() {
    RoleBase* self = Self();
    RoleData* data = DataOf(self);
    if (!data) return false;
    // A partner already agreed on is kept, which is how a match made during a stroll survives the
    // return to this sub-state. Otherwise the stored partner is overwritten by ChatMgr's answer,
    // and null there means a stroll.
    if (!IsMutual()) data->ChatRole(ChatMgr::GetInstance().GetChatRole(self, RoleType::NULL_));
    return data->ChatRole() != nullptr;
}

// The arguments are the character that was waiting, then its new partner. Events meant for other
// characters fail the id test.
void Role_FindRoleChatState::FindChatRoleSucceed(int32_t, const RoleStateTool::Args& param) {
    if (!tool.IsCurrent()) return;
    RoleBase* self = Self();
    RoleBase* waiting = RoleArg(param, 0);
    if (!self || !waiting || waiting->GetID() != self->GetID()) return;
    DataOf(self)->ChatRole(RoleArg(param, 1));
    GoFindChatRole();
}

void Role_FindRoleChatState::ChangeChatStroll() {
    ChangeState<Role_ChatStrollState>();
}

void Role_FindRoleChatState::GoFindChatRole() {
    ChangeState<Role_MovingChatState>();
}

void Role_FindRoleChatState::Exit() {
    tool.NewVisit();
    ChatMgr::GetInstance().RomeChatList(Self());
    tool.Unlisten(GameEvent::FindChatRoleSucceed);
}

void Role_ChatStrollState::Enter() {
    tool.NewVisit();
    if (!IsChatState()) return;
    EnterChatStroll();
}

void Role_ChatStrollState::EnterChatStroll() {
    // Listens before joining the list, so a match announced during AddChatList is not missed.
    tool.Listen(GameEvent::FindChatRoleSucceed, [this](const RoleStateTool::Args& args) {
        FindChatRoleSucceed(static_cast<int32_t>(GameEvent::FindChatRoleSucceed), args);
    });
    ChatMgr::GetInstance().AddChatList(Self());
    StartStroll();
}

void Role_ChatStrollState::StartStroll() {
    // Joining the list may already have led to a match and a change of sub-state, in which case no
    // walk may start.
    if (!tool.IsCurrent()) return;
    // Without a stroll point the character waits where it stands until someone finds it.
    RoleEventBehaviour* point = RoleStateTool::RandomStrollPoint(chatStrollEventBehaviour.Get());
    if (!point) return;
    chatStrollEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
    RoleAI* ai = tool.Ai();
    ai->Move(point->Pos(), point->Orientation(), tool.IfArrived([this] { MoveFinish(true); }), true, -1);
    ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

// Reaching the stroll point without a match leads to another search, so finding and strolling
// alternate until somebody is found.
void Role_ChatStrollState::MoveFinish(bool finish) {
    if (finish && tool.IsCurrent()) ChangeFindRoleChat();
}

void Role_ChatStrollState::FindChatRoleSucceed(int32_t, const RoleStateTool::Args& param) {
    if (!tool.IsCurrent()) return;
    RoleBase* self = Self();
    RoleBase* waiting = RoleArg(param, 0);
    if (!self || !waiting || waiting->GetID() != self->GetID()) return;
    DataOf(self)->ChatRole(RoleArg(param, 1));
    // Goes through the find sub-state and not straight to walking: FindRole keeps the partner just
    // stored if the chat can start, and asks ChatMgr again if not.
    ChangeFindRoleChat();
}

void Role_ChatStrollState::ChangeFindRoleChat() {
    ChangeState<Role_FindRoleChatState>();
}

void Role_ChatStrollState::Exit() {
    tool.NewVisit();
    ChatMgr::GetInstance().RomeChatList(Self());
    tool.Unlisten(GameEvent::FindChatRoleSucceed);
    chatStrollEventBehaviour = {};
}

void Role_MovingChatState::Enter() {
    tool.NewVisit();
    if (!IsChatState()) return;
    EnterMovingChat();
}

void Role_MovingChatState::EnterMovingChat() {
    // Clears timers left from before, so that one pair at most is running.
    Cancel();
    // The walk is ordered anew every 0.4 seconds because the partner may be moving too. The same
    // tick notices a partner that is gone or no longer agrees and goes back to searching.
    iDisposableFind = tool.Every(0.4, [this] {
        RoleBase* self = Self();
        RoleBase* partner = Partner();
        if (!IsMutual() || !self || !partner) {
            ChangeFindRoleChat();
            return;
        }
        RoleStateTool::WalkUpTo(*tool.Ai(), *self, *partner, tool.IfArrived([this] { MoveFinish(true); }));
    });
    // Checks closeness four times as often as the walk is renewed, so the pair can stop before the
    // exact target is reached: 1.9 is close enough, 2 is not.
    iDisposableFindFinish = tool.Every(0.1, [this] {
        if (IsMutual() && GetChatDistance() < 2) MoveFinish(true);
    });
}

float Role_MovingChatState::GetChatDistance() const {
    RoleBase* self = Self();
    RoleBase* partner = Partner();
    if (!self || !partner) return -1;
    return CSUtils::NavMeshDistance(self->transform().position(), partner->transform().position());
}

// Both the arrival callback and the distance timer can end here. Whichever is first changes the
// sub-state, and the IsCurrent test turns the other away.
void Role_MovingChatState::MoveFinish(bool finish) {
    if (!finish || !tool.IsCurrent()) return;
    Cancel();
    ChangeChating();
    // Stopped after the change of sub-state, so an arrival callback raised by the stop would fail
    // the IsCurrent test.
    if (RoleAI* ai = tool.Ai()) ai->StopMove();
}

void Role_MovingChatState::ChangeFindRoleChat() {
    ChangeState<Role_FindRoleChatState>();
}

void Role_MovingChatState::ChangeChating() {
    ChangeState<Role_ChatingState>();
}

void Role_MovingChatState::Cancel() {
    iDisposableFind.Dispose();
    iDisposableFindFinish.Dispose();
}

void Role_MovingChatState::Exit() {
    tool.NewVisit();
    Cancel();
}

// Every animation in ChatingAni has a case here. One added there without a case would be shown
// with emoji 0.
int32_t Role_ChatingState::EmojiOf(RoleAnimatorState animation) {
    switch (animation) {
        case RoleAnimatorState::Ani_Talk:
            return CSUtils::RandomArrayItem(std::vector<int32_t>(ChatEmoji.begin(), ChatEmoji.end()));
        case RoleAnimatorState::Ani_Impatient:
            return 12;
        case RoleAnimatorState::Ani_Yawn:
            return 24;
        case RoleAnimatorState::Ani_Scratched:
            return 5;
        case RoleAnimatorState::Ani_Terrify:
            return 1;
        case RoleAnimatorState::Ani_Risus:
            return 13;
        case RoleAnimatorState::Ani_Excited:
            return 7;
        case RoleAnimatorState::Ani_Doubt:
            return 21;
        default:
            return 0;
    }
}

void Role_ChatingState::Enter() {
    tool.NewVisit();
    if (!IsChatState()) return;
    EnterChating();
}

void Role_ChatingState::EnterChating() {
    ChatMgr::GetInstance().RomeChatList(Self());
    // Agreement is tested again because the partner may have withdrawn between the last check of
    // the walk and this point.
    if (IsMutual())
        StartChat();
    else
        ChangeStateFindRoleChatState();
}

bool Role_ChatingState::PartnerIsDean() const {
    RoleBase* partner = Partner();
    return partner && partner->RoleType() == RoleType::Dean;
}

// Starts two things that run side by side: a chain of animations, each leading to the next through
// ContinueChat, and one timer that ends the talk after the time ChatMgr gives for this pair.
void Role_ChatingState::StartChat() {
    RoleBase* self = Self();
    RoleBase* partner = Partner();
    RoleAI* ai = tool.Ai();
    if (!self || !partner || !ai) return;
    RoleStateTool::FaceTo(*self, partner->transform().position());
    Emoji(self, 18);
    ai->SetRoleAnimatorState(PartnerIsDean() ? RoleAnimatorState::Ani_Daoqian : RoleAnimatorState::Ani_Talk,
                             tool.IfCurrent([this] { ContinueChat(); }));
    iDisposableChat.Dispose();
    iDisposableChat = tool.After(ChatMgr::GetInstance().GetChatTime(self, partner), [this] { ChatFinish(); });
}

// Runs between animations, so a partner that has dropped out ends the talk here without waiting
// for the timer.
void Role_ChatingState::ContinueChat() {
    if (IsMutual())
        PlayChatAni();
    else
        ChatFinish();
}

void Role_ChatingState::PlayChatAni() {
    RoleAI* ai = tool.Ai();
    if (!ai) return;
    const RoleAnimatorState drawn =
        CSUtils::RandomArrayItem(std::vector<RoleAnimatorState>(ChatingAni.begin(), ChatingAni.end()));
    if (PartnerIsDean()) {
        // With the dean the same animation is played each round, so the character passes through
        // idle for a frame and every round begins with a change of state.
        ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
        tool.NextFrame([this] {
            tool.Ai()->SetRoleAnimatorState(RoleAnimatorState::Ani_Daoqian,
                                            tool.IfCurrent([this] { ContinueChat(); }));
        });
        return;
    }
    ai->SetRoleAnimatorState(drawn, tool.IfCurrent([this] { ContinueChat(); }));
    Emoji(Self(), EmojiOf(drawn));
}

// ChatMgr is told before ChatingFinish runs, because that callback leaves this sub-state and Exit
// clears the partner. An ordinary end is therefore reported here with false and again from Exit
// with true.
void Role_ChatingState::ChatFinish() {
    ChatMgr::GetInstance().ChatFinish(Self(), Partner(), false);
    if (ChatingFinish) ChatingFinish();
    iDisposableChat.Dispose();
}

void Role_ChatingState::ChangeStateFindRoleChatState() {
    ChangeState<Role_FindRoleChatState>();
}

void Role_ChatingState::Exit() {
    tool.NewVisit();
    iDisposableChat.Dispose();
    // Reported while Partner() still has a value; the next line clears it.
    ChatMgr::GetInstance().ChatFinish(Self(), Partner(), true);
    if (RoleData* data = DataOf(Self())) data->ChatRole(nullptr);
}

// Leaving the find, stroll or walking sub-state keeps the stored partner, since the next one needs
// it. When a chat breaks off in one of those, this is where the partner is cleared; after a talk
// it is already null and clearing it again changes nothing.
void Role_ChatExitState::Enter() {
    RoleBase* self = tool.Role();
    if (RoleData* data = DataOf(self)) data->ChatRole(nullptr);
    ChatMgr::GetInstance().RomeChatList(self);
}
