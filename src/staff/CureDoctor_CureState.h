#pragma once
// A cure doctor taking part in its device's treatment. In the Frog clinic it kisses the patient
// and a heart shows above the cure point; back to its seat's work when the kiss ends.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class CureDoctorAI;

class CureDoctor_CureState : public StateBase {
  public:
    // Seconds from the kiss's start to the heart, and the heart's life.
    static constexpr double LoveDelay = 0.3;
    static constexpr double LoveLife = 1.0;

    explicit CureDoctor_CureState(CureDoctorAI& ai);

    void Enter() override;
    void Exit() override;

  private:
    void StartCure();
    void StartForeCure();

    RoleStateTool tool;
    CureDoctorAI* cureDoctorAi;
};
