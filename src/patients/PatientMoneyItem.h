#pragma once
// The coin a treatment, a stay or a spy hit drops: it holds a whole amount of gold, paid as cure
// pay when the player taps it or, untapped, 10 s after it appeared. While it is the tutorial's
// guide item or the first-coin tutorial runs only a tap collects it (the timer waits another
// round). Collected coins go back to their pool.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/time/Subscription.h"

class PatientMoneyItem : public engine::Component {
  public:
    // The amount GetMoney is given for a tap; anything else is the timer.
    static constexpr int64_t kTap = 99;
    // An untapped coin collects itself after this long.
    static constexpr double kCollectSeconds = 10.0;
    // The pickup effect stays this long.
    static constexpr double kPickupEffectSeconds = 1.0;

    void Money(int32_t money) { m_money = money; }
    int32_t Money() const { return m_money; }

    void OnEnable() override;
    void OnDisable() override;
    virtual void Click();
    void GetMoney(int64_t l);

  private:
    void WaitToCollect();
    bool IsHeldForGuide() const;

    int32_t m_money = 0;
    engine::Subscription iDisposableWait;
};
