/*
 * Runs a patient's life on a reusable object: Init sets it up, and Recycle returns what it still
 * holds, such as car, parking place, emergency bed and borrowed model. Work is delegated to the
 * parts that RegisterComponent attaches (animator, movement agent, AI and data), and most methods
 * tolerate a missing part by doing nothing or giving a default. The patient's appearance is
 * handled here: the big head before and after a cure, and the gown model changed at certain doors.
 * CopyPatient hands a car and its parking place to another patient.
 */
#include "patients/Patient.h"
#include "staff/CasualtyMgr.h"

#include <string>

#include "characters/RoleMgr.h"
#include "characters/RoleTitleMgr.h"
#include "core/ResourceMgr.h"
#include "data/RoleConfigDataMgr.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hospital/DoorCtrl.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/CarRide.h"
#include "incidents/CarWheelCtrl.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "patients/PatientAI.h"
#include "patients/PatientAnimator.h"
#include "patients/PatientNavMeshAgent.h"
#include "staff/Doctor.h"
#include "staff/Nurse.h"

namespace {

// Reuses a part the object already has, so registering again on a reused object adds no second
// copy.
template <class T>
T& FindOrAddPatientPart(engine::GameObject& obj) {
    T* found = obj.GetComponent<T>();
    return found ? *found : obj.AddComponent<T>();
}

// The object's own animator comes first and one on a child is the fallback, which serves the
// patient itself as well as a model put on it.
engine::Animator* OwnAnimator(const engine::GameObject& obj) {
    engine::Animator* found = obj.GetComponent<engine::Animator>();
    return found ? found : obj.GetComponentInChildren<engine::Animator>(true);
}

void SetObjectActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (engine::GameObject* live = obj.Get()) live->SetActive(active);
}

// The doors at which NeedChangeModel changes the patient's clothes.
bool IsGownDoor(DepartmentType type) {
    return type == DepartmentType::Ward || type == DepartmentType::Recovery ||
           type == DepartmentType::Pharmacy;
}

}  // namespace

void Patient::Init(int32_t roleID, int32_t configID, PatientCarState state) {
    // Must come before the two car references are cleared: it needs carObj to return the car of
    // the previous life.
    LeaveLastLife();
    carObj = nullptr;
    _carWheelCtrl = nullptr;
    Init(roleID, configID);
    SetPatientCarState(state);
    if (::PatientData* data = patientData.Get()) {
        // The department is read from the data only after this call, by the animator here and by
        // InitHead at the end.
        data->InitData();
        if (PatientAnimator* animator = GetPatientAnimator())
            animator->PatientDepartmentType(data->PatientDepartmentType());
    }
    InitHead();
}

void Patient::Init(int32_t roleID, int32_t configID) {
    RoleBase::Init(roleID, configID);
    // A patient begins without door monitoring; it runs only after StartCollisionMonitor.
    StopCollisionMonitor();
}

// The agent, AI and data parts are each reachable through two references, one of the patient's
// type and one of the base type, both pointing at the same component. References already set are
// kept, and the base class registers after the patient's parts are in place.
void Patient::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    if (!roleAnimator) roleAnimator = engine::Ref<RoleAnimator>(&FindOrAddPatientPart<PatientAnimator>(obj));
    if (!patientNavMeshAgent)
        patientNavMeshAgent =
            engine::Ref<PatientNavMeshAgent>(&FindOrAddPatientPart<PatientNavMeshAgent>(obj));
    if (!roleNavMeshAgent) roleNavMeshAgent = engine::Ref<RoleNavMeshAgent>(patientNavMeshAgent.Get());
    if (!patientAi) patientAi = engine::Ref<PatientAI>(&FindOrAddPatientPart<PatientAI>(obj));
    if (!roleAi) roleAi = engine::Ref<RoleAI>(patientAi.Get());
    if (!patientData) patientData = engine::Ref<::PatientData>(&FindOrAddPatientPart<::PatientData>(obj));
    if (!roleData) roleData = engine::Ref<::RoleData>(patientData.Get());
    RoleBase::RegisterComponent();
}

