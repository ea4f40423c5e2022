/*
 * Builds the award car from its own data, animator and driving components and plans its route when
 * the data is initialised. The route runs from a reserved parking place to an exit point and a
 * removal point. The reservation is kept apart from the route list, so it can be given back while
 * the car still drives the rest.
 */
#include "incidents/AwardCar.h"

#include "characters/RoleEventBehaviour.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/SceneEventType.h"
#include "incidents/AwardCarAI.h"

namespace {

// The typed link and the base one name the same component, found or added once.
template <class T, class Base>
void CarComponent(engine::GameObject& obj, engine::Ref<T>& typed, engine::Ref<Base>& base) {
    // A link already set is kept, so a repeated call adds no second component.
    if (!typed) {
        T* found = obj.GetComponent<T>();
        typed = engine::Ref<T>(found ? found : &obj.AddComponent<T>());
    }
    base = engine::Ref<Base>(typed.Get());
}

void AddRoutePoint(RoleData& data, RoleEventBehaviour* point) {
    // A missing point is left out and the route gets shorter: with no parking place, the exit
    // point comes first.
    if (point) data.RoleEventBehaviourList.emplace_back(point);
}

}  // namespace

// ---- data ----

void AwardCarData::Init(int32_t configID, RoleBase* role) {
    RoleData::Init(configID, role);
    RoleType(::RoleType::AwardCar);
    InitData();
}

void AwardCarData::InitData() {
    heldParking = nullptr;
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!points) return;
    heldParking = engine::Ref<RoleEventBehaviour>(points->GetUseParking());
    AddRoutePoint(*this, heldParking.Get());
    AddRoutePoint(*this, points->GetRandomSceneEventPos(SceneEventType::carExit, nullptr, -1));
    AddRoutePoint(*this, points->GetRandomSceneEventPos(SceneEventType::carRecycle, nullptr, -1));
}

void AwardCarData::ReleaseParking() {
    RoleEventBehaviour* parking = heldParking.Get();
    // Cleared before the place is handed back, so a second call does nothing; both the backing out
    // and Recycle call this.
    heldParking = nullptr;
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (parking && points) points->RecycleParking(parking);
}

// ---- animator ----

void AwardCarAnimator::Init(RoleBase* role) {
    RoleAnimator::Init(role);
}

void AwardCarAnimator::SetStage(::RoleAnimatorState stage, Action action) {
    if (stage == ::RoleAnimatorState::Ani_Idle) SetInteger(0, std::move(action));
    if (stage == ::RoleAnimatorState::Ani_CLickCar) SetInteger(1, std::move(action));
    // The stage is recorded even when no integer is written; the action is then dropped.
    roleAnimatorState = stage;
}

// ---- driving ----

void AwardCarNavMeshAgent::Init() {
    engine::GameObject& obj = gameObject();
    // The engine's agent has to exist before the shared set-up runs.
    if (!obj.GetComponent<engine::NavMeshAgent>()) obj.AddComponent<engine::NavMeshAgent>();
    PatientNavMeshAgent::Init();
}

// ---- the car ----

void AwardCar::Init(int32_t roleID) {
    Init(roleID, -1);
}

void AwardCar::Init(int32_t roleID, int32_t configID) {
    RoleBase::Init(roleID, configID);
    transform().SetLocalScale(engine::Vector3(1, 1, 1));
}

void AwardCar::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    CarComponent(obj, awardCarAi, roleAi);
    CarComponent(obj, _awardCarData, roleData);
    CarComponent(obj, _awardCarNavMeshAgent, roleNavMeshAgent);
    engine::Ref<AwardCarAnimator> animator;
    // The car keeps no typed animator link, so it is recovered from the base one; an animator of
    // another kind gives null and the car's own is found or added.
    if (auto* found = dynamic_cast<AwardCarAnimator*>(roleAnimator.Get()))
        animator = engine::Ref<AwardCarAnimator>(found);
    CarComponent(obj, animator, roleAnimator);
    // Last, so the base registration meets links that already hold the car's own kinds.
    RoleBase::RegisterComponent();
}

void AwardCar::Recycle() {
    // Before the base recycling, while the car's data is still in place.
    if (::AwardCarData* data = _awardCarData.Get()) data->ReleaseParking();
    RoleBase::Recycle();
}

void AwardCar::StartAI() {
    RoleBase::StartAI();
    if (AwardCarNavMeshAgent* agent = _awardCarNavMeshAgent.Get()) agent->SetCarInfo();
}

AwardCarAI* AwardCar::GetAwardCarAI() const {
    return awardCarAi.Get();
}
