#pragma once
// The persuasion trick: the spy runs from point to point until a patient it may talk to comes
// within its trigger, then talks it into going home (5 s), and the patient leaves untreated.

#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"
#include "incidents/Spy_WanderState.h"

class RoleBase;
class SpyAI;

class Spy_PersuadeState : public Spy_WanderState {
  public:
    // Retry after this long when no point could be found to run to.
    static constexpr double kNoPointRetrySeconds = 1.0;

    Spy_PersuadeState(SpyAI& ai, std::function<void()> persuadeFinish);

    void Exit() override;
    void Start() override;
    void OnTriggerEnterPersuadeRole(RoleBase* role);
    // The persuade state is the trick machine's current state.
    bool IsPersuadeState() const;
    void PersuadeChattingFinish();
    // A talk under way ends at once, as its timer would end it.
    void FinishTalk();
    void SetDebugInfo();

    FSMState& RootPersuadeState() const { return *rootPersuadeState; }

  protected:
    std::unique_ptr<FSMState> rootPersuadeState;
    std::function<void()> m_persuadeFinish;
};

class Spy_PersuadeChatingState : public StateBase {
  public:
    static constexpr double kChatSeconds = 5.0;

    Spy_PersuadeChatingState(SpyAI& ai, std::function<bool()> isPersuadeState,
                             std::function<void()> persuadegFinish);

    void Enter() override;
    void Exit() override;
    void ChatFinish();
    // The talk has started and its timer runs.
    bool IsTalking() const { return !iDisposableChat.IsDisposed(); }

  protected:
    void PlayPersuade();

    RoleStateTool tool;
    SpyAI* spyAi;
    std::function<bool()> IsPersuadeState;
    std::function<void()> PersuadegFinish;
    engine::Subscription iDisposableChat;
};

// The persuade machine's resting state.
class Spy_ExitPersuadeState : public StateBase {
  public:
    explicit Spy_ExitPersuadeState(SpyAI& ai) : spyAi(&ai) {}

  protected:
    SpyAI* spyAi;
    std::function<void()> callBack;
};
