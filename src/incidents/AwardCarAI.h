#pragma once
// The award car's brain and its states beside the shared driving one: waiting on its parking place
// to be claimed, backing out of it, and going back to the pool at the removal point. A car is
// claimed once: the second tap of the same car in the second before it backs out pays nothing.

#include <cstdint>

#include "characters/RoleAI.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"
#include "engine/time/Tween.h"

class AwardCar;
class CarWheelCtrl;
class StateDebug;

class AwardCarAI : public RoleAI {
  public:
    static constexpr double kEffectDelay = 0.3;
    static constexpr double kLeaveDelay = 1;
    static constexpr double kEffectSeconds = 1;

    void Init(RoleBase* role) override;
    void StartAI() override;
    void ClickRole() override;
    void StartPatientAI();
    ::AwardCar* AwardCar() const;
    // The claim: the button goes, the gold is paid, the prompt shows, and a second later it leaves.
    void ClickCar();
    void PlayEffect(int64_t tick);
    // Car_money average cure payments, in single precision and truncated.
    static int32_t ClaimGold(int32_t averagePay);
    bool IsClaimed() const { return claimed; }

  private:
    void StateInit();

    engine::Ref<::AwardCar> _awardCar;
    engine::Ref<CarWheelCtrl> carWheelCtrl;
    engine::Ref<StateDebug> AIStateDebug;
    engine::SubscriptionGroup timers;
    bool claimed = false;
};

class Car_WaitClickState : public StateBase {
  public:
    explicit Car_WaitClickState(AwardCarAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    AwardCarAI* _awardCarAi;
};

class Car_ExitParkingState : public StateBase {
  public:
    static constexpr float kBackDistance = 3.5f;
    static constexpr float kBackSeconds = 1.5f;

    explicit Car_ExitParkingState(AwardCarAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    void BackedOut();

    RoleStateTool tool;
    AwardCarAI* _awardCarAi;
    engine::Tween backOut;
};

class Car_RecycleState : public StateBase {
  public:
    explicit Car_RecycleState(AwardCarAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    AwardCarAI* _awardCarAi;
};
