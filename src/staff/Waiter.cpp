#include "staff/Waiter.h"

#include <algorithm>

#include "staff/WaiterAI.h"
#include "staff/WaiterNavMeshAgent.h"

float Waiter::MoveSpeed(float bonus) {
    return std::min(2.0f + 2.0f * bonus / 100.0f, 5.0f);
}

float Waiter::MoveAcceleration(float bonus) {
    return std::min(20.0f + 20.0f * bonus / 100.0f, 50.0f);
}

void Waiter::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    WaiterAI* ai = obj.GetComponent<WaiterAI>();
    if (!ai) ai = &obj.AddComponent<WaiterAI>();
    waiterAI = engine::Ref<WaiterAI>(ai);
    WaiterNavMeshAgent* agent = obj.GetComponent<WaiterNavMeshAgent>();
    if (!agent) agent = &obj.AddComponent<WaiterNavMeshAgent>();
    waiterNavMeshAgent = engine::Ref<WaiterNavMeshAgent>(agent);
    Nurse::RegisterComponent();
}

void Waiter::GiveUpFood() {
    if (WaiterAI* ai = waiterAI.Get()) ai->GiveUpFood();
}
WaiterAI* Waiter::GetWaiterAI() const {
    return waiterAI.Get();
}
