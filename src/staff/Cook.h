#pragma once
// The restaurant's cook: cooks the first waiting order at its stove and shelves the dish.

#include "staff/Nurse.h"

class CookAI;

class Cook : public Nurse {
  public:
    // Seconds to cook one dish with the restaurant's cooking bonus P. A large bonus would make it
    // negative; a dish always takes at least a moment.
    static double CookingTime(double bonus);
    static constexpr double MinCookingTime = 0.1;

    void RegisterComponent() override;
    // The cook's guest left: a dish in hand is dropped. Nothing while it is not cooking.
    void GiveUpFood();
    CookAI* GetCookAI() const;

  private:
    engine::Ref<CookAI> cookai;
};
