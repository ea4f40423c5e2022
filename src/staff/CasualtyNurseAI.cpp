/*
 * Replaces the plain working state with a waiting state and a treatment state, and counts both as
 * working. CallWork and ChangeWorking therefore leave her alone while she waits or treats.
 */
#include "staff/CasualtyNurseAI.h"

#include "staff/CasualtyNurse.h"
#include "staff/CasualtyNurse_CureState.h"
#include "staff/CasualtyNurse_WorkingState.h"
#include "staff/Nurse_WorkingState.h"

void CasualtyNurseAI::Init(RoleBase* role) {
    NurseAI::Init(role);
    casualtyNurse = engine::Ref<CasualtyNurse>(dynamic_cast<CasualtyNurse*>(role));
}

void CasualtyNurseAI::StateInit() {
    NurseAI::StateInit();
    // The base must have set up its states before this removal, or the plain working state would
    // stay beside hers.
    rootState->RemoveState(StateBase::ClassName<Nurse_WorkingState>());
    rootState->AddState(std::make_unique<CasualtyNurse_WorkingState>(*this))
        .AddState(std::make_unique<CasualtyNurse_CureState>(*this));
}

void CasualtyNurseAI::CallWork() {
    if (IsWorking() || !IsCanWork()) return;
    ChangeThink();
}

bool CasualtyNurseAI::IsWorking() const {
    return IsCurrentState<CasualtyNurse_WorkingState>() || IsCurrentState<CasualtyNurse_CureState>();
}

void CasualtyNurseAI::ChangeWorking() {
    if (!IsWorking()) rootState->ChangeState<CasualtyNurse_WorkingState>();
}
