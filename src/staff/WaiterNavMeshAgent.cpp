/*
 * Sets the waiter's speed and acceleration from the dining department's bonus. The values are
 * written at Init, after each base set-up of the agent, and again when the bonus event arrives.
 */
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
    // The base goes first so that the waiter's pace is the last one written.
    NurseNavMeshAgent::SetRoleNavMeshAgent();
    DefaultSpeedMaking();
}

namespace {

// The bus carries kinds as enums or as their numbers.
bool WaiterSpeedArgIs(const engine::Value& arg, int64_t expected) {
    return (arg.IsEnum() && arg.AsEnumBox().value == expected) || (arg.IsInt() && arg.AsInt() == expected);
}

}  // namespace

void WaiterNavMeshAgent::OnUpdateDepartmentPowerUp(int32_t, const std::vector<engine::Value>& args) {
    // The first two arguments name the department and the power-up kind; shorter lists are
    // ignored.
    if (args.size() < 3) return;
    if (!WaiterSpeedArgIs(args[0], static_cast<int64_t>(DepartmentType::Dining))) return;
    if (!WaiterSpeedArgIs(args[1], static_cast<int64_t>(PowerUpType::AddWaiterMoveSpeed))) return;
    // The bonus is read afresh from PowerUpMgr, not taken from the event's arguments.
    DefaultSpeedMaking();
}
