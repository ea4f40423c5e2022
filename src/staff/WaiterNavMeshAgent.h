#pragma once
// A waiter's navigation: its pace follows the restaurant's waiter speed bonus, also when the
// bonus changes while it walks.

#include <vector>

#include "engine/base/Value.h"
#include "staff/NurseNavMeshAgent.h"

class WaiterNavMeshAgent : public NurseNavMeshAgent {
  public:
    void Init() override;
    void DefaultSpeedMaking() override;
    void SetRoleNavMeshAgent() override;

  private:
    void OnUpdateDepartmentPowerUp(int32_t key, const std::vector<engine::Value>& args);
};
