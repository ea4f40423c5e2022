#pragma once
// A pharmacy nurse fetches medicine for the customer at her counter: walks to a shelf, searches
// it, walks back and hands the medicine over (GameEvent::GiveMedicine with her post number).

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class NurseAI;

class Nurse_FindMedicineState : public StateBase {
  public:
    explicit Nurse_FindMedicineState(NurseAI& ai);

    void Enter() override;
    void Exit() override;

    // Seconds a search lasts: 8 with the pharmacy's two bonuses, never below 1.
    static float SearchTime();
    bool IsFindFinish() const { return isFindFinish; }

  protected:
    void OnShelf();
    void Search();
    void FindFinish();
    void GiveMedicine();

    RoleStateTool tool;
    NurseAI* nurseAi;
    bool isFindFinish = false;
    bool searching = false;
    engine::Subscription searchTimer;
    engine::Subscription searchFrame;
};
