#include "patients/Patient_MovingState.h"

#include "patients/PatientAI.h"

Patient_MovingState::Patient_MovingState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

Patient_MovingState& Patient_MovingState::SetMovingEventBehaviour(RoleEventBehaviour* /*point*/) {
    return *this;
}

Patient_MovingState& Patient_MovingState::SetArriveDistance(float /*distance*/) {
    return *this;
}

Patient_MovingState& Patient_MovingState::SetMoveTarget(const engine::Vector3& /*target*/) {
    return *this;
}

Patient_MovingState& Patient_MovingState::SetMoveOrientation(const engine::Vector3& /*orientation*/) {
    return *this;
}

void Patient_MovingState::ChangeMoveTarget() {}
