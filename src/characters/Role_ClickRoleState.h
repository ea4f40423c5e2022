#pragma once
// The reaction to the player's tap on a character: a short random clip with an emoji, then back
// to thinking at the clip's end or after 3 s, whichever comes first.

#include <array>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class RoleAI;

class Role_ClickRoleState : public StateBase {
  public:
    static constexpr double MaxSeconds = 3;
    static constexpr std::array<RoleAnimatorState, 3> roleAnimators = {
        RoleAnimatorState::Ani_Terrify, RoleAnimatorState::Ani_Scratched, RoleAnimatorState::Ani_Doubt};
    // The emoji shown with a tap clip; 0 for a clip without one.
    static int32_t EmojiOf(RoleAnimatorState roleAnimator);

    explicit Role_ClickRoleState(RoleAI& ai) : tool(*this, ai), roleAi(&ai) {}

    void Enter() override;
    void Exit() override;
    virtual void PlayAni(RoleAnimatorState roleAnimator);
    virtual void ChangeThink();

  protected:
    RoleStateTool tool;
    engine::Ref<RoleAI> roleAi;
    engine::Subscription iDisposable;
};
