#pragma once
// A character frightened by a ghost: it flinches, runs a few steps away from the ghost (for at
// most 5 s), holds its head and goes back to thinking.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class RoleAI;
class RoleBase;

class Role_ScareState : public StateBase {
  public:
    // Tries per flight for a reachable spot, and the longest flight.
    static constexpr int32_t RunTries = 3;
    static constexpr double MaxRunSeconds = 5;

    explicit Role_ScareState(RoleAI& ai) : tool(*this, ai), roleai(&ai) {}

    Role_ScareState& SetGhost(RoleBase* g);
    RoleBase* Ghost() const { return ghost.Get(); }
    bool IsMove() const { return isMove; }

    void Enter() override;
    void Exit() override;
    void TryRun();
    void PlayAni();
    void MoveFinish(bool finish);
    void Finish();

  protected:
    RoleStateTool tool;
    engine::Ref<RoleAI> roleai;
    engine::Ref<RoleBase> ghost;
    bool isMove = false;
    engine::Subscription runTimer;
};