// The animator is held by its base type, so the result is null when there is none or when it is of
// another kind.
PatientAnimator* Patient::GetPatientAnimator() const {
    return dynamic_cast<PatientAnimator*>(roleAnimator.Get());
}

PatientNavMeshAgent* Patient::GetPatientNavMeshAgent() const {
    return patientNavMeshAgent.Get();
}

PatientAI* Patient::GetPatientAI() const {
    return patientAi.Get();
}

// The speed comes from the patient's table row; without data or a row it is 2.
float Patient::RowSpeed() const {
    const ::PatientData* data = patientData.Get();
    return data && data->PatientCell() ? data->PatientCell()->speed() : 2.0f;
}

void Patient::SetPatientCarState(PatientCarState state) {
    PatientNavMeshAgent* agent = patientNavMeshAgent.Get();
    ::PatientData* data = patientData.Get();
    // Getting back in: the get-on step gives the parking place back right after this.
    if (data && state == PatientCarState::GetOn && data->GetPatientCarState() == PatientCarState::GetDown)
        data->ReservedParking(nullptr);
    switch (state) {
        case PatientCarState::GetOn:
            GetOnCar();
            if (agent) agent->SetCarInfo();
            break;
        case PatientCarState::GetDown:
            GetDownCar();
            if (agent) agent->SetPatientInfo(RowSpeed());
            break;
        case PatientCarState::Null:
            if (agent) agent->SetPatientInfo(RowSpeed());
            break;
    }
    // Stored last, because the test at the top compares the requested state with the previous one:
    // a change from GetDown to GetOn is visible only while the data still says GetDown.
    if (data) data->SetPatientCarState(state);
}

void Patient::GetOnCar() {
    // Half of the patient's own scale of 2: the car keeps its model size.
    CarRide::GetOnCar(gameObject(), carObj, _carWheelCtrl, ResourceMgr::GetInstance().GetCarPath(), 0.5f);
}

void Patient::GetDownCar() {
    CarRide::GetDownCar(gameObject(), carObj, _carWheelCtrl);
}

// Only patients of the BigHead department keep head references. For others both are cleared, which
// is also what makes HealingFinish and BigHeadCureFailed skip their head swap, so a reused object
// does not show heads from an earlier life.
void Patient::InitHead() {
    const ::PatientData* data = patientData.Get();
    if (!data || data->PatientDepartmentType() != DepartmentType::BigHead) {
        headMeshRenderer = nullptr;
        bigHeadMeshRenderer = nullptr;
        return;
    }
    if (!headMeshRenderer || !bigHeadMeshRenderer) {
        for (engine::Transform* child : transform().children()) {
            const std::string& name = child->gameObject().name();
            // The longer name is tested first, since "HeadMax" also contains "Head" and would
            // otherwise be taken for the normal head.
            if (name.find("HeadMax") != std::string::npos)
                bigHeadMeshRenderer = engine::Ref<engine::GameObject>(&child->gameObject());
            else if (name.find("Head") != std::string::npos)
                headMeshRenderer = engine::Ref<engine::GameObject>(&child->gameObject());
        }
    }
    SetObjectActive(bigHeadMeshRenderer, true);
    SetObjectActive(headMeshRenderer, false);
}

// The cure is recorded in the data for any patient; the swap from the big head to the normal one
// needs both references.
void Patient::HealingFinish() {
    if (::PatientData* data = patientData.Get()) data->SetHealing();
    if (headMeshRenderer && bigHeadMeshRenderer) {
        SetObjectActive(bigHeadMeshRenderer, false);
        SetObjectActive(headMeshRenderer, true);
    }
    if (PatientNavMeshAgent* agent = patientNavMeshAgent.Get()) agent->SetNoMoveParking();
}

