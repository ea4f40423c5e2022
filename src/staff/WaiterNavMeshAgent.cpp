#include "staff/WaiterNavMeshAgent.h"

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "hospital/DepartmentType.h"
#include "hospital/PowerUpMgr.h"
#include "hospital/PowerUpType.h"
#include "staff/Waiter.h"

void WaiterNavMeshAgent::Init() {
    NurseNavMeshAgent::Init();
    DefaultSpeedMaking();
    QEventSystem::RegisterEvent(GameEvent::UpdateDepartmentPowerUp, this,
                                &WaiterNavMeshAgent::OnUpdateDepartmentPowerUp);
}

void WaiterNavMeshAgent::DefaultSpeedMaking() {
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (!agent) return;
    const float bonus = PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::Dining,
                                                                       PowerUpType::AddWaiterMoveSpeed);
    agent->speed(Waiter::MoveSpeed(bonus));
    agent->acceleration(Waiter::MoveAcceleration(bonus));
}

void WaiterNavMeshAgent::SetRoleNavMeshAgent() {
    NurseNavMeshAgent::SetRoleNavMeshAgent();
    DefaultSpeedMaking();
}

void WaiterNavMeshAgent::OnUpdateDepartmentPowerUp(int32_t, const std::vector<engine::Value>& args) {
    if (args.size() < 3 || !args[0].IsEnum() || !args[1].IsEnum()) return;
    if (args[0].AsEnum<DepartmentType>() != DepartmentType::Dining) return;
    if (args[1].AsEnum<PowerUpType>() != PowerUpType::AddWaiterMoveSpeed) return;
    DefaultSpeedMaking();
}
