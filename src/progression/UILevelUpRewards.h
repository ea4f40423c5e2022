#pragma once
// The level-up reward page: the rewards of the level just completed (row new level - 1 of the
// level table; the page data is the new level). Closing claims them; a second level-up while
// the page shows claims the first level's rewards before showing the new ones.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelConfig.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UILevelUpRewards final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UILevelUpRewards";

    UILevelUpRewards();

    void Refresh() override;
    void RegisterComponents() override;
    void OnClosed() override;

    void InitLevelUpRewardInfo();
    void InitRewardsItemList(const Config::LevelCell& item);
    // type 0 gold, 1 diamonds, 2 an item (count is the item id).
    void InitOneRewardItem(bool first, int32_t type, int32_t count);
    void GetLevelUpRewards();
    void DestoryDupItemTrans();
    void OnBtnOK(const std::string& name);

    engine::Ref<engine::Button> m_btnOK;
    engine::Ref<engine::GameObject> m_itemPrefab;
    std::vector<engine::Ref<engine::GameObject>> m_dupItems;
    // The level whose reward is pending; 0 = none.
    int32_t m_rewardLevel = 0;
};
