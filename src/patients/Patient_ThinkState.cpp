/*
 * Enter makes a single decision and hands the patient to another state or to a walk, so a patient
 * normally just passes through here. Prisoners are sorted out before the queue is looked at.
 */
#include "patients/Patient_ThinkState.h"

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/Role_StrollState.h"
#include "core/CSUtils.h"
#include "incidents/FightMgr.h"
#include "patients/PatientAI.h"

Patient_ThinkState::Patient_ThinkState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_ThinkState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleBase* role = tool.Role();
    RoleData* data = role ? role->GetRoleData() : nullptr;
    if (!data) return;
    if (FightMgr::GetInstance().IsPrisoner(role)) {
        ChangeState<Role_StrollState>();
        return;
    }
    RoleEventBehaviour* current = data->GetCurrent();
    if (patientAi->GreaterMaxIdleQueue(current))
        RandomEvent();
    else
        patientAi->ChangeMoving(current);
}

void Patient_ThinkState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Patient_ThinkState::RandomEvent() {
    RoleBase* role = tool.Role();
    const RoleData* data = role ? role->GetRoleData() : nullptr;
    const bool frog = data && data->BelongDepartmentType() == DepartmentType::Frog;
    // States are chosen by name here, not by type, so the compiler does not catch a misspelt list
    // entry. Without role data the ordinary list is used.
    ChangeState(CSUtils::RandomArrayItem(frog ? randomFrogStates : randomPatientStates));
}
