#pragma once
// The coin a cured patient drops. Collecting it (by a tap or after 10 s) comes with the patients.

#include <cstdint>

#include "engine/scene/Component.h"

class PatientMoneyItem : public engine::Component {
  public:
    void Money(int32_t money) { m_money = money; }
    int32_t Money() const { return m_money; }
    virtual void Click() {}

  private:
    int32_t m_money = 0;
};
