#pragma once
// What the dean does next, drawn at random; the quarrel only when someone idles for a chat.

#include <cstdint>

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class DeanAI;

class Dean_ThinkState : public StateBase {
  public:
    explicit Dean_ThinkState(DeanAI& ai);

    void Enter() override;
    void Exit() override;
    // Acts on one roll in 1..5; false when it picks the quarrel and nobody waits for a chat.
    bool ChooseNext(int32_t roll);

  protected:
    RoleStateTool tool;
    DeanAI* roleAi;
};
