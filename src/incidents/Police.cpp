/*
 * Ties an officer to his car and to the components that drive him. Init starts a life seated in a
 * car, SetPoliceCarState moves him in and out while switching his agent between car and walking
 * settings, and Recycle gives the car back before the officer. The car and its wheel control are
 * held together and cleared together. The mounting itself is left to CarRide.
 */
#include "incidents/Police.h"

#include "core/ResourceMgr.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Transform.h"
#include "incidents/CarRide.h"
#include "incidents/CarWheelCtrl.h"
#include "incidents/PoliceAI.h"
#include "incidents/PoliceData.h"
#include "patients/PatientNavMeshAgent.h"

namespace {

// Reuses a component already on the object, so a second registration does not add a twin.
template <class T>
T& FindOrAddPolicePart(engine::GameObject& obj) {
    T* found = obj.GetComponent<T>();
    return found ? *found : obj.AddComponent<T>();
}

}  // namespace

// The car is seated last, after the base set-up and the scale that the car's own scale is reckoned
// against.
void Police::Init(int32_t roleID, int32_t configID) {
    // A life that never reached Recycle (the registry could not file it) still holds its car.
    if (engine::GameObject* car = carObj.Get()) ResourceMgr::GetInstance().Recycle(car, false);
    carObj = nullptr;
    _carWheelCtrl = nullptr;
    RoleBase::Init(roleID, configID);
    transform().SetLocalScale(engine::Vector3(2, 2, 2));
    SetPoliceCarState(PatientCarState::GetOn);
}

// The base class's references are made to point at the same components as the police ones, so both
// views act on one AI, one data and one agent. References already filled are kept.
void Police::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    if (!policeAi) policeAi = engine::Ref<PoliceAI>(&FindOrAddPolicePart<PoliceAI>(obj));
    if (!roleAi) roleAi = engine::Ref<RoleAI>(policeAi.Get());
    if (!policeData) policeData = engine::Ref<::PoliceData>(&FindOrAddPolicePart<::PoliceData>(obj));
    if (!roleData) roleData = engine::Ref<::RoleData>(policeData.Get());
    if (!patientNavMeshAgent)
        patientNavMeshAgent =
            engine::Ref<PatientNavMeshAgent>(&FindOrAddPolicePart<PatientNavMeshAgent>(obj));
    if (!roleNavMeshAgent) roleNavMeshAgent = engine::Ref<RoleNavMeshAgent>(patientNavMeshAgent.Get());
    RoleBase::RegisterComponent();
}

// Getting down also takes the walking settings by falling through to Null, which by itself leaves
// the car alone. The state is recorded after the switch, once the change has been made.
void Police::SetPoliceCarState(PatientCarState state) {
    PatientNavMeshAgent* agent = patientNavMeshAgent.Get();
    switch (state) {
        case PatientCarState::GetOn:
            GetOnCar();
            if (agent) agent->SetCarInfo();
            break;
        case PatientCarState::GetDown:
            GetDownCar();
            [[fallthrough]];
        case PatientCarState::Null:
            if (agent) agent->SetPatientInfo(WalkSpeed);
            break;
    }
    if (::PoliceData* data = policeData.Get()) data->patientCarState = state;
}

void Police::GetOnCar() {
    // Half of the officer's own scale of 2: the car keeps its model size.
    CarRide::GetOnCar(gameObject(), carObj, _carWheelCtrl, ResourceMgr::GetInstance().GetPoliceCarPath(),
                      CarScale);
}

void Police::GetDownCar() {
    CarRide::GetDownCar(gameObject(), carObj, _carWheelCtrl);
}

// Clearing both references matters: Init recycles a car it still finds here, and would otherwise
// hand the same one back twice.
void Police::Recycle() {
    if (engine::GameObject* car = carObj.Get()) ResourceMgr::GetInstance().Recycle(car, false);
    carObj = nullptr;
    _carWheelCtrl = nullptr;
    RoleBase::Recycle();
}

::PoliceData* Police::PoliceData() const {
    return policeData.Get();
}

PoliceAI* Police::GetPoliceAI() const {
    return policeAi.Get();
}

PatientNavMeshAgent* Police::GetPatientNavMeshAgent() const {
    return patientNavMeshAgent.Get();
}

CarWheelCtrl* Police::CarWheel() const {
    return _carWheelCtrl.Get();
}
