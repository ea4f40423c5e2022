/*
 * Plays a burst of coins in timed steps: ShowEffect resets the coins and starts the animator,
 * StartFlights launches them one by one, Fly moves each coin and Land counts arrivals until the
 * page can take the cell back. Awake must have run first, because it collects the coins and their
 * starting places. As cells are reused, each delayed step carries the play number it was started
 * with and does nothing once play_ has moved on.
 */
#include "ui/MoneyEffectCell.h"

#include <exception>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Ease.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "services/CrashlyticsMgr.h"
#include "services/ShakePhone.h"
#include "ui/UIMoneyEffect.h"

void MoneyEffectCell::RegisterComponentType() {
    engine::ComponentTypes::Register<MoneyEffectCell>("MoneyEffectCell");
}

void MoneyEffectCell::Awake() {
    m_MoneyEffectChildList.clear();
    basePositions_.clear();
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::Transform* child = t.GetChild(i);
        // A child without an Image still gets an entry, so that index i means the same child in
        // both lists and in GetChild.
        m_MoneyEffectChildList.emplace_back(child->gameObject().GetComponent<engine::Image>());
        basePositions_.push_back(child->localPosition());
    }
    m_Animator = gameObject().GetComponent<engine::Animator>();
}

void MoneyEffectCell::ShowEffect(const engine::Vector2& position, MoneyType moneyType, UIMoneyEffect* page) {
    transform().SetLocalPosition({0, 0, 0});
    m_CurPlayCount = 0;
    m_TargetPosition = position;
    m_MoneyType = moneyType;
    uiMoneyEffect = page;
    // Raised before anything is scheduled, so the callbacks below capture the new number and those
    // of the previous play no longer match.
    ++play_;
    ResetCoins();

    // Other currencies, or a null page, leave the coins with the sprites they have.
    if (page && (moneyType == MoneyType::Money || moneyType == MoneyType::Diamond)) {
        const auto& sprite = moneyType == MoneyType::Money ? page->MoneySprite() : page->DiamondSprite();
        for (auto& image : m_MoneyEffectChildList)
            if (image != nullptr) image->sprite = sprite;
    }

    if (m_Animator != nullptr) {
        m_Animator->SetEnabled(true);
        m_Animator->SetBool("play", true);
    }
    // The Ref is compared with null when the timer fires, and the number is copied: together they
    // tell a vanished cell from one that has begun another play.
    engine::Ref<MoneyEffectCell> self(this);
    const uint32_t play = play_;
    engine::Scheduler::Get().After(
        money_delay_time,
        [self, play] {
            if (self == nullptr || self->play_ != play) return;
            if (self->m_Animator != nullptr) {
                // The animator is switched off before the flights start, so that it cannot go on
                // driving the coins while the tweens move them.
                self->m_Animator->SetBool("play", false);
                self->m_Animator->SetEnabled(false);
            }
            self->StartFlights();
        },
        engine::TimerOptions{.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

// The opening animation starts every coin from where the template puts it, at full size; the
// previous play left them at the target with no size.
void MoneyEffectCell::ResetCoins() {
    for (size_t i = 0; i < m_MoneyEffectChildList.size(); ++i) {
        engine::Transform& coin = *transform().GetChild(static_cast<int>(i));
        // A flight still running from the last play would pull the coin away again, so its tweens
        // end before the position is restored.
        engine::tweens::KillTweens(coin);
        coin.SetLocalPosition(basePositions_[i]);
        coin.SetLocalScale({1, 1, 1});
    }
}

void MoneyEffectCell::StartFlights() {
    engine::Ref<MoneyEffectCell> self(this);
    const uint32_t play = play_;
    // Coin i starts i × 0.05 s after the first. With 10 coins the last one leaves 0.6 + 0.45 =
    // 1.05 s after ShowEffect, lands at about 1.23 s and the cell is recycled at about 1.77 s.
    for (int32_t i = 0; i < m_MaxCount(); ++i) {
        if (i == 0) {
            Fly(0);
            continue;
        }
        engine::Scheduler::Get().After(
            intervalTime * static_cast<float>(i),
            [self, play, i] {
                if (self != nullptr && self->play_ == play) self->Fly(i);
            },
            engine::TimerOptions{.owner = engine::Ref<engine::GameObject>(&gameObject())});
    }
}

void MoneyEffectCell::Fly(int32_t index) {
    engine::Transform* coin = transform().GetChild(index);
    if (!coin) return;
    coin->SetLocalScale(scale);
    // The flight runs in world space; the target has only x and y, so the coin keeps its own
    // depth.
    const engine::Vector3 from = coin->position();
    engine::Ref<MoneyEffectCell> self(this);
    const uint32_t play = play_;
    // tweenPos holds just the latest flight, as each coin overwrites it; stopping all of them goes
    // through KillTweens on each coin instead.
    tweenPos = engine::tweens::Move(*coin, {m_TargetPosition.x, m_TargetPosition.y, from.z}, moveTime)
                   .SetEase(engine::Ease::InSine)
                   .OnComplete([self, play, index] {
                       CrashlyticsMgr::Reported([&] {
                           if (self != nullptr && self->play_ == play) self->Land(index);
                       });
                   });
}

void MoneyEffectCell::Land(int32_t index) {
    // Scaling to zero hides the landed coin while its object stays active; ResetCoins brings the
    // size back.
    if (engine::Transform* coin = transform().GetChild(index)) coin->SetLocalScale({0, 0, 0});
    ++m_CurPlayCount;
    ShakePhone::ShakeLight();
    // Counts landings rather than looking at the index, so the last arrival ends the play
    // whichever coin it is.
    if (m_CurPlayCount < m_MaxCount()) return;
    m_CurPlayCount = 0;
    engine::Ref<MoneyEffectCell> self(this);
    const uint32_t play = play_;
    engine::Scheduler::Get().After(
        kFinishWait,
        [self, play] {
            if (self == nullptr || self->play_ != play) return;
            if (self->uiMoneyEffect) self->uiMoneyEffect->Recycle(self.Get());
        },
        engine::TimerOptions{.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

void MoneyEffectCell::SetParent(engine::Transform& child, engine::Transform* parent, bool resetPosition,
                                bool resetScale) {
    // Read before the parent changes, so that the same local values can be written back
    // afterwards.
    const engine::Vector3 position = child.localPosition();
    const engine::Vector3 size = child.localScale();
    child.SetParent(parent, false);
    child.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    child.SetLocalPosition(resetPosition ? engine::Vector3(0, 0, 0) : position);
    child.SetLocalScale(resetScale ? engine::Vector3(1, 1, 1) : size);
}
