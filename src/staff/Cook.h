#pragma once
// The restaurant's cook: cooks the first waiting order at its stove, pan in hand, and shelves the
// dish.

#include "staff/CookData.h"
#include "staff/Nurse.h"

class CookAI;

class Cook : public Nurse {
  public:
    // Seconds to cook one dish with the restaurant's cooking bonus P. A large bonus would make it
    // negative; a dish always takes at least a moment.
    static double CookingTime(double bonus);
    static constexpr double MinCookingTime = 0.1;

    void RegisterComponent() override;
    // The pan and a dish in hand go back to their pools with the life.
    void Recycle() override;
    // The cook's guest left: a dish in hand is dropped. Nothing while it is not cooking.
    void GiveUpFood();
    CookAI* GetCookAI() const;
    ::CookData* CookData() const { return cookData.Get(); }

    // The frying pan in the right hand; made on first use.
    engine::GameObject* PanObj();
    // Hiding returns the pan to its pool and forgets it.
    void ShowPan(bool show);

  private:
    engine::Ref<CookAI> cookai;
    engine::Ref<::CookData> cookData;
    ObjRef panObj;
};
