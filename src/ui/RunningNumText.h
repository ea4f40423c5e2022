#pragma once
// Rolls the number of its text widget to a new amount in 0.2 s (shown in unit format) and pulses
// the text's scale at the same moment. The first amount always rolls.

#include "core/MoneyData.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"
#include "engine/ui/Text.h"

class RunningNumText final : public engine::Component {
  public:
    static void RegisterComponentType();

    void SetNumber(int32_t number, float delay);
    void SetNumber(const MoneyData& number, float delay);

    void Start() override;

    std::string_view TypeName() const override { return "RunningNumText"; }

    engine::Vector3 moneyTextValue{0.2f, 0.2f, 0.2f};

  private:
    void TakeText();
    void Roll(const MoneyData& target, const MoneyData& change);
    void Pulse();
    void ShowNumber(const MoneyData& number);

    engine::Ref<engine::Text> m_text;
    engine::Tween punchScale;
    MoneyData m_oldNum{-1};
};
