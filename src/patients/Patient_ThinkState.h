#pragma once
// A patient deciding where to go: a prisoner strolls, a patient beyond its desk's idle line takes
// up a pastime, any other walks on to its route point.

#include <string>
#include <vector>

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_ThinkState : public StateBase {
  public:
    explicit Patient_ThinkState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    // Changes to a pastime drawn from the patient's list.
    void RandomEvent();

    const std::vector<std::string> randomPatientStates{
        "Role_CokeState",    "Role_StrollState", "Role_ChatState",     "Role_WashState", "Role_ToiletState",
        "Patient_SeatState", "Role_EatState",    "Role_DrinkingState", "Role_FightState"};
    // A frog patient only buys a drink or strolls.
    const std::vector<std::string> randomFrogStates{"Role_CokeState", "Role_StrollState"};

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
