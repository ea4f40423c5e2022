#pragma once
// One visit of the dean to a point of a kind (sofa, water, find point): he walks there first when
// away, does his piece there and thinks again. No usable point: he thinks again at once.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"
#include "hospital/SceneEventType.h"

class DeanAI;

class Dean_VisitState : public StateBase {
  public:
    Dean_VisitState(DeanAI& ai, SceneEventType kind);

    void Enter() override;
    void Exit() override;

  protected:
    // He stands at the point.
    virtual void AtPoint() = 0;
    void ChangeThink();

    RoleStateTool tool;
    DeanAI* deanAi;
    SceneEventType kind;
};

// Sits on his sofa for 10 s.
class Dean_Sofa_State : public Dean_VisitState {
  public:
    static constexpr double SitSeconds = 10;
    explicit Dean_Sofa_State(DeanAI& ai) : Dean_VisitState(ai, SceneEventType::DeanSofa) {}
    void Exit() override;

  protected:
    void AtPoint() override;
    engine::Subscription iDisposable;
};

// Drinks one clip's worth of water.
class Dean_Drinking_State : public Dean_VisitState {
  public:
    explicit Dean_Drinking_State(DeanAI& ai) : Dean_VisitState(ai, SceneEventType::DeanDrinking) {}

  protected:
    void AtPoint() override;
};

// Takes something at the find point, one clip long.
class Dean_Find_State : public Dean_VisitState {
  public:
    explicit Dean_Find_State(DeanAI& ai) : Dean_VisitState(ai, SceneEventType::DeanFind) {}

  protected:
    void AtPoint() override;
};
