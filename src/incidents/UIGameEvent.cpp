/*
 * Shows one timed offer and turns a tap into its outcome. Refresh reads the offer key from the
 * page data, stores the matching row in m_eventCell and redraws; the drawing code and the paying
 * handlers work from that shared row, which may be null. Diamonds and the rewarded video both end
 * in GetRevenues, which grants the reward and then uses OnCancel to close the page and withdraw
 * the offer. The close button skips that path, so the offer stays active.
 */
#include "incidents/UIGameEvent.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/MoneyData.h"
#include "core/PlayerMgr.h"
#include "engine/base/Log.h"
#include "incidents/GameEventMgr.h"
#include "incidents/GameEventType.h"
#include "services/ADMgr.h"
#include "services/ThirdPartMgr.h"
#include "services/ThirdPartTAEventTool.h"
#include "tutorial/GuideMgr.h"
#include "ui/PageWidgets.h"
#include "ui/TextExtension.h"

namespace {

// An amount or a price as the page shows it: "x" and the value.
std::string OfferTimes(const std::string& value) {
    std::string text = "x";
    text += value;
    return text;
}

// A missing row counts as Unknown, so callers can switch on the type without a null check of their
// own.
GameEventType OfferRowType(const Config::EventConfig::CellPtr& row) {
    return row ? static_cast<GameEventType>(row->type()) : GameEventType::Unknown;
}

// Item `index` of the page data as an int; none for anything else.
std::optional<int32_t> OfferPageInt(const engine::Value& pageData, size_t index) {
    // The shape is checked step by step: data that is no record, too few items or an item that is
    // no int gives nullopt.
    if (!pageData.IsRecord()) return std::nullopt;
    try {
        // A throw here, as from a record of another type, ends in the catch below and gives the
        // same empty answer.
        const auto& items = pageData.AsRecord<std::vector<engine::Value>>();
        if (index >= items.size() || !items[index].IsInt()) return std::nullopt;
        return items[index].AsInt();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

UIGameEvent::UIGameEvent() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
}

void UIGameEvent::RegisterComponents() {
    UIBase::RegisterComponents();
    // The paths name nodes of the page's layout; a node renamed there needs the same change here.
    m_closeBtn = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& n) { OnClose(n); });
    m_diamondBtn =
        RegistBtnAndClick("bgImage/buttons/btn_diamond", [this](const std::string& n) { OnDiamond(n); });
    m_videoBtn = RegistBtnAndClick("bgImage/buttons/btn_video", [this](const std::string& n) { OnVideo(n); });
    m_cancelBtn =
        RegistBtnAndClick("bgImage/buttons/btn_cancel", [this](const std::string& n) { OnCancel(n); });
    m_itemIcon = RegistCompent<engine::Image>("bgImage/img_bonus");
    m_miniIcon = RegistCompent<engine::Image>("bgImage/img_bonus_mini");
    m_miniIcon2 = RegistCompent<engine::Image>("bgImage/img_bonus_mini/jiaobiao");
    m_titleText = RegistCompent<engine::Text>("bgImage/title");
    m_infoText = RegistCompent<engine::Text>("bgImage/Image/Text1");
    m_itemNum = RegistCompent<engine::Text>("bgImage/img_bonus_mini/bonus_num");
    m_itemName = RegistCompent<engine::Text>("bgImage/bonus_name");
    m_diamondNum = RegistCompent<engine::Text>("bgImage/buttons/btn_diamond/num");
    m_diamondBtnText = RegistCompent<engine::Text>("bgImage/buttons/btn_diamond/txt");
    m_videoBtnText = RegistCompent<engine::Text>("bgImage/buttons/btn_video/txt");
    m_cancelBtnText = RegistCompent<engine::Text>("bgImage/buttons/btn_cancel/txt");
}

void UIGameEvent::OnOpened() {
    UIBase::OnOpened();
    if (GuideMgr::GetInstance().IsGuide()) CloseMe();
}

