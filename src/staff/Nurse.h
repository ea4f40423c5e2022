#pragma once
// The base of every staff member who holds a post in a department (nurses of every kind,
// doctors, handymen, sweepers, cooks, waiters, the dean): its row, department and post. The work
// contract comes with the staff; until then a staff member ignores queue calls and its brain idles.

#include <cstdint>

#include "characters/RoleBase.h"
#include "hospital/DepartmentType.h"

class Nurse : public RoleBase {
  public:
    using RoleBase::Init;
    // The kind comes from the staff row's roletype, the post from its type.
    virtual void Init(int32_t roleID, int32_t configID, DepartmentType departmentType);
    // The post within the department.
    int32_t Type() const override { return staffType; }
    // A queue of the department changed; each kind decides whether it concerns it.
    virtual void CallWork(int32_t /*index*/) {}

  protected:
    int32_t staffType = 0;

  public:
    // neutral until built
    // Sends the staff member to rest a moment later, tired out, when resting is possible.
    void ForceToReset() {}
    // At its post and serving. Until the work contract comes, a hired member of staff stands at
    // its post and serves.
    bool IsWorking() const { return true; }
};
