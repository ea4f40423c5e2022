#pragma once
// The police officer called for a fight's prisoner: he drives in with a police car, parks at the
// police parking place, gets out, runs to the prisoner and arrests him, walks back, and drives
// off to the car exit and the car recycling point, where he leaves with his car.

#include <cstdint>

#include "characters/RoleBase.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "patients/PatientCarState.h"

class CarWheelCtrl;
class PatientNavMeshAgent;
class PoliceAI;
class PoliceData;

class Police : public RoleBase {
  public:
    static constexpr float WalkSpeed = 2;
    static constexpr float CarScale = 0.5f;

    // A new life, sitting in a new car.
    void Init(int32_t roleID, int32_t configID) override;
    void RegisterComponent() override;
    // The car goes back to its pool first, then the officer.
    void Recycle() override;

    // GetOn: in the car, driving; GetDown: out beside the parked car; Null: on foot, no car.
    void SetPoliceCarState(PatientCarState state);
    // Into the car: a pooled police car the first time, the parked one after.
    void GetOnCar();
    // Out of the car, which stays where it is, its wheels still.
    void GetDownCar();

    ::PoliceData* PoliceData() const;
    PoliceAI* GetPoliceAI() const;
    PatientNavMeshAgent* GetPatientNavMeshAgent() const;
    engine::GameObject* CarObj() const { return carObj.Get(); }
    CarWheelCtrl* CarWheel() const;

  protected:
    engine::Ref<::PoliceData> policeData;
    engine::Ref<PoliceAI> policeAi;
    engine::Ref<PatientNavMeshAgent> patientNavMeshAgent;
    engine::Ref<engine::GameObject> carObj;
    engine::Ref<CarWheelCtrl> _carWheelCtrl;
};
