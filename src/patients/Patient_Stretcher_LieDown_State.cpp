#include "patients/Patient_Stretcher_LieDown_State.h"

#include "patients/PatientAI.h"

Patient_Stretcher_LieDown_State::Patient_Stretcher_LieDown_State(PatientAI& ai)
    : tool(*this, ai), patientAi(&ai) {}
