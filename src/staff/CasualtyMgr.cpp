/*
 * Moves emergency beds between a free list and a list of occupied entries. A claim opens an entry
 * at WaitCasualty; SetPatientWaitNurse, StartCure, GerNurseCureEvent and NurseCureFinish then
 * carry it through WaitNurse, WaitCure, CureIng and CureFinsh, and RecycleCasualtyCureEvent gives
 * the bed back. The calls depend on that order: StartCure binds a nurse only to an entry in
 * WaitNurse, and the calls that take a nurse find no entry until she is bound.
 */
#include "staff/CasualtyMgr.h"

#include <algorithm>

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/base/Log.h"
#include "hospital/DepartmentMgr.h"
#include "patients/Patient.h"
#include "staff/Nurse.h"

namespace {

// An empty reference counts as unusable, so searches over the free list need no null check of
// their own.
bool CasualtyBedUsable(const engine::Ref<RoleEventBehaviour>& bed) {
    return bed && bed->IsCanUseEvent();
}

}  // namespace

void CasualtyMgr::AddRoleEventBehaviour(RoleEventBehaviour& point) {
    if (point.GetSceneEventType() != SceneEventType::CasualtyCure) {
        engine::log::Error("CasualtyMgr: not an emergency bed: {}",
                           engine::ToString(point.GetSceneEventType()));
        return;
    }
    CureEventBehaviours.emplace_back(&point);
}

void CasualtyMgr::Cleaner() {
    CureEventBehaviours.clear();
    UseingCureEventBehaviours.clear();
}

bool CasualtyMgr::IsCanCasualty() {
    return DepartmentMgr::GetInstance().IsDepartmentUnlock(DepartmentType::Casualty) &&
           IsHaveCanUseCureEventBehaviours();
}

bool CasualtyMgr::IsHaveCanUseCureEventBehaviours() {
    return std::any_of(CureEventBehaviours.begin(), CureEventBehaviours.end(), CasualtyBedUsable);
}

bool CasualtyMgr::IsHavePatient() const {
    return !UseingCureEventBehaviours.empty();
}

bool CasualtyMgr::IsHaveWaitNurse() const {
    return std::any_of(
        UseingCureEventBehaviours.begin(), UseingCureEventBehaviours.end(),
        [](const CasualtyCureInfo& info) { return info.CasualtyCureState == CasualtyCureState::WaitNurse; });
}

RoleEventBehaviour* CasualtyMgr::GetCasualtyCureEvent(Patient* patient) {
    // This also guarantees that the search below finds a bed, which is why its result is used
    // without a comparison with end().
    if (!IsCanCasualty()) return nullptr;
    const auto free = std::find_if(CureEventBehaviours.begin(), CureEventBehaviours.end(), CasualtyBedUsable);
    RoleEventBehaviour* bed = free->Get();
    CureEventBehaviours.erase(free);
    CasualtyCureInfo info;
    info.Patient = engine::Ref<::Patient>(patient);
    info.CasualtyCure = engine::Ref<RoleEventBehaviour>(bed);
    // The bed is reserved from here on, but StartCure passes over the entry until
    // SetPatientWaitNurse has been called for this patient.
    info.CasualtyCureState = CasualtyCureState::WaitCasualty;
    UseingCureEventBehaviours.push_back(std::move(info));
    RoleMgr::GetInstance().DepartmentQueueCallNurseOrDoctor(DepartmentType::Casualty, -1);
    return bed;
}

void CasualtyMgr::SetPatientWaitNurse(Patient* patient) {
    if (CasualtyCureInfo* info = FindPatient(patient)) info->CasualtyCureState = CasualtyCureState::WaitNurse;
}

