#include "patients/Patient_WaitDeviceErrorState.h"

#include "patients/PatientAI.h"

Patient_WaitDeviceErrorState::Patient_WaitDeviceErrorState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_WaitDeviceErrorState::CallQueueIndex() {}
