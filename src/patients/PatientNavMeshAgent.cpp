#include "patients/PatientNavMeshAgent.h"

void PatientNavMeshAgent::SetPatientInfo(float /*speed*/) {}

void PatientNavMeshAgent::SetGuideRole() {}

void PatientNavMeshAgent::SetRecoveryWlakNavMeshAgent(float /*speed*/) {}

void PatientNavMeshAgent::SetCarInfo() {}

void PatientNavMeshAgent::SetCarNavMeshAgent() {}

void PatientNavMeshAgent::SetSkinnedMeshRenderer(bool /*isShow*/) {}
