#pragma once
// The emergency nurse's treatment, a machine of its own: think (bind to a waiting patient or
// leave), fetch a tool, treat at the bed, bring the tool back, and think again, so that she goes
// from one waiting patient to the next without passing by her post.

#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class CasualtyNurse;
class CasualtyNurseAI;
class RoleEventBehaviour;

class CasualtyNurse_CureState : public StateBase {
  public:
    explicit CasualtyNurse_CureState(CasualtyNurseAI& ai);

    void Enter() override;
    void Exit() override;
    // The nested machine has run out of patients: back to the contract's think.
    void CureFinish();

    FSMState* RootCureState() const { return rootCureState.get(); }

  private:
    CasualtyNurseAI* casualtyNurseAi;
    std::unique_ptr<FSMState> rootCureState;
};

// Puts the tool back at a tool point, then thinks again.
class CasualtyNurse_Cure_BackToolState : public StateBase {
  public:
    explicit CasualtyNurse_Cure_BackToolState(CasualtyNurseAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    void GiveBack();

    RoleStateTool tool;
    CasualtyNurseAI* nurseAi;
};

// The treatment is over; its callback runs on entry.
class CasualtyNurse_Cure_ExitState : public StateBase {
  public:
    CasualtyNurse_Cure_ExitState(CasualtyNurseAI& ai, std::function<void()> finish);
    void Enter() override;

  private:
    CasualtyNurseAI* nurseAi;
    std::function<void()> FinishCallBack;
};

// Walks to the bed's nurse marker and treats for the emergency room's cure time.
class CasualtyNurse_Cure_CureingState : public StateBase {
  public:
    explicit CasualtyNurse_Cure_CureingState(CasualtyNurseAI& ai);
    void Enter() override;
    void Exit() override;

    // Seconds a treatment lasts: the base time plus the room's (negative) bonus.
    static float CureTime();

  private:
    void OnBed();
    void CureEnd();

    RoleStateTool tool;
    CasualtyNurseAI* nurseAi;
    engine::Subscription cureTimer;
    bool ringShown = false;
};

// Runs to a tool point and takes an injector or the defibrillator.
class CasualtyNurse_Cure_GetToToolState : public StateBase {
  public:
    explicit CasualtyNurse_Cure_GetToToolState(CasualtyNurseAI& ai);
    void Enter() override;
    void Exit() override;

    // The draw r in [0, 100]: above 50 the defibrillator, else the injector.
    static bool IsICDDraw(int32_t r) { return r > 50; }

  private:
    void Take();
    void TakeTool();

    RoleStateTool tool;
    CasualtyNurseAI* nurseAi;
};

// Bound: fetch a tool or treat; unbound: bind to a waiting patient, or leave the treatment.
class CasualtyNurse_Cure_ThinkState : public StateBase {
  public:
    explicit CasualtyNurse_Cure_ThinkState(CasualtyNurseAI& ai);
    void Enter() override;

  private:
    bool ThinkCure();

    CasualtyNurseAI* nurseAi;
};
