#pragma once
// One burst of the flying-coins page: an opening animation, then its coins fly one after another
// to the target and vanish there; when the last has landed the cell goes back to its page.
// The coins are the images of the cell's children.

#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "ui/MoneyType.h"

class UIMoneyEffect;

class MoneyEffectCell final : public engine::Component {
  public:
    static void RegisterComponentType();

    // Plays a burst to `position` (world coordinates of the interface) and recycles the cell
    // on `page` when it is over.
    void ShowEffect(const engine::Vector2& position, MoneyType moneyType, UIMoneyEffect* page);
    // Re-parents with the rotation zeroed, keeping the local position and scale unless told to
    // reset them.
    static void SetParent(engine::Transform& child, engine::Transform* parent, bool resetPosition,
                          bool resetScale);

    int32_t m_MaxCount() const { return static_cast<int32_t>(m_MoneyEffectChildList.size()); }
    float IntervalTime() const { return intervalTime; }
    float MoveTime() const { return moveTime; }
    float MoneyDelayTime() const { return money_delay_time; }
    // The landing that ends a play is followed by this wait before the cell is recycled.
    static constexpr float kFinishWait = 0.54f;

    void Awake() override;

    std::string_view TypeName() const override { return "MoneyEffectCell"; }

  private:
    void StartFlights();
    void Fly(int32_t index);
    void Land(int32_t index);
    void ResetCoins();

    std::vector<engine::Ref<engine::Image>> m_MoneyEffectChildList;
    engine::Ref<engine::Animator> m_Animator;
    engine::Vector2 m_TargetPosition{0, 0};
    MoneyType m_MoneyType = MoneyType::Money;
    static constexpr float intervalTime = 0.05f;
    static constexpr float moveTime = 0.18f;
    static constexpr float money_delay_time = 0.6f;
    UIMoneyEffect* uiMoneyEffect = nullptr;
    int32_t m_CurPlayCount = 0;
    engine::Vector3 scale{0.5f, 0.5f, 0.5f};
    engine::Tween tweenPos;

    // Where the coins stand in the template: the opening animation starts them from there.
    std::vector<engine::Vector3> basePositions_;
    // Bumped by every play, so that timers of an earlier play of a reused cell stay quiet.
    uint32_t play_ = 0;
};
