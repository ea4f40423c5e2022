#pragma once
// A character waiting in line at a point: it counts the seconds it has waited while the state is
// current and grows impatient every time the count reaches 4. A patient waits in front of a desk
// and goes back to talk when the desk's line calls it; the vending machine's line derives from
// this wait.

#include <cstdint>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"
#include "hospital/DepartmentType.h"

class PatientAI;
class RoleAI;
class RoleEventBehaviour;

class Patient_WaitState : public StateBase {
  public:
    static constexpr float ImpatientAfter = 4;

    explicit Patient_WaitState(RoleAI& ai);

    void Enter() override;
    void Exit() override;
    // Settles at the wait point, starts counting and tells the clinic the patient's place.
    virtual void StartWait();
    // Seated on a waiting seat, else standing.
    virtual void SetWaitAni();
    virtual void PlayImpatient(float time);
    virtual void PlayImpatientFinish();

    // A repeating 1 s count while the state is current.
    void StartWaitTime();
    Patient_WaitState& SetWaitEventBehaviour(RoleEventBehaviour* point);
    Patient_WaitState& SetTalkEventBehaviour(RoleEventBehaviour* point);
    RoleEventBehaviour* WaitEventBehaviour() const { return waitEventBehaviour.Get(); }
    // The desk's line called the waiting patient.
    void CallQueueIndex(int32_t index);
    // Yawning about half the time, else impatience.
    RoleAnimatorState GetRandomAnimator() const;
    void PlayEmoji(RoleAnimatorState animation);
    // The department whose line the patient stands in: its own clinic unless told otherwise.
    DepartmentType GetWaitDepartmentType() const;
    // The wait point is a waiting seat.
    bool IsSitWait() const;

    float WaitTime() const { return waitTime; }
    // Reaching 4 or more while current makes the character impatient.
    void WaitTime(float value);

  protected:
    RoleStateTool tool;
    RoleAI* RoleAi;
    PatientAI* patientAi;
    engine::Ref<RoleEventBehaviour> waitEventBehaviour;
    engine::Ref<RoleEventBehaviour> talkEventBehaviour;
    float waitTime = 0;
    engine::Subscription iDisposableWaitTime;
};
