/*
 * Shows one sign-in day's item with its picture, name and amount, and grants that item when a
 * rewarded video ends in success. Refresh turns the page data into a config cell, and the ad's
 * answer later grants from that same cell. The grant goes through a static function of the sign-in
 * page, so both pages give items by one path.
 */
#include "progression/UISignInGetReward.h"

#include <fmt/format.h>

#include "core/AtlasType.h"
#include "core/ItemMgr.h"
#include "core/MoneyData.h"
#include "engine/base/Log.h"
#include "localisation/LanguageMgr.h"
#include "progression/UISignIn.h"
#include "services/ADMgr.h"
#include "services/ThirdPartMgr.h"
#include "services/ThirdPartTAEventTool.h"
#include "ui/PageWidgets.h"

UISignInGetReward::UISignInGetReward() : UIBase(kClassName) {
    m_pageType = PageType::PopUp;
    m_attachResGroup = true;
}

void UISignInGetReward::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& n) { OnBtnClose(n); });
    m_btnDouble =
        RegistBtnAndClick("bgImage/buttons/btn_double", [this](const std::string& n) { OnBtnDouble(n); });
    m_bonusImg = RegistCompent<engine::Image>("bgImage/img_bonus");
    m_bonusName = RegistCompent<engine::Text>("bgImage/bonus_name");
    m_bonusCount = RegistCompent<engine::Text>("bgImage/bonus_num");
}

void UISignInGetReward::Refresh() {
    UIBase::Refresh();
    // Cleared on each showing, so the same page object can grant again the next time it is opened.
    m_granted = false;
    RefreshUI();
}

void UISignInGetReward::RefreshUI() {
    // Page data that is not an integer gives a null cell: the widgets keep what they last showed
    // and RewardResut has nothing to grant.
    curDayData =
        m_pageData.IsInt() ? Config::DaysLoginConfig::getInstace().getCell(m_pageData.AsInt()) : nullptr;
    if (!curDayData) return;
    const ItemMgr& items = ItemMgr::GetInstance();
    const int32_t itemId = curDayData->itemId();
    PageWidgets::SetSprite(m_bonusImg.Get(), AtlasType::item, items.GetItemSprite(itemId));
    PageWidgets::SetText(m_bonusName.Get(),
                         LanguageMgr::GetInstance().GetLanguageText(items.GetItemName(itemId)));
    PageWidgets::SetText(m_bonusCount.Get(),
                         fmt::format("x{}", MoneyData(items.GetItemMount(itemId)).GetUnitFormat()));
}

void UISignInGetReward::OnBtnDouble(const std::string&) {
    ThirdPartTAEventTool::GetInstance().StartVideoEvent(VideoEventType::login_video);
    ThirdPartMgr::ShowRewardedAd([this](bool isSuccess) { RewardResut(isSuccess); });
}

void UISignInGetReward::RewardResut(bool isSuccess) {
    if (!isSuccess) {
        engine::log::Info("UISignInGetReward: the video was not watched; no doubled reward");
        return;
    }
    ThirdPartTAEventTool::GetInstance().EndVideoEvent(VideoEventType::login_video);
    // The flag is set before the grant, so a repeated success answer skips it. The page closes
    // whether or not an item was granted.
    if (curDayData && !m_granted) {
        m_granted = true;
        UISignIn::GetSignInRewardResult(curDayData->itemId());
    }
    CloseMe();
    ADMgr::GetInstance().PlayVideoFinish(true);
}

void UISignInGetReward::OnBtnClose(const std::string&) {
    CloseMe();
}
