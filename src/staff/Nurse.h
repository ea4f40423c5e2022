#pragma once
// The base of every member of staff who holds a post (nurses of every kind, doctors, handymen,
// sweepers, cooks, waiters, the dean): its row, department and post, driven by a NurseAI brain
// with a NurseData and a NurseNavMeshAgent.

#include <cstdint>

#include "characters/RoleBase.h"
#include "engine/base/Ref.h"
#include "hospital/DepartmentType.h"

class NurseAI;
class NurseData;
class NurseNavMeshAgent;

class Nurse : public RoleBase {
  public:
    using RoleBase::Init;
    void RegisterComponent() override;
    // The post number within the department: the staff row's type.
    int32_t Type() const override { return staffType; }
    // The kind comes from the staff row's roletype, the post from its type.
    virtual void Init(int32_t roleID, int32_t configID, DepartmentType departmentType);
    // A queue of the department changed; only the addressed post reacts (any for -1).
    virtual void CallWork(int32_t index);

    // At the post (or on a duty from it) and serving.
    bool IsWorking() const;
    // Sends the member of staff to rest a second later, tired out, when the lounge has room.
    void ForceToReset();

    ::NurseData* NurseData() const;
    ::NurseNavMeshAgent* NurseNavMeshAgent() const;
    NurseAI* NurseAi() const;
    // The plate a cook or waiter carries; made on first use.
    engine::GameObject* FoodObj();
    void ShowFood(bool show);

  protected:
    int32_t staffType = 0;
    engine::Ref<::NurseData> nurseData;
    engine::Ref<NurseAI> nurseAi;
    engine::Ref<::NurseNavMeshAgent> nurseNavMeshAgent;
    ObjRef foodObj;
};