void UIGameEvent::Refresh() {
    UIBase::Refresh();
    // No offer is taken while a tutorial runs.
    if (GuideMgr::GetInstance().IsGuide()) {
        // Leaves before the offer fields are touched, so they keep their earlier values.
        CloseMe();
        return;
    }
    // Missing or malformed data becomes key 0. The lookup may then give a null row, which the
    // drawing and reward code test before they read it.
    m_eventID = OfferPageInt(m_pageData, 0).value_or(0);
    m_eventCell = Config::EventConfig::getInstace().getCell(m_eventID);
    // The row must be looked up first, since its type decides whether item 1 is read.
    if (OfferRowType(m_eventCell) == GameEventType::OffLineRewards)
        m_doubleOfflineRewardNum = OfferPageInt(m_pageData, 1).value_or(0);
    UpdateUI();
}

void UIGameEvent::UpdateUI() {
    SetRewardItemInfo();
    // Without a row the empty list hides the three choice buttons; the close button is not
    // affected.
    SetBottomButtons(m_eventCell ? m_eventCell->buttonid() : std::string());
}

// Reads the row without a null check: SetRewardItemInfo, its caller, has already returned when
// there is none.
std::string UIGameEvent::AmountText() const {
    const Config::EventCell& row = *m_eventCell;
    switch (OfferRowType(m_eventCell)) {
        case GameEventType::AddMoney:
            return OfferTimes(MoneyData(GameEventMgr::AddMoneyAmount(row)).GetUnitFormat());
        case GameEventType::OffLineRewards:
            return OfferTimes(MoneyData(m_doubleOfflineRewardNum).GetUnitFormat());
        // num01 is multiplied by 60, so a row value of 5 is formatted as 300, between the "x" and
        // the unit of the current language.
        case GameEventType::DoubleRevenues:
        case GameEventType::AutoClick:
            // The boost's seconds.
            return OfferTimes(MoneyData(row.num01() * 60).GetUnitFormat()) +
                   (CSUtils::IsCurrentChineseLanguage() ? "秒" : "s");
        // A plain count without unit formatting: 3 shows as "x3".
        default:
            return OfferTimes(std::to_string(row.num01()));
    }
}

void UIGameEvent::SetRewardItemInfo() {
    if (!m_eventCell) return;
    const Config::EventCell& row = *m_eventCell;
    TextExtension::SetText(m_titleText.Get(), row.name_lan());
    TextExtension::SetText(m_infoText.Get(), row.desc_lan());
    TextExtension::SetText(m_itemName.Get(), row.eventdesc(), std::to_string(row.num01()));
    PageWidgets::SetSprite(m_itemIcon.Get(), AtlasType::item, row.icon());
    PageWidgets::SetSprite(m_miniIcon.Get(), AtlasType::main, row.miniicon());
    // Hidden first, so that a row without a second icon does not keep the one of an offer shown
    // before.
    PageWidgets::Show(m_miniIcon2, false);
    if (!row.miniicon02().empty()) {
        PageWidgets::Show(m_miniIcon2, true);
        PageWidgets::SetSprite(m_miniIcon2.Get(), AtlasType::main, row.miniicon02());
    }
    // Through the language lookup, which has no row for an amount and shows it as it is.
    TextExtension::SetText(m_itemNum.Get(), AmountText());
}

