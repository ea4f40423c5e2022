#include "patients/PatientNavMeshAgent.h"

void PatientNavMeshAgent::SetPatientInfo(float /*speed*/) {}

void PatientNavMeshAgent::SetGuideRole() {}

void PatientNavMeshAgent::SetRecoveryWlakNavMeshAgent(float speed) {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->speed(speed);
        agent->acceleration(speed * 15);
    }
}

void PatientNavMeshAgent::SetCarInfo() {}

void PatientNavMeshAgent::SetCarNavMeshAgent() {}

void PatientNavMeshAgent::SetSkinnedMeshRenderer(bool /*isShow*/) {}
