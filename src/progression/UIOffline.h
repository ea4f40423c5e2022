#pragma once
// The offline-earnings page: the gold earned while the player was away (the page data, an int).
// Every close collects it once per showing: accept, close, a tap outside, or a tutorial closing
// the page. When no rewarded video can be played, the close also hands the amount to the offer
// of a second payment.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UIOffline final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIOffline";

    UIOffline();

    void Refresh() override;
    void RegisterComponents() override;
    void OnClosed() override;
    void OnTouchCloseMe() override;

    void UpdateRewardCount();
    // Closes the page; the gold is paid once it has closed.
    void GetOfflineReward();
    void OnBtnAccept(const std::string& name);
    void OnBtnClose(const std::string& name);

    engine::Ref<engine::Image> m_imgReward;
    engine::Ref<engine::Text> m_count;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Button> m_btnAccept;
    // The amount shown; 0 when the page was closed by a guide (no second offer then).
    int32_t m_rewardCount = 0;

  private:
    // Pays this showing's amount unless it was paid.
    void Collect();
    int32_t m_amount = 0;
    bool m_collected = true;
};
