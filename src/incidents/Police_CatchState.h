#pragma once
// The officer on foot runs after the first prisoner, re-aiming every 0.5 s at where the prisoner
// stands, and arrests him once nearer than 1.5 on the ground; then he walks back to his car. A
// prisoner who is gone, or out of reach for a minute, sends him back without an arrest.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"
#include "incidents/FightCtrl.h"

class PoliceAI;

class Police_CatchState : public StateBase {
  public:
    static constexpr double ChasePeriod = 0.5;
    static constexpr double CheckPeriod = 0.1;
    static constexpr float CatchDistance = 1.5f;
    static constexpr float ChaseArriveDistance = 1;
    static constexpr double PlaceBehindDelay = 1;
    static constexpr float BehindDistance = 0.7f;
    static constexpr double ChaseTimeout = 60;

    explicit Police_CatchState(PoliceAI& ai);

    void Enter() override;
    void Exit() override;
    RoleBase* Prisoner() const { return prisoner.Get(); }

  protected:
    void Chase();
    void Check();
    void Catch();
    void Cancel();
    // Back to the car without an arrest.
    void GoBack();

    RoleStateTool tool;
    PoliceAI* policeAi;
    LiveRole prisoner;
    engine::Subscription iDisposableChase;
    engine::Subscription iDisposableFindFinish;
    engine::Subscription chaseTimeout;
};
