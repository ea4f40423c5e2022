#pragma once
// The penalty page: a low happiness rating brings a one-minute revenue penalty, accepted, or
// cancelled by a rewarded video; either way the rating is pushed back up and the day's penalty
// counted. A close without a choice (the backdrop, a starting tutorial) accepts the penalty.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UIGetDebuff final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIGetDebuff";

    UIGetDebuff();
    ~UIGetDebuff() override;

    void RegisterComponents() override;
    void RegisterEvents() override;
    void Refresh() override;
    void OnClosed() override;

    // Applies (true) or cancels (false) the penalty and raises the rating.
    void ApplyDebuffEffect(bool debuff);
    void OnBtnOK(const std::string& name);
    void OnBtnAdCancel(const std::string& name);
    void OnRewardAdResut(bool isSuccess);
    void OnUpdateAdBtnState(int32_t key, const QEventSystem::Args& param);
    void OnStartGuide(int32_t key, const QEventSystem::Args& param);

    engine::Ref<engine::Button> m_btnOK;
    engine::Ref<engine::Button> m_btnAdCancel;
    engine::Ref<engine::Text> m_btnAdCancelText;
    engine::Ref<engine::Button> m_btnDebuffBg;

  private:
    bool m_registered = false;
    bool m_chosen = false;  // this showing's penalty was applied or cancelled
};
