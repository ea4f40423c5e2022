/*
 * Animates a number text from its last settled amount to a new one. SetNumber ignores an unchanged
 * amount and otherwise schedules a timer, which starts Roll for the digits and Pulse for the scale
 * side by side. The delayed callbacks hold a reference to the component or its transform and test
 * it, because the object may be destroyed before they run.
 */
#include "ui/RunningNumText.h"

#include <exception>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "services/CrashlyticsMgr.h"

namespace {

// Derives equality from the two orderings: amounts match when neither is below the other.
bool SameAmount(const MoneyData& a, const MoneyData& b) {
    return !(a < b) && !(a > b);
}

constexpr float kRollTime = 0.2f;
constexpr float kPulseTime = 0.04f;
constexpr int kPulseVibrato = 10;
constexpr float kPulseElasticity = 1.0f;

}  // namespace

void RunningNumText::RegisterComponentType() {
    engine::ComponentTypes::Register<RunningNumText>("RunningNumText", [](engine::Fields<RunningNumText>& f) {
        f.Add("moneyTextValue", &RunningNumText::moneyTextValue);
    });
}

void RunningNumText::Start() {
    TakeText();
}

void RunningNumText::TakeText() {
    if (m_text == nullptr) m_text = gameObject().GetComponent<engine::Text>();
}

void RunningNumText::SetNumber(int32_t number, float delay) {
    SetNumber(MoneyData(number), delay);
}

// m_oldNum changes only when a roll completes: a number that arrives during a roll rolls from
// the number shown before that roll.
void RunningNumText::SetNumber(const MoneyData& number, float delay) {
    // m_oldNum starts at -1, so a first amount of 0 passes this test and is drawn.
    if (SameAmount(number, m_oldNum)) return;
    const MoneyData change = number - m_oldNum;
    engine::Ref<RunningNumText> self(this);
    engine::Scheduler::Get().After(
        delay,
        [self, number, change] {
            if (self == nullptr) return;
            // The timer may fire before Start has run, so the text is fetched here too; once
            // found, it is not looked up again.
            self->TakeText();
            self->Roll(number, change);
            self->Pulse();
        },
        engine::TimerOptions{.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

void RunningNumText::Roll(const MoneyData& target, const MoneyData& change) {
    engine::Ref<RunningNumText> self(this);
    const MoneyData from = m_oldNum;
    // From 100 with a change of 50, t = 0.5 shows 125.
    engine::tweens::Value(0.0f, 1.0f, kRollTime,
                          [self, from, change](float t) {
                              if (self != nullptr) self->ShowNumber(from + change * t);
                          })
        .SetLink(engine::Ref<engine::Object>(&gameObject()))
        .OnComplete([self, target] {
            CrashlyticsMgr::Reported([&] {
                if (self == nullptr) return;
                // Shows the exact target instead of from + change * 1, so rounding in the
                // interpolation cannot stay on screen.
                self->ShowNumber(target);
                self->m_oldNum = target;
            });
        });
}

void RunningNumText::Pulse() {
    engine::Transform& t = transform();
    // A punch stopped halfway leaves the scale off its rest value. It is put back to 1 before the
    // next one starts, so quick successive pulses do not add up.
    if (punchScale.IsActive()) {
        punchScale.Kill();
        t.SetLocalScale({1, 1, 1});
    }
    engine::Ref<engine::Transform> target(&t);
    punchScale = engine::tweens::PunchScale(t, moneyTextValue, kPulseTime, kPulseVibrato, kPulseElasticity)
                     .OnComplete([target] {
                         CrashlyticsMgr::Reported([&] {
                             if (target != nullptr) target->SetLocalScale({1, 1, 1});
                         });
                     });
}

void RunningNumText::ShowNumber(const MoneyData& number) {
    if (m_text != nullptr) m_text->text = number.GetUnitFormat();
}
