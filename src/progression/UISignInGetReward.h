#pragma once
// The sign-in's doubling page: today's item offered once more for a rewarded video. Opened by the
// sign-in page with the day's cycle number as data; a failed video leaves it open.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/DaysLoginConfig.h"
#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UISignInGetReward final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UISignInGetReward";

    UISignInGetReward();

    void Refresh() override;
    void RegisterComponents() override;
    void OnLocalize() override { RefreshUI(); }

    void RefreshUI();
    void OnBtnDouble(const std::string& name);
    void RewardResut(bool isSuccess);
    void OnBtnClose(const std::string& name);

    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Button> m_btnDouble;
    engine::Ref<engine::Image> m_bonusImg;
    engine::Ref<engine::Text> m_bonusName;
    engine::Ref<engine::Text> m_bonusCount;
    std::shared_ptr<const Config::DaysLoginCell> curDayData;

  private:
    // One doubled reward per showing, however many answers come.
    bool m_granted = false;
};
