#pragma once
// The prize wheel's prize page: the prize won, already granted with the spin. Its close button,
// its accept button and a tap outside all accept: the toast of the prize, the reward sound, and
// the page closes. Opened with the won row's key as data.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/SlotMgr.h"
#include "ui/UIBase.h"

class UISlotGetReward final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UISlotGetReward";

    UISlotGetReward();

    void Refresh() override;
    void RegisterComponents() override;
    void OnTouchCloseMe() override { OnAccept(); }
    void OnLocalize() override { RefreshUI(); }

    void RefreshUI();
    void OnAccept();

    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Button> m_btnAccept;
    engine::Ref<engine::Image> m_bonusImage;
    engine::Ref<engine::Text> m_bonusName;
    engine::Ref<engine::Text> m_bonusValue;
    SlotMgr::SlotRow m_prize;

  private:
    bool m_accepted = false;  // this showing's accept ran
};
