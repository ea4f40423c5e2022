#pragma once
// The boost page: a new star of the happiness rating grants a speed-cure boost, one minute by
// claiming or two by a rewarded video, and pulls the rating back down. A close without a choice
// (the backdrop, a starting tutorial) takes the free minute, so a star is never left unpaid.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UIGetBuff final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIGetBuff";
    static constexpr int32_t kBadges = 3;

    UIGetBuff();
    ~UIGetBuff() override;

    void RegisterComponents() override;
    void RegisterEvents() override;
    void Refresh() override;
    void OnOpened() override;
    void OnClosed() override;

    void UpdateHightIcons();
    // Grants `second` minutes of boost (the argument is minutes) and lowers the rating.
    void GetSpeedCureReward(int32_t second);
    void OnBtnClaim(const std::string& name);
    void OnBtnDouble(const std::string& name);
    void OnRewardAdResut(bool isSuccess);
    void OnUpdateAdBtnState(int32_t key, const QEventSystem::Args& param);
    void OnStartGuide(int32_t key, const QEventSystem::Args& param);
    // The badge the star count points at: 1 ... 3 whatever the stored count.
    static int32_t BadgeIndex(int32_t star);

    engine::Ref<engine::Button> m_btnClaim;
    engine::Ref<engine::Button> m_btnDouble;
    engine::Ref<engine::Text> m_btnDoubleText;
    engine::Ref<engine::Button> btn_reward_bg;
    engine::Ref<engine::Button> btn_item_bg;
    std::array<engine::Ref<engine::Image>, kBadges> m_badgeIcons;
    std::vector<engine::Ref<engine::GameObject>> m_effectList;

  private:
    void PlaceEffect(engine::GameObject* effect, engine::Image* badge);
    void ReturnEffects();

    bool m_registered = false;
    bool m_chosen = false;  // this showing's boost was granted
    engine::Ref<engine::GameObject> m_burst;
    engine::Subscription m_burstTimer;
};
