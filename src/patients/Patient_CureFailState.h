#pragma once
// A patient giving up a stop of its route: it gives back any device it holds, loses its ring and
// walks on to the next point, showing its disappointment.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_CureFailState : public StateBase {
  public:
    static constexpr int32_t kGiveUpEmoji = 14;

    explicit Patient_CureFailState(PatientAI& ai);

    void Enter() override;
    void Exit() override;

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
