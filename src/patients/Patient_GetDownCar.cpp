#include "patients/Patient_GetDownCar.h"

#include "patients/PatientAI.h"

Patient_GetDownCar::Patient_GetDownCar(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}
