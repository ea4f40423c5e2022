#pragma once
// A patient killed by the grim reaper (the death animation plays first) or in a fight (it falls
// at once): a death effect where it fell, the patient leaves and a ghost rises in its place. A
// killed patient is not a treatment result.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_OnKillState : public StateBase {
  public:
    static constexpr double DieEffectSeconds = 1;

    explicit Patient_OnKillState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    // Whether the death animation plays before the patient vanishes; set before each entry.
    Patient_OnKillState& SetIsPlayAni(bool playAni);

  protected:
    void KillFinish();

    RoleStateTool tool;
    PatientAI* patientAi;
    bool isPlayAni = true;
};
