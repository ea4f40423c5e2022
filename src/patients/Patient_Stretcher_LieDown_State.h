#pragma once
// An emergency patient's whole visit: it lies on the stretcher the ambulance brings, then on an
// emergency bed while the emergency nurse treats it (shaking with each treatment), and once cured
// it stands up at the bed, pays and walks on. Only the emergency events that name it move it.
// Without a bed it keeps lying and waiting: a stretcher that leaves without laying it down does
// not take it along.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class PatientAI;

class Patient_Stretcher_LieDown_State : public StateBase {
  public:
    static constexpr double ICDShakeDelay = 1.5;
    static constexpr double CureFinishSeconds = 1;

    explicit Patient_Stretcher_LieDown_State(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    // Lying on its stretcher, not yet laid on an emergency bed.
    bool IsWaitBed() const { return IsCurrentState() && !isOnBed; }

  protected:
    bool NamesMe(const RoleStateTool::Args& args) const;
    void OnStretcherPutPatient(const RoleStateTool::Args& args);
    void OnCasualtyCureICD(const RoleStateTool::Args& args);
    void OnCasualtyCureFinish(const RoleStateTool::Args& args);
    void OnAmbulanceOut();
    void PlayShake();

    RoleStateTool tool;
    PatientAI* patientAi;
    bool isOnBed = false;
    engine::Subscription shakeDelay;
    engine::Subscription cureFinish;
};
