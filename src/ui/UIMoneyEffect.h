#pragma once
// The flying-coins page: plays coins or diamonds flying to a point of the screen. Bursts are
// cells made from the page's "UIHuoBi" template; they are pooled by the page and never
// destroyed.
//
// Page data: a record of std::vector<engine::Value> holding the target (a record of
// engine::Vector2, world coordinates of the interface) and the MoneyType.

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "ui/MoneyType.h"
#include "ui/UIBase.h"

class MoneyEffectCell;

class UIMoneyEffect final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIMoneyEffect";

    UIMoneyEffect();

    // The page data for a burst to `position`.
    static engine::Value PageData(const engine::Vector2& position, MoneyType moneyType);

    void Awake() override;
    void Refresh() override;
    void RegisterComponents() override;
    void Hide() override;

    void ShowEffect(const engine::Vector2& position, MoneyType moneyType);
    void Recycle(MoneyEffectCell* cell);

    // Loaded from the main atlas on first need; none when the atlas lacks them.
    const std::optional<engine::Sprite>& MoneySprite();
    const std::optional<engine::Sprite>& DiamondSprite();

    const std::deque<engine::Ref<MoneyEffectCell>>& IdleCells() const { return moneyEffectCellPool; }
    const std::vector<engine::Ref<MoneyEffectCell>>& RunningCells() const { return moneyEffectrRunningList; }

  private:
    std::deque<engine::Ref<MoneyEffectCell>> moneyEffectCellPool;
    std::vector<engine::Ref<MoneyEffectCell>> moneyEffectrRunningList;
    std::optional<engine::Sprite> moneySprite;
    std::optional<engine::Sprite> diamondSprite;
    engine::Ref<engine::Transform> uIHuoBiTra;
};
