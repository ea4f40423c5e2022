#pragma once
// A staff member's navigation: a character controller of the staff's shape. Kinds whose walking
// speed carries a bonus derive from it.

#include "characters/RoleNavMeshAgent.h"

class NurseNavMeshAgent : public RoleNavMeshAgent {
  public:
    void Init() override {
        RoleNavMeshAgent::Init();
        SetRoleController();
    }
};
