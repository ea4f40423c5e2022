#include "staff/Ambulance.h"

#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/Patient.h"
#include "staff/AmbulanceAI.h"
#include "staff/CasualtyMgr.h"
#include "staff/Stretcher.h"
#include "staff/StretcherAI.h"

namespace {

template <class T, class Base>
void VehicleComponent(engine::GameObject& obj, engine::Ref<T>& typed, engine::Ref<Base>& base) {
    if (typed) return;
    T* found = obj.GetComponent<T>();
    if (!found) found = &obj.AddComponent<T>();
    typed = engine::Ref<T>(found);
    base = engine::Ref<Base>(found);
}

template <class T, class Base>
void VehicleComponent(engine::GameObject& obj, engine::Ref<Base>& base) {
    if (base && dynamic_cast<T*>(base.Get())) return;
    T* found = obj.GetComponent<T>();
    base = engine::Ref<Base>(found ? found : &obj.AddComponent<T>());
}

RoleEventBehaviour* RandomRoutePoint(SceneEventType type) {
    GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
    return target ? target->GetRandomSceneEventPos(type, nullptr, -1) : nullptr;
}

void AddRoutePoint(RoleData& data, RoleEventBehaviour* point) {
    if (point) data.RoleEventBehaviourList.emplace_back(point);
}

}  // namespace

// ---- ambulance ----

void Ambulance::Init(int32_t roleID, int32_t configID) {
    RoleBase::Init(roleID, configID);
    transform().SetLocalScale(engine::Vector3(1, 1, 1));
    stretcher = nullptr;
    if (::RoleData* data = GetRoleData()) {
        data->RoleType(::RoleType::Ambulance);
        AddRoutePoint(*data, RandomRoutePoint(SceneEventType::AmbulanceParking));
        AddRoutePoint(*data, RandomRoutePoint(SceneEventType::carRecycle));
    }
}

void Ambulance::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    VehicleComponent(obj, ambulanceAi, roleAi);
    VehicleComponent<AmbulanceCarNavMeshAgent>(obj, roleNavMeshAgent);
    RoleBase::RegisterComponent();
}

void Ambulance::StartAI() {
    RoleBase::StartAI();
    if (auto* agent = dynamic_cast<PatientNavMeshAgent*>(GetNavMeshAgent())) agent->SetCarInfo();
}

void Ambulance::Recycle() {
    if (IsStretcherOut()) stretcher->Recycle();
    ClearStretcher();
    RoleBase::Recycle();
}

void Ambulance::SetStretcher(Stretcher* s) {
    stretcher = engine::Ref<Stretcher>(s);
    stretcherLife = engine::ObjectLife(s ? &s->gameObject() : nullptr);
}

void Ambulance::ClearStretcher() {
    stretcher = nullptr;
    stretcherLife = engine::ObjectLife();
}

bool Ambulance::IsStretcherOut() const {
    return stretcher && stretcherLife.Alive();
}

Stretcher* Ambulance::GetStretcher() const {
    return stretcher.Get();
}

AmbulanceAI* Ambulance::GetAmbulanceAI() const {
    return ambulanceAi.Get();
}

// ---- stretcher ----

void Stretcher::Init(int32_t roleID, int32_t configID, Patient* carried) {
    RegisterComponent();
    SetStretcherPatient(carried);
    RoleBase::Init(roleID, configID);
    transform().SetLocalScale(engine::Vector3(1, 1, 1));
    ::RoleData* data = GetRoleData();
    if (!data) return;
    data->RoleType(::RoleType::Stretcher);
    AddRoutePoint(*data, RandomRoutePoint(SceneEventType::StretcherGetOn));
    // No bed free: the route holds none, and the stretcher waits at its pick-up point for one.
    if (carried) AddRoutePoint(*data, CasualtyMgr::GetInstance().GetCasualtyCureEvent(carried));
    AddRoutePoint(*data, RandomRoutePoint(SceneEventType::StretcherGetOn));
    AddRoutePoint(*data, RandomRoutePoint(SceneEventType::StretcherParking));
}

void Stretcher::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    VehicleComponent(obj, stretcherAi, roleAi);
    VehicleComponent<StretcherNavMeshAgent>(obj, roleNavMeshAgent);
    RoleBase::RegisterComponent();
}

void Stretcher::StartAI() {
    if (StretcherAI* ai = stretcherAi.Get()) ai->StartAI();
    if (Patient* carried = patient.Get()) carried->StartStretcherPatientAI();
}

void Stretcher::Recycle() {
    Patient* carried = patientLife.Alive() ? patient.Get() : nullptr;
    ClearStretcherPatient();
    if (carried) carried->Recycle();
    RoleBase::Recycle();
}

void Stretcher::SetStretcherPatient(Patient* carried) {
    patient = engine::Ref<Patient>(carried);
    patientLife = engine::ObjectLife(carried ? &carried->gameObject() : nullptr);
}

void Stretcher::ClearStretcherPatient() {
    patient = nullptr;
    patientLife = engine::ObjectLife();
}

Patient* Stretcher::GetPatient() const {
    return patient.Get();
}

StretcherAI* Stretcher::GetStretcherAI() const {
    return stretcherAi.Get();
}
