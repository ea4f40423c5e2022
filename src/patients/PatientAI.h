#pragma once
// A patient's brain: one machine with every patient state, the first state of a new patient, and
// the answers to what queues, other characters and the player ask of a patient. It does no
// per-frame work: the patient advances when a move, clip, timer or event of its state fires.

#include <cstdint>

#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "engine/base/Ref.h"
#include "hospital/DepartmentType.h"

class Patient;
class PatientAnimator;
class PatientNavMeshAgent;
class RoleEventBehaviour;
class StateDebug;

class PatientAI : public RoleAI {
  public:
    // How near the patient must come to its treatment device.
    static constexpr float kCurePathDistance = 0.3f;

    // A patient may fight while it has an opponent.
    bool IsCanFight() const override {
        const RoleBase* role = GetRole();
        return role && role->GetRoleData() && role->GetRoleData()->FightRole();
    }

    // The role must be a patient; builds the states into the new machine.
    void Init(RoleBase* role) override;
    // Builds the patient's states into the root machine.
    virtual void StateInit();
    // The first state is chosen on the next frame, once the registry has placed the patient.
    void StartAI() override;
    void StartPatientAI();
    // A casualty on a stretcher lies down on the next frame.
    void StartStretcherPatientAI();
    void StretcherPatientAI();
    // Sends the patient into its recovery-room, ward or pharmacy stay; true for those three.
    virtual bool IsChangeIdleDepartmentType(DepartmentType departmentType);
    void CallQueueIndex(RoleEventBehaviour* roleEventBehaviour, int32_t index) override;
    void ClickRole() override;
    bool IsCanScary() const override;
    bool IsCanKilled() const override;
    bool IsCanPersuade() const override;
    bool IsPersuadeState() const override;
    void ChangePersuade(RoleBase* spy) override;
    void ChangeThink() override;
    bool IsThinkState() const override;
    virtual void OnKill(bool isPlayAni);
    void OnCaught();
    // The patient stands beyond the idle places of the point's line.
    bool GreaterMaxIdleQueue(RoleEventBehaviour* point);
    // An uncured patient skips a ward, recovery-room or pharmacy stop under its cursor.
    void TryGoIdleDepartment();
    // The patient's turn on its device: it leaves its desk's line and walks to the device.
    virtual void GotoCure();
    void SendCureEvent();

    // Walks to the point (the moving state hands over on arrival); a distance of -1 is the default.
    void ChangeMoving(RoleEventBehaviour* point, float arriveDistance = -1);
    // Walks to a raw target and comes back to the state it left on arrival.
    void ChangeMoving(const engine::Vector3& target, const engine::Vector3& orientation);

    Patient* GetPatient() const;
    PatientAnimator* GetPatientAnimator() const;
    PatientNavMeshAgent* GetPatientNavMeshAgent() const;

  protected:
    // A desk's line or a drink machine's line called the patient.
    void DeskQueueCall(RoleEventBehaviour& desk, int32_t index);
    void CokeQueueCall(RoleEventBehaviour& machine, int32_t index);
    // The clinic of the desk the patient is queued at (its own clinic without a route).
    DepartmentType CureDepartment() const;

    engine::Ref<Patient> patient;
    engine::Ref<PatientAnimator> patientAnimator;
    engine::Ref<PatientNavMeshAgent> patientNavMeshAgent;
    engine::Ref<StateDebug> AIStateDebug;
};
