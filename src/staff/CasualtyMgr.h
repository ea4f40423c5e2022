#pragma once
// The emergency room's bookkeeper of beds: the free beds, and for every occupied bed its
// patient, its nurse and how far the treatment has come. It moves nobody; the stretcher, the
// emergency nurse and the lying patient call it at fixed steps.

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Ref.h"
#include "staff/CasualtyCureType.h"

class Nurse;
class Patient;
class RoleEventBehaviour;

class CasualtyMgr : public Strake::Common::Singleton<CasualtyMgr> {
  public:
    // Stages only move forward, in this order.
    enum class CasualtyCureState : int32_t {
        WaitCasualty = 0,
        WaitNurse = 1,
        WaitCure = 2,
        CureIng = 3,
        CureFinsh = 4,
        End = 5,
    };
    struct CasualtyCureInfo {
        engine::Ref<::Nurse> Nurse;
        engine::Ref<::Patient> Patient;
        engine::Ref<RoleEventBehaviour> CasualtyCure;
        CasualtyMgr::CasualtyCureState CasualtyCureState = CasualtyCureState::End;
    };

    void Init() override {}

    // Only emergency-bed points are kept; anything else is logged and ignored.
    void AddRoleEventBehaviour(RoleEventBehaviour& point);
    // The scene's beds go with the scene; the manager outlives it.
    void Cleaner();

    // The emergency room is open and one of its free beds is usable.
    bool IsCanCasualty();
    bool IsHaveCanUseCureEventBehaviours();
    // Any bed is occupied, whatever its stage.
    bool IsHavePatient() const;
    bool IsHaveWaitNurse() const;
    // Claims the first usable free bed for the patient and calls the room's staff; none (and
    // nothing claimed) when the room is locked or no bed is usable.
    RoleEventBehaviour* GetCasualtyCureEvent(Patient* patient);
    void SetPatientWaitNurse(Patient* patient);
    // The first waiting, unbound patient gets this nurse; so two nurses never share a patient.
    void StartCure(Nurse* nurse);
    bool NurseHavePatient(const Nurse* nurse) const;
    // The nurse's bed; her treatment is under way from here on.
    RoleEventBehaviour* GerNurseCureEvent(Nurse* nurse);
    // Makes the nurse's patient shake, only while she treats it.
    void NurseCureTremble(Nurse* nurse, CasualtyCureType type);
    void NurseCureFinish(Nurse* nurse);
    // The cured patient's bed goes to the end of the free list.
    void RecycleCasualtyCureEvent(Patient* patient);

    const std::vector<engine::Ref<RoleEventBehaviour>>& FreeBeds() const { return CureEventBehaviours; }
    const std::vector<CasualtyCureInfo>& Entries() const { return UseingCureEventBehaviours; }

  private:
    CasualtyCureInfo* FindPatient(const Patient* patient);
    CasualtyCureInfo* FindNurse(const Nurse* nurse);

    std::vector<engine::Ref<RoleEventBehaviour>> CureEventBehaviours;
    // One entry per occupied bed, keyed by its bed, in insertion order.
    std::vector<CasualtyCureInfo> UseingCureEventBehaviours;
};
