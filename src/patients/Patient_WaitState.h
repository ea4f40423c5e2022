#pragma once
// A character waiting at a point: it counts the seconds it has waited while the state is current
// and grows impatient every time the count reaches 4. The patients' own waiting comes with the
// patients; the vending machine's line waits this way.

#include <cstdint>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class PatientAI;
class RoleAI;
class RoleEventBehaviour;

class Patient_WaitState : public StateBase {
  public:
    explicit Patient_WaitState(RoleAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void StartWait() {}
    virtual void SetWaitAni() {}
    virtual void PlayImpatient(float /*time*/) {}
    virtual void PlayImpatientFinish() {}

    // A repeating 1 s count while the state is current.
    void StartWaitTime();
    Patient_WaitState& SetWaitEventBehaviour(RoleEventBehaviour* point);
    // neutral until built
    Patient_WaitState& SetTalkEventBehaviour(RoleEventBehaviour* point);
    // The desk's line called the waiting patient.
    void CallQueueIndex(int32_t index);
    // Yawning about half the time, else impatience.
    RoleAnimatorState GetRandomAnimator() const;
    void PlayEmoji(RoleAnimatorState animation);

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
