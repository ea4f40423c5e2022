#pragma once
// A patient being treated on its device: placed on the device's cure point, a ring over the
// point fills over the cure time, and the device's treatment animation ends the treatment. The
// device reports its end (at the latest 5.5 s after the start); a 6 s timer of the patient's own
// stands in for a device that never reports. Whichever comes first ends it; the other is ignored.

#include <cstdint>

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class PatientAI;
class RoleEventBehaviour;

class Patient_CureState : public StateBase {
  public:
    // The patient's own end of a treatment, should the device never report.
    static constexpr double kBackstopSeconds = 6.0;
    // The wait before walking to the device's move target.
    static constexpr double kMoveTargetDelay = 0.15;
    // The cure time while nobody has been cured yet, so that the first patient is quick.
    static constexpr float kFirstCureTime = 2.0f;
    // The device's treatment clip lasts this long at speed 1.
    static constexpr float kCureAniLength = 5.0f;

    explicit Patient_CureState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    // The end of the treatment, from the device or the backstop; only the first, while this state
    // is current, acts.
    virtual void CureFinish();

    // The cure time of this treatment: 2 s while nobody has been cured yet.
    float CureTime() const;
    int32_t UseCureDeviceIndex() const { return useCureDeviceIndex; }
    RoleEventBehaviour* CureEventBehaviour() const { return cureEventBehaviour.Get(); }

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Ref<RoleEventBehaviour> cureEventBehaviour;
    engine::Subscription iDisposable;
    int32_t useCureDeviceIndex = -1;
};
