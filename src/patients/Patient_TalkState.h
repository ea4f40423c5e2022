#pragma once
// A patient arriving at a desk: it queues, talks with the desk's nurse or doctor when its turn
// has come, and walks on. The shared states send a patient called by its desk's queue here.

#include <cstdint>

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"
#include "hospital/DepartmentType.h"

class Nurse;
class Patient;
class PatientAI;

class Patient_TalkState : public StateBase {
  public:
    // Within this distance on the ground a patient stands at its desk or queue place.
    static constexpr float ArriveDistance = 0.15f;

    explicit Patient_TalkState(PatientAI& ai);

    void Enter() override;
    void Exit() override;

    Patient_TalkState& SetTalkEventBehaviour(RoleEventBehaviour* point) {
        talkEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
        return *this;
    }
    RoleEventBehaviour* TalkEventBehaviour() const { return talkEventBehaviour.Get(); }

    // Whether the patient's turn has come at the desk: it talks, walks up or waits in line.
    void CheckQueue(RoleEventBehaviour& point);
    void TalkFinish();
    void OnEndRoleTalk(int32_t key, const QEventSystem::Args& args);
    Nurse* Staff() const;

    // The reception nurse of the desk's post, or the clinic's doctor.
    static Nurse* GetDeskStaff(const RoleEventBehaviour& point, const Patient& patient);
    // The admission talk: shorter with the triage bonus, halved during the speed-cure boost and
    // before the first cure, never negative.
    static float GetReceptionTalkTime();
    // After the first cure the first-cure tutorial keeps new patients at their desks.
    static bool IsCuredFirstPatientHold();
    // The clinic has a free working device; the reception needs none.
    static bool IsHaveCanUseCureDevice(DepartmentType type);
    // The litter score a patient at the reception weighs against a draw of 0 to 100.
    static float TrashLeaveScore(int32_t trashCount, float bonus);

  protected:
    void StartTalk(RoleEventBehaviour& point);
    // Litter may make the patient give up: it heads for its route's last point.
    void CheckTrashQuit();

    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Subscription iDisposable;
    engine::Ref<Nurse> staff;
    engine::Ref<RoleEventBehaviour> talkEventBehaviour;
};
