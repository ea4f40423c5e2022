/*
 * Works out a sweeper's speed and acceleration from the tool room's bonus and writes them to the
 * engine's agent. Init, SetRoleNavMeshAgent and the power-up event all lead to DefaultSpeedMaking,
 * which starts from the base constants each time, so repeated calls do not add up.
 */
#include "staff/RealCleanerNavMeshAgent.h"

#include <algorithm>

#include "core/GameEvent.h"
#include "engine/nav/NavMeshAgent.h"
#include "hospital/DepartmentType.h"
#include "hospital/PowerUpMgr.h"
#include "hospital/PowerUpType.h"

namespace {

float SweeperWalkBonus() {
    return PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::ToolRoom,
                                                          PowerUpType::AddCleanerMoveSpeed);
}

// An argument may come as an enum or as a plain int; a value of another type does not match.
bool SweeperArgIs(const engine::Value& value, int64_t expected) {
    return (value.IsEnum() && value.AsEnumBox().value == expected) ||
           (value.IsInt() && value.AsInt() == expected);
}

}  // namespace

float RealCleanerNavMeshAgent::Speed(float bonus) {
    // The bonus is a percentage of the base: 50 gives 2 + 1 = 3, and from 150 upward the cap of 5
    // holds.
    return std::min(BaseSpeed + BaseSpeed * bonus / 100.0f, MaxSpeed);
}

float RealCleanerNavMeshAgent::Acceleration(float bonus) {
    // The cap is reached at the same bonus as for speed: 150 gives 20 + 30 = 50.
    return std::min(BaseAcceleration + BaseAcceleration * bonus / 100.0f, MaxAcceleration);
}

void RealCleanerNavMeshAgent::Init() {
    NurseNavMeshAgent::Init();
    DefaultSpeedMaking();
    // Init runs again in every pooled life: register once.
    QEventSystem::UnRegisterEvent(GameEvent::UpdateDepartmentPowerUp, this,
                                  &RealCleanerNavMeshAgent::OnUpdateDepartmentPowerUp);
    QEventSystem::RegisterEvent(GameEvent::UpdateDepartmentPowerUp, this,
                                &RealCleanerNavMeshAgent::OnUpdateDepartmentPowerUp);
}

void RealCleanerNavMeshAgent::DefaultSpeedMaking() {
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (!agent) return;
    const float bonus = SweeperWalkBonus();
    agent->speed(Speed(bonus));
    agent->acceleration(Acceleration(bonus));
}

void RealCleanerNavMeshAgent::SetRoleNavMeshAgent() {
    // The base goes first, so the sweeper's own values are written last and stand.
    NurseNavMeshAgent::SetRoleNavMeshAgent();
    DefaultSpeedMaking();
}

void RealCleanerNavMeshAgent::OnUpdateDepartmentPowerUp(int32_t, const QEventSystem::Args& args) {
    if (args.size() < 3) return;
    if (!SweeperArgIs(args[0], static_cast<int64_t>(DepartmentType::ToolRoom)) ||
        !SweeperArgIs(args[1], static_cast<int64_t>(PowerUpType::AddCleanerMoveSpeed)))
        return;
    // The event serves only as a signal; the new bonus is read from PowerUpMgr, not from the
    // arguments.
    DefaultSpeedMaking();
}
