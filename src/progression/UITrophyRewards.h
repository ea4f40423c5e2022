#pragma once
// The reward pop-up of one trophy: what its unpaid completed levels pay, one entry per reward, and
// OK (or a tap outside) to collect. Opened with the trophy index as data; one collect per showing.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UITrophyRewards final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UITrophyRewards";
    static constexpr double kClaimDelaySeconds = 0.5;

    UITrophyRewards();

    void Refresh() override;
    void RegisterComponents() override;
    void RegisterEvents() override {}
    void OnTouchCloseMe() override { OnBtnOK(); }
    void OnClosed() override;

    void OnBtnOK();
    // The template entry for the first reward, copies beside it for the others.
    engine::GameObject* NextEntry(size_t shown);
    void DestroyCopies();

    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_iconBg;
    engine::Ref<engine::Image> m_levelBg;
    engine::Ref<engine::Text> m_level;
    engine::Ref<engine::Text> m_reward_desc;
    engine::Ref<engine::GameObject> m_itemPrefab;
    std::vector<engine::Ref<engine::GameObject>> m_dupItems;
    int32_t m_minRewardLv = 0;
    int32_t m_maxRewardLv = 0;
    engine::Ref<engine::Button> m_btn_ok;

  private:
    int32_t m_index = -1;
    bool m_claimed = false;  // this showing's OK was taken
};
