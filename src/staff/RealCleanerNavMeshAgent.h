#pragma once
// A sweeper's navigation: its walking speed and acceleration grow with the tool room's bonus,
// and follow the bonus when it changes.

#include <cstdint>

#include "core/QEventSystem.h"
#include "staff/NurseNavMeshAgent.h"

class RealCleanerNavMeshAgent : public NurseNavMeshAgent {
  public:
    static constexpr float BaseSpeed = 2.0f;
    static constexpr float MaxSpeed = 5.0f;
    static constexpr float BaseAcceleration = 20.0f;
    static constexpr float MaxAcceleration = 50.0f;

    void Init() override;
    void DefaultSpeedMaking() override;
    void SetRoleNavMeshAgent() override;

    // With the tool room's walking bonus in percent.
    static float Speed(float bonus);
    static float Acceleration(float bonus);

  private:
    void OnUpdateDepartmentPowerUp(int32_t key, const QEventSystem::Args& args);
};
