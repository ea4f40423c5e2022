#pragma once
// The dean quarrels with a member of staff idling for a chat: he takes the first one waiting,
// walks up to it and quarrels for the pair's chat length. A nested machine runs the walk, the
// quarrel and the end; either side may end it.

#include <cstdint>
#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/Role_ChatState.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class DeanAI;

class Dean_FindStaffScolded_State : public StateBase {
  public:
    explicit Dean_FindStaffScolded_State(DeanAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void ExitChatState();

    // This state is the current state of the dean's machine.
    bool IsChatState() const { return tool.IsCurrent(); }
    void ChatFinish();
    void ChatRoleQuit(int32_t key, const RoleStateTool::Args& param);
    FSMState& RootChatState() const { return *rootChatState; }

  protected:
    RoleStateTool tool;
    DeanAI* deanAi;
    std::unique_ptr<FSMState> rootChatState;
};

class Dean_FindStaffScolded_MovingState : public Role_MovingChatState {
  public:
    Dean_FindStaffScolded_MovingState(DeanAI& ai, Predicate isChatState);
    void ChangeFindRoleChat() override;
    void ChangeChating() override;

  protected:
    DeanAI* deanAi;
};

// The quarrel itself; the base gives the partner and the outer state's check.
class Dean_FindStaffScolded_ChatingState : public Role_ChatSubState {
  public:
    Dean_FindStaffScolded_ChatingState(DeanAI& ai, Predicate isChatState);
    void Enter() override;
    void Exit() override;
    void ChatFinish();

  protected:
    DeanAI* deanAi;
    engine::Subscription iDisposableChat;
};

class Dean_FindStaffScolded_ExitState : public StateBase {
  public:
    Dean_FindStaffScolded_ExitState(DeanAI& ai, std::function<void()> callBack);
    void Enter() override;

  protected:
    RoleStateTool tool;
    DeanAI* deanAi;
    std::function<void()> callBack;
};
