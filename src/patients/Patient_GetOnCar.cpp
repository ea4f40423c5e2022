#include "patients/Patient_GetOnCar.h"

#include "patients/PatientAI.h"

Patient_GetOnCar::Patient_GetOnCar(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}
