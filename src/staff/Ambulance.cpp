/*
 * Sets up the ambulance and its stretcher on their game objects and ties their lives together.
 * Each registers its own AI, data, agent and animator before the base class does its part, then
 * keeps its passenger in its data component: the ambulance holds a stretcher, the stretcher a
 * patient. The reference is stored beside a record of the passenger's current life, because a
 * pooled object still resolves after it has been recycled. Recycling runs down the chain, so an
 * ambulance takes its live stretcher with it, and that stretcher its live patient.
 */
#include "staff/Ambulance.h"

#include "characters/RoleData.h"
#include "patients/Patient.h"
#include "staff/AmbulanceAI.h"
#include "staff/AmbulanceAnimator.h"
#include "staff/AmbulanceData.h"
#include "staff/Stretcher.h"
#include "staff/StretcherAI.h"
#include "staff/StretcherAnimator.h"
#include "staff/StretcherData.h"

namespace {

// Points the typed and the base reference at one and the same component. A component already on
// the object is reused and one is added only if none is found, so registering again on a later
// life creates no duplicates.
template <class T, class Base>
void VehicleComponent(engine::GameObject& obj, engine::Ref<T>& typed, engine::Ref<Base>& base) {
    if (typed) return;
    T* found = obj.GetComponent<T>();
    if (!found) found = &obj.AddComponent<T>();
    typed = engine::Ref<T>(found);
    base = engine::Ref<Base>(found);
}

// For a component without a typed member: the cast checks that the base reference already holds
// the wanted kind, and a reference to another kind is replaced.
template <class T, class Base>
void VehicleComponent(engine::GameObject& obj, engine::Ref<Base>& base) {
    if (base && dynamic_cast<T*>(base.Get())) return;
    T* found = obj.GetComponent<T>();
    base = engine::Ref<Base>(found ? found : &obj.AddComponent<T>());
}

}  // namespace

// ---- ambulance ----

// The data's Init (from the base's) builds the route and forgets the last life's stretcher.
void Ambulance::Init(int32_t roleID, int32_t configID) {
    RoleBase::Init(roleID, configID);
    transform().SetLocalScale(engine::Vector3(1, 1, 1));
}

// The base version runs last, when the base references already point at the ambulance's own
// components.
void Ambulance::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    VehicleComponent(obj, ambulanceAi, roleAi);
    VehicleComponent(obj, _ambulanceData, roleData);
    VehicleComponent<AmbulanceCarNavMeshAgent>(obj, roleNavMeshAgent);
    VehicleComponent(obj, _ambulanceAnimator, roleAnimator);
    RoleBase::RegisterComponent();
}

void Ambulance::StartAI() {
    RoleBase::StartAI();
    if (auto* agent = dynamic_cast<PatientNavMeshAgent*>(GetNavMeshAgent())) agent->SetCarInfo();
}

// The life check matters here: a stretcher that has already gone back to its pool may be in use
// again elsewhere and must not be recycled a second time.
void Ambulance::Recycle() {
    if (IsStretcherOut()) GetStretcher()->Recycle();
    ClearStretcher();
    RoleBase::Recycle();
}

// Reference and life are written together, since IsStretcherOut needs both. Null stores an empty
// pair, and without a data component nothing is stored.
void Ambulance::SetStretcher(Stretcher* s) {
    if (::AmbulanceData* data = _ambulanceData.Get()) {
        data->stretcher = engine::Ref<Stretcher>(s);
        data->stretcherLife = engine::ObjectLife(s ? &s->gameObject() : nullptr);
    }
}

void Ambulance::ClearStretcher() {
    if (::AmbulanceData* data = _ambulanceData.Get()) {
        data->stretcher = nullptr;
        data->stretcherLife = engine::ObjectLife();
    }
}

bool Ambulance::IsStretcherOut() const {
    const ::AmbulanceData* data = _ambulanceData.Get();
    return data && data->stretcher && data->stretcherLife.Alive();
}

// Does not check the life, so it can return a stretcher already back in its pool. Ask
// IsStretcherOut before acting on the result.
Stretcher* Ambulance::GetStretcher() const {
    const ::AmbulanceData* data = _ambulanceData.Get();
    return data ? data->stretcher.Get() : nullptr;
}

::AmbulanceData* Ambulance::AmbulanceData() const {
    return _ambulanceData.Get();
}

AmbulanceAnimator* Ambulance::GetAnimator() const {
    return _ambulanceAnimator.Get();
}

AmbulanceAI* Ambulance::GetAmbulanceAI() const {
    return ambulanceAi.Get();
}

// ---- stretcher ----

// The data's Init (from the base's) builds the route, which claims the bed of the patient kept here.
void Stretcher::Init(int32_t roleID, int32_t configID, Patient* carried) {
    // Registering comes first because SetStretcherPatient writes into the data component, which a
    // new object does not have yet.
    RegisterComponent();
    SetStretcherPatient(carried);
    RoleBase::Init(roleID, configID);
    transform().SetLocalScale(engine::Vector3(1, 1, 1));
}

void Stretcher::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    VehicleComponent(obj, stretcherAi, roleAi);
    VehicleComponent(obj, _stretcherData, roleData);
    VehicleComponent<StretcherNavMeshAgent>(obj, roleNavMeshAgent);
    VehicleComponent(obj, _stretcherAnimator, roleAnimator);
    RoleBase::RegisterComponent();
}

// The stretcher's AI starts before the patient's; with no patient aboard, the stretcher starts
// alone.
void Stretcher::StartAI() {
    if (StretcherAI* ai = stretcherAi.Get()) ai->StartAI();
    if (Patient* carried = GetPatient()) carried->StartStretcherPatientAI();
}

void Stretcher::Recycle() {
    const ::StretcherData* data = _stretcherData.Get();
    // Read before the reference is cleared, and only while the patient is in the life it was
    // loaded in. The stretcher no longer holds the patient when the patient's own Recycle runs.
    Patient* carried = data && data->patientLife.Alive() ? data->patient.Get() : nullptr;
    ClearStretcherPatient();
    if (carried) carried->Recycle();
    RoleBase::Recycle();
}

// Keeps the same rule as SetStretcher: patient and life change together.
void Stretcher::SetStretcherPatient(Patient* carried) {
    if (::StretcherData* data = _stretcherData.Get()) {
        data->patient = engine::Ref<Patient>(carried);
        data->patientLife = engine::ObjectLife(carried ? &carried->gameObject() : nullptr);
    }
}

void Stretcher::ClearStretcherPatient() {
    if (::StretcherData* data = _stretcherData.Get()) {
        data->patient = nullptr;
        data->patientLife = engine::ObjectLife();
    }
}

Patient* Stretcher::GetPatient() const {
    const ::StretcherData* data = _stretcherData.Get();
    return data ? data->patient.Get() : nullptr;
}

::StretcherData* Stretcher::StretcherData() const {
    return _stretcherData.Get();
}

StretcherAnimator* Stretcher::GetAnimator() const {
    return _stretcherAnimator.Get();
}

StretcherAI* Stretcher::GetStretcherAI() const {
    return stretcherAi.Get();
}
