#include "staff/Cook.h"

#include <algorithm>

#include "data/GlobalConfig.h"
#include "staff/CookAI.h"

double Cook::CookingTime(double bonus) {
    const double time =
        static_cast<double>(Config::GlobalConfig::getInstace().Dining_cookingcd) - bonus / 100.0;
    return std::max(time, MinCookingTime);
}

void Cook::RegisterComponent() {
    CookAI* ai = gameObject().GetComponent<CookAI>();
    if (!ai) ai = &gameObject().AddComponent<CookAI>();
    cookai = engine::Ref<CookAI>(ai);
    Nurse::RegisterComponent();
}

void Cook::GiveUpFood() {
    if (CookAI* ai = cookai.Get()) ai->GiveUpFood();
}
CookAI* Cook::GetCookAI() const {
    return cookai.Get();
}
