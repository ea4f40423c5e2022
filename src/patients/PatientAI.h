#pragma once
// A patient's brain. Its own states (arrival, talk, cure, exit) come with the patients; until
// then it answers the shared behaviour states neutrally.

#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "hospital/DepartmentType.h"

class PatientAI : public RoleAI {
  public:
    // A patient may fight while it has an opponent.
    bool IsCanFight() const override {
        const RoleBase* role = GetRole();
        return role && role->GetRoleData() && role->GetRoleData()->FightRole();
    }

    // neutral until built
    // Sends the patient into its recovery-room, ward or pharmacy stay; true for those three.
    virtual bool IsChangeIdleDepartmentType(DepartmentType /*departmentType*/) { return false; }
    virtual void OnKill(bool /*isPlayAni*/) {}
};
