#pragma once
// The emergency room's treatment spots. Emergencies come with the staff; until then the points
// handed over are not kept.

#include "core/Singleton.h"

class Patient;
class RoleEventBehaviour;

class CasualtyMgr : public Strake::Common::Singleton<CasualtyMgr> {
  public:
    void Init() override {}

    void AddRoleEventBehaviour(RoleEventBehaviour&) {}

    // neutral until built
    // The emergency room is open and one of its beds is free and usable.
    bool IsCanCasualty() const { return false; }
    // The patient's emergency bed waits for a nurse.
    void SetPatientWaitNurse(Patient*) {}
    // The cured patient's emergency bed is free again.
    void RecycleCasualtyCureEvent(Patient*) {}
    // A patient on an emergency bed waits for a nurse.
    bool IsHavePatient() const { return false; }
    // Claims a free, usable emergency bed for the patient; none when there is none.
    RoleEventBehaviour* GetCasualtyCureEvent(Patient*) { return nullptr; }
};
