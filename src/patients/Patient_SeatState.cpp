#include "patients/Patient_SeatState.h"

#include "patients/PatientAI.h"

Patient_SeatState::Patient_SeatState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_SeatState::CallQueueIndex() {}
