/*
 * Gives a nurse-based role its cook's parts: its own brain, data and animator, the pan, and the
 * time a dish takes.
 */
#include "staff/Cook.h"

#include <algorithm>

#include "characters/RoleOwnComponent.h"
#include "data/GlobalConfig.h"
#include "staff/CookAI.h"
#include "staff/NurseNavMeshAgent.h"
#include "staff/WaiterCookAnimator.h"

double Cook::CookingTime(double bonus) {
    // Every 100 points of bonus take off one second. With a base of 10, a bonus of 250 gives 7.5
    // seconds, and 1500 would give -5, which is raised to 0.1.
    const double time =
        static_cast<double>(Config::GlobalConfig::getInstace().Dining_cookingcd) - bonus / 100.0;
    return std::max(time, MinCookingTime);
}

void Cook::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    cookai = engine::Ref<CookAI>(&RoleOwnComponent<NurseAI, CookAI>(obj));
    cookData = engine::Ref<::CookData>(&RoleOwnComponent<::NurseData, ::CookData>(obj));
    roleAnimator = engine::Ref<RoleAnimator>(&RoleOwnComponent<RoleAnimator, WaiterCookAnimator>(obj));
    // A cook walks at the contract's pace: a waiter's agent from an earlier life goes.
    RoleOwnComponent<::NurseNavMeshAgent, ::NurseNavMeshAgent>(obj);
    Nurse::RegisterComponent();
}

void Cook::Recycle() {
    ShowPan(false);
    ShowFood(false);
    Nurse::Recycle();
}

void Cook::GiveUpFood() {
    if (CookAI* ai = cookai.Get()) ai->GiveUpFood();
}
CookAI* Cook::GetCookAI() const {
    return cookai.Get();
}

engine::GameObject* Cook::PanObj() {
    return Prop(panObj, "Cook_R", false);
}

void Cook::ShowPan(bool show) {
    if (show) {
        if (engine::GameObject* pan = PanObj()) pan->SetActive(true);
    } else {
        // Works on panObj directly, since PanObj() would make a pan merely to put it away.
        RecycleProp(panObj);
    }
    if (::CookData* data = cookData.Get()) data->IsHavePan(show);
}
