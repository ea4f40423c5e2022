/*
 * Works out the handyman's speed and acceleration from the tool room's bonus and switches between
 * the default pair and a raised one. The flag isCatchGhostSpeed records which pair is meant to be
 * in force. Chases raise the speed until it is set back, while a repair tap raises it for a timed
 * burst; a bonus change recomputes the pair without changing which one applies.
 */
#include "staff/CleanerNavMeshAgent.h"

#include <algorithm>

#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Scheduler.h"
#include "hospital/PowerUpMgr.h"
#include "staff/CleanerData.h"

CleanerNavMeshAgent::Speeds CleanerNavMeshAgent::DefaultSpeeds(float p) {
    // A bonus of 50 gives 3 and 30. Both caps are reached at 150, where the sums are 5 and 50; at
    // 200 they would be 6 and 60 and are cut back.
    return {std::min(2.0f + 2.0f * p / 100.0f, 5.0f), std::min(20.0f + 20.0f * p / 100.0f, 50.0f)};
}

void CleanerNavMeshAgent::Init() {
    NurseNavMeshAgent::Init();
    DefaultSpeedMaking();
    QEventSystem::RegisterEvent(GameEvent::UpdateDepartmentPowerUp, this,
                                &CleanerNavMeshAgent::OnUpdateDepartmentPowerUp);
}

void CleanerNavMeshAgent::Apply(Speeds speeds) {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->speed(speeds.speed);
        agent->acceleration(speeds.acceleration);
    }
}

void CleanerNavMeshAgent::DefaultSpeedMaking() {
    Apply(DefaultSpeeds(PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::ToolRoom,
                                                                       PowerUpType::AddCleanerMoveSpeed)));
    isCatchGhostSpeed = false;
}

void CleanerNavMeshAgent::SetRoleNavMeshAgent() {
    NurseNavMeshAgent::SetRoleNavMeshAgent();
    DefaultSpeedMaking();
}

void CleanerNavMeshAgent::CatchGhostSpeed() {
    const Speeds base = DefaultSpeeds(PowerUpMgr::GetInstance().GetDepartmentPowerUp(
        DepartmentType::ToolRoom, PowerUpType::AddCleanerMoveSpeed));
    // The raise is taken from the default pair, not the current speed, so repeated calls do not
    // add up. It comes after the cap: no bonus gives 2.6 and 26, a capped walk 6.5 and 65.
    Apply({base.speed * kRaise, base.acceleration * kRaise});
    isCatchGhostSpeed = true;
}

void CleanerNavMeshAgent::ClickAddMoveSpeed(std::function<void()> callback) {
    // A tap during a chase or a running burst is dropped along with its callback.
    if (isCatchGhostSpeed) return;
    CatchGhostSpeed();
    const engine::ObjectLife life(&gameObject());
    // The flag can be cleared by a speed reset while an older burst is still pending; without
    // this, that timer would cut the new burst short.
    burst.Dispose();
    burst = engine::Scheduler::Get().After(kTapBurst,
                                           [this, life, callback = std::move(callback)] {
                                               if (!life.Alive()) return;
                                               DefaultSpeedMaking();
                                               if (callback) callback();
                                           },
                                           {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

void CleanerNavMeshAgent::OnUpdateDepartmentPowerUp(int32_t, const QEventSystem::Args& args) {
    if (args.size() < 3 || CleanerEventNumber(args[0]) != static_cast<int64_t>(DepartmentType::ToolRoom) ||
        CleanerEventNumber(args[1]) != static_cast<int64_t>(PowerUpType::AddCleanerMoveSpeed))
        return;
    // DefaultSpeedMaking clears the flag, so it is saved first. A chase or burst then carries on
    // at the raised speed worked out from the new bonus.
    const bool raised = isCatchGhostSpeed;
    DefaultSpeedMaking();
    if (raised) CatchGhostSpeed();
}

void CleanerNavMeshAgent::EndPowerUpWatch() {
    burst.Dispose();
    QEventSystem::UnRegisterEvent(GameEvent::UpdateDepartmentPowerUp, this,
                                  &CleanerNavMeshAgent::OnUpdateDepartmentPowerUp);
}