void CasualtyMgr::StartCure(Nurse* nurse) {
    if (!nurse) return;
    for (CasualtyCureInfo& info : UseingCureEventBehaviours) {
        // Entries are tried in the order the beds were claimed. With the first at WaitCure under
        // another nurse and the second at WaitNurse, this nurse gets the second.
        if (info.CasualtyCureState != CasualtyCureState::WaitNurse || info.Nurse) continue;
        info.Nurse = engine::Ref<::Nurse>(nurse);
        info.CasualtyCureState = CasualtyCureState::WaitCure;
        return;
    }
}

bool CasualtyMgr::NurseHavePatient(const Nurse* nurse) const {
    return nurse && std::any_of(UseingCureEventBehaviours.begin(), UseingCureEventBehaviours.end(),
                                [nurse](const CasualtyCureInfo& info) { return info.Nurse.Get() == nurse; });
}

// More than a lookup: it moves the entry to CureIng, the stage NurseCureTremble insists on. Null
// means that the nurse has no patient or that the bed is gone.
RoleEventBehaviour* CasualtyMgr::GerNurseCureEvent(Nurse* nurse) {
    CasualtyCureInfo* info = FindNurse(nurse);
    if (!info) return nullptr;
    info->CasualtyCureState = CasualtyCureState::CureIng;
    return info->CasualtyCure.Get();
}

void CasualtyMgr::NurseCureTremble(Nurse* nurse, CasualtyCureType type) {
    if (!nurse) return;
    for (const CasualtyCureInfo& info : UseingCureEventBehaviours) {
        // An animation event that arrives after NurseCureFinish is dropped here, because the entry
        // then stands at CureFinsh.
        if (info.Nurse.Get() != nurse || info.CasualtyCureState != CasualtyCureState::CureIng) continue;
        QEventSystem::SendEvent(GameEvent::CasualtyCureICD,
                                {engine::Value(info.Patient), engine::Value(type)});
        return;
    }
}

void CasualtyMgr::NurseCureFinish(Nurse* nurse) {
    CasualtyCureInfo* info = FindNurse(nurse);
    if (!info) return;
    // The stage changes before the event goes out, so handlers already see the treatment as
    // finished. The entry keeps its nurse and bed until RecycleCasualtyCureEvent removes it.
    info->CasualtyCureState = CasualtyCureState::CureFinsh;
    // Copies: a handler may free the bed (and so drop the entry) while the event is sent.
    const engine::Ref<::Patient> patient = info->Patient;
    const engine::Ref<RoleEventBehaviour> bed = info->CasualtyCure;
    QEventSystem::SendEvent(GameEvent::CasualtyCureFinish, {engine::Value(patient), engine::Value(bed)});
}

void CasualtyMgr::RecycleCasualtyCureEvent(Patient* patient) {
    if (!patient) return;
    const auto found =
        std::find_if(UseingCureEventBehaviours.begin(), UseingCureEventBehaviours.end(),
                     [patient](const CasualtyCureInfo& info) { return info.Patient.Get() == patient; });
    // Once the entry is gone a repeated call ends here, so the bed is not put on the free list
    // twice.
    if (found == UseingCureEventBehaviours.end()) return;
    // Copied first, because erasing the entry destroys the reference it holds.
    const engine::Ref<RoleEventBehaviour> bed = found->CasualtyCure;
    UseingCureEventBehaviours.erase(found);
    if (bed) CureEventBehaviours.push_back(bed);
}

// The result points into the vector, so it holds only until an entry is added or erased.
CasualtyMgr::CasualtyCureInfo* CasualtyMgr::FindPatient(const Patient* patient) {
    if (!patient) return nullptr;
    for (CasualtyCureInfo& info : UseingCureEventBehaviours)
        if (info.Patient.Get() == patient) return &info;
    return nullptr;
}

CasualtyMgr::CasualtyCureInfo* CasualtyMgr::FindNurse(const Nurse* nurse) {
    if (!nurse) return nullptr;
    for (CasualtyCureInfo& info : UseingCureEventBehaviours)
        if (info.Nurse.Get() == nurse) return &info;
    return nullptr;
}
