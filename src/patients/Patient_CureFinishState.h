#pragma once
// A treated patient at the device's cure-finish point: the device is given back, the result is
// drawn, the next stop is put on the route, the coin for a success is thrown and, 1 s later, the
// patient leaves the treatment and the result is announced (GameEvent::CurePatient). A cure that
// changes the patient's model hands the route to a replacement patient and recycles this one at
// once, so what runs 1 s later holds only values and belongs to the patient who carries on.

#include <cstdint>

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentType.h"
#include "patients/CureResultType.h"

class Patient;
class PatientAI;

class Patient_CureFinishState : public StateBase {
  public:
    // From the result to leaving the treatment; also how long the effects stay.
    static constexpr double kQuitDelay = 1.0;
    // After leaving, the wait before the first coin's tutorial.
    static constexpr double kGuideDelay = 0.1;

    // What leaving the treatment needs, taken when the result is drawn.
    struct CureOutcome {
        CureResultType result = CureResultType::Success;
        DepartmentType clinic = DepartmentType::Unkown;
        int32_t cureDeviceIndex = -1;
        // The treated patient, in the life it was treated in.
        engine::Ref<Patient> patient;
        engine::ObjectLife patientLife;
        // The replacement when the cure changed the model; none otherwise.
        engine::Ref<Patient> newPatient;
    };

    explicit Patient_CureFinishState(PatientAI& ai);

    void Enter() override;
    void Exit() override;

    // The draw of a treatment in the clinic; reads the number of patients cured so far.
    static CureResultType GetRandomCureResult(DepartmentType clinic);
    // Leaving the treatment: the walk on (or litter), the angry face and breakdown roll, the
    // announcement, and a death.
    static void CureFinishQuit(const CureOutcome& outcome);

    Patient* NewPatient() const { return newPatient.Get(); }
    int32_t UseCureDeviceIndex() const { return useCureDeviceIndex; }

  protected:
    void ZombieCureFinish(const CureOutcome& outcome);
    void GeneralCureFinish(const CureOutcome& outcome);
    // The owner of the timers that run after the result: the patient who carries on.
    engine::Ref<engine::GameObject> CarryingOn(const CureOutcome& outcome) const;

    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Ref<engine::GameObject> EffectCureFinish;
    engine::Ref<Patient> newPatient;
    int32_t useCureDeviceIndex = -1;
};
