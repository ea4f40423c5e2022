/*
 * Equips a Nurse with the waiter's own brain, data, animator and navigation agent, and turns the
 * speed bonus into capped walking values.
 */
#include "staff/Waiter.h"

#include <algorithm>

#include "characters/RoleOwnComponent.h"
#include "staff/WaiterAI.h"
#include "staff/WaiterCookAnimator.h"
#include "staff/WaiterNavMeshAgent.h"

// The bonus is a percentage: 50 gives 2 + 1 = 3, and from 150 upwards the cap of 5 holds.
float Waiter::MoveSpeed(float bonus) {
    return std::min(2.0f + 2.0f * bonus / 100.0f, 5.0f);
}

// Scales like the speed: 50 gives 30, and the cap of 50 is also reached at 150.
float Waiter::MoveAcceleration(float bonus) {
    return std::min(20.0f + 20.0f * bonus / 100.0f, 50.0f);
}

void Waiter::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    waiterAI = engine::Ref<WaiterAI>(&RoleOwnComponent<NurseAI, WaiterAI>(obj));
    waiterData = engine::Ref<::WaiterData>(&RoleOwnComponent<::NurseData, ::WaiterData>(obj));
    roleAnimator = engine::Ref<RoleAnimator>(&RoleOwnComponent<RoleAnimator, WaiterCookAnimator>(obj));
    waiterNavMeshAgent =
        engine::Ref<WaiterNavMeshAgent>(&RoleOwnComponent<::NurseNavMeshAgent, WaiterNavMeshAgent>(obj));
    Nurse::RegisterComponent();
}

void Waiter::Recycle() {
    ShowFood(false);
    Nurse::Recycle();
}

void Waiter::GiveUpFood() {
    if (WaiterAI* ai = waiterAI.Get()) ai->GiveUpFood();
}
WaiterAI* Waiter::GetWaiterAI() const {
    return waiterAI.Get();
}
