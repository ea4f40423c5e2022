#pragma once
// A tap on the spy: a hammer comes down on it, it drops a coin worth an average cure and either
// flees at a run (first and second taps) or dies on the spot, where a ghost rises (third tap).
// Further taps are ignored until the flee or the death has finished.

#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Subscription.h"

class SpyAI;

class Spy_ClickRoleState : public StateBase {
  public:
    static constexpr int32_t kDeadlyClicks = 2;  // more taps than this kill

    explicit Spy_ClickRoleState(SpyAI& ai);

    void Enter() override;
    void Exit() override;
    void PlayBeatenAni();
    void OnHammerBeatingSpy() {}
    void OnHammerBeatGround();
    void PlayAniFinish();
    void ClickRunFinish();
    void ClickDieFinish();

    FSMState& RootClickRoleState() const { return *rootClickRoleState; }

  protected:
    void DropCoin();

    RoleStateTool tool;
    SpyAI* roleAi;
    std::unique_ptr<FSMState> rootClickRoleState;
};

// The flee after a tap, at six times the walking speed to a random wander point. A flee cut short
// (or one that never arrives) ends where the spy stands, so that the tap is over and the spy can
// be tapped again.
class Spy_ClickRoleRunState : public StateBase {
  public:
    // Longer than any flee across the hospital takes.
    static constexpr double kFleeBackstopSeconds = 20.0;

    Spy_ClickRoleRunState(SpyAI& ai, std::function<void()> clickRunFinish);

    void Enter() override;
    void Exit() override;
    void Start();
    void ClickRunAniFinish();

  protected:
    RoleStateTool tool;
    SpyAI* spyAi;
    std::function<void()> m_clickRunFinish;
    engine::Subscription backstop;
};

// The death after the third tap: a ghost rises where the spy fell, and its health bar goes.
class Spy_ClickRoleDieState : public StateBase {
  public:
    static constexpr double kEffectSeconds = 1.0;

    Spy_ClickRoleDieState(SpyAI& ai, std::function<void()> clickDieFinish);

    void Enter() override;
    void Exit() override;
    void ClickDieAniFinish();

  protected:
    void AfterDeathClip(const engine::Vector3& deathPos);

    RoleStateTool tool;
    SpyAI* spyAi;
    std::function<void()> m_clickDieFinish;
    engine::Ref<engine::GameObject> EffectCureFinish;
};
