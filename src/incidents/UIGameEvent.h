#pragma once
// The page of one timed offer: what it gives, and up to two of its buttons (pay diamonds, watch a
// video, decline); the close button leaves the offer on the main screen for later. Taking the
// reward grants it and withdraws the offer.
// Page data: a record of std::vector<engine::Value>, item 0 the offer row's key; for the offline
// earnings row item 1 is the offline amount.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/EventConfig.h"
#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/VideoEventType.h"
#include "ui/UIBase.h"

class UIGameEvent final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIGameEvent";
    static constexpr int32_t kDiamondButton = 101;
    static constexpr int32_t kVideoButton = 102;
    static constexpr int32_t kCancelButton = 103;

    UIGameEvent();

    void Refresh() override;
    void RegisterComponents() override;
    void OnOpened() override;

    void UpdateUI();
    void SetRewardItemInfo();
    void SetBottomButtons(const std::string& buttonIds);
    // The row's text key of the button at that place; empty past the third.
    std::string GetBtnName(int32_t position) const;
    VideoEventType GetVideoEventType() const;

    void OnDiamond(const std::string& buttonName);
    void OnVideo(const std::string& buttonName);
    void OnCancel(const std::string& buttonName);
    void OnClose(const std::string& buttonName);
    // The rewarded video's answer (and the diamond purchase's): grants the reward and closes.
    void GetRevenues(bool isSuccess);

    engine::Ref<engine::Button> m_closeBtn;
    engine::Ref<engine::Button> m_diamondBtn;
    engine::Ref<engine::Button> m_videoBtn;
    engine::Ref<engine::Button> m_cancelBtn;
    engine::Ref<engine::Image> m_itemIcon;
    engine::Ref<engine::Image> m_miniIcon;
    engine::Ref<engine::Image> m_miniIcon2;
    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::Text> m_infoText;
    engine::Ref<engine::Text> m_itemNum;
    engine::Ref<engine::Text> m_itemName;
    engine::Ref<engine::Text> m_diamondNum;
    engine::Ref<engine::Text> m_diamondBtnText;
    engine::Ref<engine::Text> m_videoBtnText;
    engine::Ref<engine::Text> m_cancelBtnText;
    int32_t m_eventID = 0;
    int32_t m_doubleOfflineRewardNum = 0;
    Config::EventConfig::CellPtr m_eventCell;

  private:
    std::string AmountText() const;
};