// The reverse of the swap in HealingFinish: the big head is shown again and the normal one hidden.
void Patient::BigHeadCureFailed() {
    if (::PatientData* data = patientData.Get()) data->SetCurFaile();
    if (headMeshRenderer && bigHeadMeshRenderer) {
        SetObjectActive(bigHeadMeshRenderer, true);
        SetObjectActive(headMeshRenderer, false);
    }
}

void Patient::SetPatientModel(int32_t configID) {
    // The patient's own meshes are collected on the first call, before a model is attached below
    // it. Searching later would also pick up the meshes of the worn model, and those would then be
    // switched off with the rest.
    if (patientSkinnedMeshRenderers.empty())
        for (engine::SkinnedMeshRenderer* mesh :
             gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
            patientSkinnedMeshRenderers.emplace_back(mesh);
    const std::optional<std::string> path =
        RoleConfigDataMgr::GetInstance().ConfigIDToResPath(configID, ::RoleType::Patient);
    engine::GameObject* model =
        path ? ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(*path) : nullptr;
    // An unknown configuration or a failed load ends here, with the patient's look and any worn
    // model unchanged.
    if (!model) return;
    // One model at a time: a second one replaces the first instead of leaving it worn for good.
    if (engine::GameObject* worn = newModel.Get()) ResourceMgr::GetInstance().Recycle(worn, false);
    engine::Transform& t = model->transform();
    t.SetParent(&transform(), false);
    t.SetLocalPosition(engine::Vector3(0, 0, 0));
    t.SetLocalRotation(engine::math::Identity());
    t.SetLocalScale(engine::Vector3(1, 1, 1));
    model->SetActive(true);
    newModel = engine::Ref<engine::GameObject>(model);
    if (RoleAnimator* animator = roleAnimator.Get()) {
        // The animator part now drives the new model, and the current stage is set again so that
        // the model takes up the pose the patient was in.
        animator->Animator(OwnAnimator(*model));
        animator->SetStage(animator->RoleAnimatorState(), {});
    }
    // Hidden only once the replacement is in place, so a failed load cannot leave the patient
    // invisible.
    for (const engine::Ref<engine::SkinnedMeshRenderer>& mesh : patientSkinnedMeshRenderers)
        if (engine::SkinnedMeshRenderer* live = mesh.Get()) live->SetEnabled(false);
}

// Shows the patient's own meshes again and returns the worn model to its pool. The meshes are
// enabled and the big head is hidden even when no model is worn; only the steps after the check
// depend on one.
void Patient::RecoverPatientModel() {
    for (const engine::Ref<engine::SkinnedMeshRenderer>& mesh : patientSkinnedMeshRenderers)
        if (engine::SkinnedMeshRenderer* live = mesh.Get()) live->SetEnabled(true);
    SetObjectActive(bigHeadMeshRenderer, false);
    engine::GameObject* worn = newModel.Get();
    if (!worn) return;
    ResourceMgr::GetInstance().Recycle(worn, false);
    newModel = nullptr;
    // Replayed only when a model came off: a replay replaces the clip-end callback the current
    // stage is waiting for.
    if (RoleAnimator* animator = roleAnimator.Get()) {
        animator->Animator(OwnAnimator(gameObject()));
        animator->SetStage(animator->RoleAnimatorState(), {});
    }
}

// Created on first use, so a caller always gets a usable group.
engine::SubscriptionGroup& Patient::CompositeDisposable() {
    if (!compositeDisposable) compositeDisposable.emplace();
    return *compositeDisposable;
}

void Patient::StartCollisionMonitor() {
    // Each start begins with a new group in place of any earlier one, so subscriptions do not pile
    // up.
    compositeDisposable.emplace();
    PatientNavMeshAgent* agent = patientNavMeshAgent.Get();
    engine::CharacterController* body = agent ? agent->CharacterController() : nullptr;
    if (!body) return;
    // The callback holds a reference instead of the bare pointer and checks it on each call, so a
    // trigger that arrives after the patient is gone does nothing.
    engine::Ref<Patient> self(this);
    CompositeDisposable().Add(body->SubscribeTriggerEnter(
        [self](engine::Collider& other) {
            if (Patient* patient = self.Get()) patient->NeedChangeModel(other);
        },
        engine::Ref<engine::GameObject>(&gameObject())));
}

// Clearing the group after disposal makes a second call do nothing, which lets Init, Recycle and
// NeedChangeModel call it without checking first.
void Patient::StopCollisionMonitor() {
    if (!compositeDisposable) return;
    compositeDisposable->Dispose();
    compositeDisposable.reset();
}

void Patient::NeedChangeModel(engine::Collider& collider) {
    // The door's trigger box sits on the door itself, or on a child of it.
    const DoorCtrl* door = collider.gameObject().GetComponent<DoorCtrl>();
    // The parent is tried only when the collider's own object has no door.
    if (const engine::Transform* parent = collider.transform().parent(); !door && parent)
        door = parent->gameObject().GetComponent<DoorCtrl>();
    if (!door || !IsGownDoor(door->DepartmentType())) return;
    // Whether a model is worn decides the direction. The first gown door passed, say the Ward's,
    // puts the gown on; the next one takes it off and ends the monitoring, so a third door changes
    // nothing until StartCollisionMonitor runs again.
    if (!newModel) {
        const ::PatientData* data = patientData.Get();
        // Without data the gown is looked up with the sex Null.
        const ::RoleSex sex = data ? data->RoleSex() : ::RoleSex::Null;
        RoleMgr::GetInstance().SetPatientModel(this,
                                               RoleConfigDataMgr::GetInstance().GetPatientGownConfigID(sex));
    } else {
        RecoverPatientModel();
        StopCollisionMonitor();
    }
}

// Takes over the other patient's life. The car and its wheel control are moved, not shared: the
// other's references are cleared so that recycling it cannot send away the car this patient now
// uses.
void Patient::CopyPatient(Patient& other) {
    carObj = other.carObj;
    _carWheelCtrl = other._carWheelCtrl;
    other.carObj = nullptr;
    other._carWheelCtrl = nullptr;
    if (::PatientData* data = patientData.Get())
        if (::PatientData* from = other.PatientData()) {
            data->CopyData(*from);
            // The reserved parking place goes with the car.
            data->ReservedParking(from->ReservedParking());
            // Cleared at the source for the same reason: its GiveBackParking then finds nothing
            // and the place stays reserved for this patient.
            from->ReservedParking(nullptr);
        }
    if (PatientNavMeshAgent* agent = patientNavMeshAgent.Get())
        if (const RoleNavMeshAgent* from = other.GetNavMeshAgent()) agent->CopyRoleNavMeshAgent(*from);
}

// The part of recycling that also suits a patient whose life was copied: it gets down from the
// car, returns to walking settings and runs the base recycle, but gives back neither parking place
// nor car. Recycle calls it and adds the rest.
void Patient::CopyFinishRecycle() {
    GetDownCar();
    if (PatientNavMeshAgent* agent = patientNavMeshAgent.Get()) agent->SetPatientInfo(RowSpeed());
    RoleBase::Recycle();
}

void Patient::GiveBackParking() {
    ::PatientData* data = patientData.Get();
    RoleEventBehaviour* parking = data ? data->ReservedParking() : nullptr;
    if (!parking) return;
    if (GameSceneEventTarget* target = GameSceneEventTarget::GetInstance()) target->RecycleParking(parking);
    // Cleared even when no scene target exists; a second call then returns early, so a place is
    // not given back twice.
    data->ReservedParking(nullptr);
}

// Each step checks for something to return, so after a normal Recycle this does nothing. The car
// references stay set here, and Init clears them right afterwards.
void Patient::LeaveLastLife() {
    // A model the registry could not file goes straight back to its pool without Recycle: what
    // that life took (its car, a parking place, a gown) goes back now instead of riding along.
    GiveBackParking();
    if (engine::GameObject* car = carObj.Get()) ResourceMgr::GetInstance().Recycle(car, false);
    if (newModel) RecoverPatientModel();
}

void Patient::Recycle() {
    // A patient that leaves before getting back into its car (killed, caught, cleared) still
    // holds its parking place: without this the car park fills up with places nobody uses.
    GiveBackParking();
    // Likewise an emergency bed: only a cure frees it otherwise, and a lost bed stops the ambulances.
    CasualtyMgr::GetInstance().RecycleCasualtyCureEvent(this);
    // Runs while carObj is still set, because GetDownCar works on it; the car goes back to its
    // pool only on the next line.
    CopyFinishRecycle();
    if (engine::GameObject* car = carObj.Get()) ResourceMgr::GetInstance().Recycle(car, false);
    carObj = nullptr;
    _carWheelCtrl = nullptr;
    if (GameSceneEventTarget* target = GameSceneEventTarget::GetInstance()) target->QueueRemoveRole(*this);
    RecoverPatientModel();
    StopCollisionMonitor();
    HideEffectAngry();
    RoleTitleMgr::GetInstance().RemoveTalkEvent(this);
    ShowMedicineObj(false);
}

// A negative index means that no device is held. Resetting it to -1 after the return keeps a
// second call from giving back a device that another patient may have taken by then.
void Patient::RecycleCureDevice() {
    ::PatientData* data = patientData.Get();
    if (!data || data->UseCureDeviceIndex() < 0) return;
    CureDeviceQueueCtrl::GetInstance().RecycleCureDevice(data->PatientDepartmentType(),
                                                         data->UseCureDeviceIndex(), *this);
    data->UseCureDeviceIndex(-1);
}

void Patient::ExitHospital() {
    if (::PatientData* data = patientData.Get()) data->SetExitHospitalData();
    if (GameSceneEventTarget* target = GameSceneEventTarget::GetInstance()) target->QueueRemoveRole(*this);
    // Comes last, so that the AI chooses its next step with the exit data already set and the
    // patient out of the queues.
    if (PatientAI* ai = patientAi.Get()) ai->ChangeThink();
}

void Patient::OnKill() {
    if (PatientAI* ai = patientAi.Get()) ai->OnKill(true);
}

void Patient::OnCaught() {
    if (PatientAI* ai = patientAi.Get()) ai->OnCaught();
}

void Patient::StartStretcherPatientAI() {
    if (PatientAI* ai = patientAi.Get()) ai->StartStretcherPatientAI();
}

void Patient::SetGuidePatient() {
    if (::PatientData* data = patientData.Get()) data->IsGuideRole(true);
}

void Patient::SetFirstGuidePatient() {
    if (::PatientData* data = patientData.Get()) data->IsFirstGuideRole(true);
}

void Patient::AddPay(int32_t money) {
    if (::PatientData* data = patientData.Get()) data->AddPay(money);
}

MoneyData Patient::GetPayMoney() const {
    const ::PatientData* data = patientData.Get();
    // A patient without data pays 0.
    return MoneyData(data ? data->GetPayMoney() : 0);
}

::Doctor* Patient::Doctor() const {
    // Looked up by the patient's department on each call and not stored, so the answer follows a
    // change of department. Null without data.
    const ::PatientData* data = patientData.Get();
    return data ? RoleMgr::GetInstance().GetDepartmentTypeDoctor(data->PatientDepartmentType()) : nullptr;
}

::Nurse* Patient::Nurse() const {
    // Found through the department like the doctor, and likewise null without data.
    const ::PatientData* data = patientData.Get();
    return data ? RoleMgr::GetInstance().GetDepartmentTypeNurse(data->PatientDepartmentType(), 0) : nullptr;
}
