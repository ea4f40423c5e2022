#pragma once
// Chatting: two idle characters pair up through the chat matchmaker, walk up to each other, talk
// for the pair's chat length and go back to thinking. The composite state runs a nested machine
// of five sub-states; a member of staff scolded by the dean runs the same states and apologises.

#include <array>
#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleAnimatorState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class PatientAI;
class RoleAI;
class RoleBase;
class RoleEventBehaviour;

class Role_ChatState : public StateBase {
  public:
    explicit Role_ChatState(RoleAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void EnterChat();
    virtual void ChatFinish();
    virtual void ChangeThink();
    virtual void ExitChat();
    virtual void ExitChatState();
    virtual void ChangeChatExit();

    // This state is the current state of the character's root machine.
    bool IsChatState() const { return tool.IsCurrent(); }
    void CallQueueIndex();
    void ChatRoleQuit(int32_t key, const RoleStateTool::Args& param);
    void SetDebugInfo();
    FSMState& RootChatState() const { return *rootChatState; }

  protected:
    RoleStateTool tool;
    engine::Ref<RoleAI> roleAi;
    PatientAI* patientAi = nullptr;  // the same brain, for a patient
    std::unique_ptr<FSMState> rootChatState;
};

// The base of the chat sub-states: each acts only while its parent is the current root state.
class Role_ChatSubState : public StateBase {
  public:
    using Predicate = std::function<bool()>;
    Role_ChatSubState(RoleAI& ai, Predicate isChatState)
        : tool(*this, ai), IsChatState(std::move(isChatState)) {}

  protected:
    RoleBase* Self() const { return tool.Role(); }
    RoleBase* Partner() const;
    bool IsMutual() const;

    RoleStateTool tool;
    Predicate IsChatState;
};

class Role_FindRoleChatState : public Role_ChatSubState {
  public:
    using Role_ChatSubState::Role_ChatSubState;
    void Enter() override;
    void Exit() override;
    virtual void EnterFindRoleChat();
    virtual void StartFind();
    virtual void ChangeChatStroll();
    virtual void GoFindChatRole();
    bool FindRole();
    void FindChatRoleSucceed(int32_t key, const RoleStateTool::Args& param);
};

class Role_ChatStrollState : public Role_ChatSubState {
  public:
    using Role_ChatSubState::Role_ChatSubState;
    void Enter() override;
    void Exit() override;
    virtual void EnterChatStroll();
    virtual void ChangeFindRoleChat();
    void StartStroll();
    void MoveFinish(bool finish);
    void FindChatRoleSucceed(int32_t key, const RoleStateTool::Args& param);

  protected:
    engine::Ref<RoleEventBehaviour> chatStrollEventBehaviour;
};

class Role_MovingChatState : public Role_ChatSubState {
  public:
    using Role_ChatSubState::Role_ChatSubState;
    void Enter() override;
    void Exit() override;
    virtual void EnterMovingChat();
    virtual void ChangeFindRoleChat();
    virtual void ChangeChating();
    void MoveFinish(bool finish);
    // Ground-plane distance to the partner; -1 without one.
    float GetChatDistance() const;

  protected:
    void Cancel();

    engine::Subscription iDisposableFind;
    engine::Subscription iDisposableFindFinish;
};

class Role_ChatingState : public Role_ChatSubState {
  public:
    static constexpr std::array<RoleAnimatorState, 8> ChatingAni = {
        RoleAnimatorState::Ani_Doubt,   RoleAnimatorState::Ani_Scratched, RoleAnimatorState::Ani_Yawn,
        RoleAnimatorState::Ani_Talk,    RoleAnimatorState::Ani_Terrify,   RoleAnimatorState::Ani_Risus,
        RoleAnimatorState::Ani_Excited, RoleAnimatorState::Ani_Impatient};
    static constexpr std::array<int32_t, 7> ChatEmoji = {6, 8, 9, 10, 19, 20, 22};
    // The emoji shown with a drawn chat animation; for Ani_Talk one of ChatEmoji.
    static int32_t EmojiOf(RoleAnimatorState animation);

    Role_ChatingState(RoleAI& ai, Predicate isChatState, std::function<void()> chatingFinish)
        : Role_ChatSubState(ai, std::move(isChatState)), ChatingFinish(std::move(chatingFinish)) {}
    void Enter() override;
    void Exit() override;
    virtual void EnterChating();
    virtual void ChangeStateFindRoleChatState();
    void StartChat();
    void ContinueChat();
    void PlayChatAni();
    void ChatFinish();

  protected:
    bool PartnerIsDean() const;

    std::function<void()> ChatingFinish;
    engine::Subscription iDisposableChat;
};

class Role_ChatExitState : public StateBase {
  public:
    explicit Role_ChatExitState(RoleAI& ai) : tool(*this, ai) {}
    void Enter() override;

  protected:
    RoleStateTool tool;
};
