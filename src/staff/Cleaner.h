#pragma once
// The handyman: repairs broken treatment devices with a wrench and catches ghosts with a vacuum.
// He holds no post; a breakdown anywhere pulls him back to think unless he is already repairing.

#include "characters/RoleAnimatorState.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "staff/Nurse.h"

class CleanerAI;
class CleanerData;
class CleanerNavMeshAgent;

class Cleaner : public Nurse {
  public:
    void RegisterComponent() override;
    // A recycled handyman also gives up his places on the broken devices' repair lists: three
    // gone ones would otherwise keep a device from ever being repaired.
    void Recycle() override;

    // Showing one prop hides the other: he holds at most one.
    void ShowTool(bool show);
    void ShowVacuum(bool show);
    void ShowVacuumEffect(bool show);
    engine::GameObject* ToolObj();
    engine::GameObject* VacuumObj();

    ::CleanerData* CleanerData() const;
    ::CleanerNavMeshAgent* CleanerNavMeshAgent() const;
    CleanerAI* CleanerAi() const;

    // He holds the vacuum and is chasing a ghost: a contact of his may catch it.
    virtual bool IsCanCatchGhost() const;
    virtual bool IsCatchingGhost() const;

  protected:
    void OnDepartmentDeviceErrorState(int32_t key, const QEventSystem::Args& args);
    void OnClickRepairBtn(int32_t key, const QEventSystem::Args& args);
    void UnregisterHandlers();
    void LeaveRepairLists();
    RoleAnimatorState Animation() const;

    ObjRef toolObj;
    ObjRef vacuumObj;
    ObjRef vacuumEffectObj;
    ObjRef vacuumObj2;
    engine::Ref<CleanerAI> cleanerAi;
    engine::Ref<::CleanerData> cleanerData;
    engine::Ref<::CleanerNavMeshAgent> cleanerNavMeshAgent;
};
