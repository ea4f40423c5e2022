#pragma once
// A ghost frightening the character it brushed past: it stops, faces it and plays its scare. The
// time of the scare, taken at both ends, keeps the next one Ghost_cd seconds away.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"

class GhostAI;
class RoleBase;

class Ghost_ScaryRoleState : public StateBase {
  public:
    explicit Ghost_ScaryRoleState(GhostAI& ai);
    Ghost_ScaryRoleState& SetScaryRole(RoleBase* role);
    RoleBase* ScaryRole() const { return scaryRole.Get(); }
    void Enter() override;
    void Exit() override;

  private:
    void Finish();

    RoleStateTool tool;
    GhostAI* ghostAi;
    engine::Ref<RoleBase> scaryRole;
};
