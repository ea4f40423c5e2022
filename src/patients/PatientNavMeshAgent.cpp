/*
 * Switches one navigation agent between walking, guided, recovery and car settings by overwriting
 * its speed, acceleration and shape. A setter writes just the values it names, so what an earlier
 * mode set stays until another call replaces it. The mesh list filled in Init is what the walking
 * and car modes show or hide.
 */
#include "patients/PatientNavMeshAgent.h"

#include "characters/NavMeshMgr.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"

void PatientNavMeshAgent::Init() {
    RoleNavMeshAgent::Init();
    // Emptied first so that a repeated Init does not list a mesh twice.
    skinnedMeshRenderers.clear();
    for (engine::SkinnedMeshRenderer* mesh :
         gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        skinnedMeshRenderers.emplace_back(mesh);
}

void PatientNavMeshAgent::DefaultSpeedMaking() {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->speed(defaultSpeed);
        agent->acceleration(20);
    }
}

void PatientNavMeshAgent::SetPatientInfo(float speed) {
    SetRoleNavMeshAgent();
    SetRoleController();
    SetSkinnedMeshRenderer(true);
    SetSpeed(speed);
    // Remembered for DefaultSpeedMaking; the guide and recovery speeds leave this field alone, so
    // the walking speed can be restored after them.
    defaultSpeed = speed;
}

void PatientNavMeshAgent::SetGuideRole() {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->speed(4);
        agent->acceleration(40);
    }
}

void PatientNavMeshAgent::SetRecoveryWlakNavMeshAgent(float speed) {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->speed(speed);
        // Acceleration grows with speed, so full speed takes about 1/15 s at any positive speed: 2
        // gives 30.
        agent->acceleration(15 * speed);
    }
}

void PatientNavMeshAgent::SetCarInfo() {
    SetCarNavMeshAgent();
    if (engine::CharacterController* capsule = characterController.Get()) {
        capsule->slopeLimit = 45;
        capsule->stepOffset = 0.1f;
        capsule->skinWidth = 0.08f;
        capsule->minMoveDistance = 0.001f;
        capsule->center(engine::Vector3(0, 0.3f, 0));
        capsule->radius(1.5f);
        capsule->height(1);
    }
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->autoBraking(true);
    SetSkinnedMeshRenderer(false);
}

void PatientNavMeshAgent::SetCarNavMeshAgent() {
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (!agent) return;
    agent->agentTypeID(NavMeshMgr::GetInstance().GetNavMeshType(NavMeshName::role));
    // A car drives only on the areas left for cars.
    int32_t mask = engine::NavMesh::AllAreas;
    for (const char* area : {"Not Walkable", "Walkable", "parking"}) {
        const int32_t id = engine::NavMesh::Current().GetAreaFromName(area);
        // An id of 3 clears bit 3, value 8. A name the mesh does not know gives a negative id,
        // which must not be used as a shift.
        if (id >= 0) mask &= ~(1 << id);
    }
    agent->areaMask(mask);
    agent->speed(8);
    agent->acceleration(40);
    agent->angularSpeed(800);
    agent->radius(1);
    agent->height(0.5f);
    agent->obstacleAvoidanceType(engine::ObstacleAvoidanceType::NoObstacleAvoidance);
    agent->SetEnabled(true);
}

void PatientNavMeshAgent::SetSkinnedMeshRenderer(bool isShow) {
    for (const engine::Ref<engine::SkinnedMeshRenderer>& mesh : skinnedMeshRenderers)
        if (engine::SkinnedMeshRenderer* live = mesh.Get()) live->SetEnabled(isShow);
}