void UIGameEvent::SetBottomButtons(const std::string& buttonIds) {
    // Starts from all three hidden and shows just the listed ones, so a redraw for another offer
    // leaves no old button behind.
    PageWidgets::Show(m_diamondBtn, false);
    PageWidgets::Show(m_videoBtn, false);
    PageWidgets::Show(m_cancelBtn, false);
    if (buttonIds.empty()) return;
    std::vector<int32_t> ids;
    try {
        // A list that cannot be parsed is logged and leaves the three buttons hidden; the player
        // can still close the page.
        ids = CSUtils::Str2IntList(buttonIds, ',');
    } catch (const std::exception&) {
        engine::log::Warning("UIGameEvent: offer {} lists buttons \"{}\"", m_eventID, buttonIds);
        return;
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        // The caption follows the place in the list, not the button id. With "102,103" the video
        // button gets buttondesc01 and the cancel button buttondesc02. An unknown id shows nothing
        // but still uses up its place.
        const std::string name = GetBtnName(static_cast<int32_t>(i));
        switch (ids[i]) {
            case kDiamondButton:
                PageWidgets::Show(m_diamondBtn, true);
                PageWidgets::SetText(m_diamondNum.Get(),
                                     OfferTimes(std::to_string(m_eventCell ? m_eventCell->diamond() : 0)));
                TextExtension::SetText(m_diamondBtnText.Get(), name);
                break;
            case kVideoButton:
                PageWidgets::Show(m_videoBtn, true);
                TextExtension::SetText(m_videoBtnText.Get(), name);
                break;
            case kCancelButton:
                PageWidgets::Show(m_cancelBtn, true);
                TextExtension::SetText(m_cancelBtnText.Get(), name);
                break;
            default:
                break;
        }
    }
}

std::string UIGameEvent::GetBtnName(int32_t position) const {
    if (!m_eventCell) return {};
    switch (position) {
        case 0:
            return m_eventCell->buttondesc01();
        case 1:
            return m_eventCell->buttondesc02();
        case 2:
            return m_eventCell->buttondesc03();
        default:
            return {};
    }
}

VideoEventType UIGameEvent::GetVideoEventType() const {
    const auto type = static_cast<int32_t>(OfferRowType(m_eventCell));
    // Row types 1 to 6 map to video event types 4 to 9, so type 2 gives 5. Both enums must keep
    // this offset of 3 when values are added or moved.
    if (type >= 1 && type <= 6) return static_cast<VideoEventType>(type + 3);
    return VideoEventType::Unkonwn;
}

void UIGameEvent::OnClose(const std::string&) {
    CloseMe();
}

// Also the last step of a granted reward. The offer is withdrawn by its row type, not by its key;
// m_eventCell is still read after CloseMe.
void UIGameEvent::OnCancel(const std::string&) {
    CloseMe();
    GameEventMgr::GetInstance().RemoveActiveEvent(OfferRowType(m_eventCell));
}

void UIGameEvent::OnDiamond(const std::string&) {
    // A tap that lands while the page shrinks away must not pay again.
    if (!m_eventCell || !IsActive()) return;
    // The diamonds and the boost they buy reach the store together, at once.
    const auto purchase = PlayerMgr::GetInstance().BeginPurchase();
    // Too few diamonds grant nothing and leave the page open. The purchase object lives until this
    // method returns, so payment and reward both fall within its scope.
    if (PlayerMgr::GetInstance().ConsumeDiamond(m_eventCell->diamond())) GetRevenues(true);
}

void UIGameEvent::OnVideo(const std::string&) {
    if (!m_eventCell || !IsActive()) return;
    ThirdPartTAEventTool::GetInstance().StartVideoEvent(GetVideoEventType());
    // The answer comes frames later; it counts only for the offer it was asked for.
    const int32_t asked = m_eventID;
    // Captured with the callback so that the page object can be tested before anything is read
    // through `this`.
    const engine::Ref<engine::GameObject> page = gameObject;
    ThirdPartMgr::ShowRewardedAd([this, asked, page](bool rewarded) {
        // The page test must stay first, because the other two read members. If offer 3 was asked
        // for and the page now shows offer 5, or has closed, the answer is dropped.
        if (page != nullptr && asked == m_eventID && isOpen) GetRevenues(rewarded);
    });
}

// A refused or failed video changes nothing: the offer stays and the page remains open for another
// try.
void UIGameEvent::GetRevenues(bool isSuccess) {
    if (!isSuccess || !m_eventCell) return;
    ThirdPartTAEventTool::GetInstance().EndVideoEvent(GetVideoEventType());
    // Granted before OnCancel, while the offer is still active and its row and offline amount are
    // in place.
    GameEventMgr::GetInstance().AddRevenues(m_eventID, m_doubleOfflineRewardNum);
    OnCancel({});
    ADMgr::GetInstance().PlayVideoFinish(true);
}
