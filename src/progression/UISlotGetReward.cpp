/*
 * Presents the prize of a spin and confirms it with a toast and a sound. Refresh looks the won row
 * up from the key in the page data, and OnAccept uses that row for the toast. Nothing is granted
 * here, so closing the page by any path loses no item.
 */
#include "progression/UISlotGetReward.h"

#include <fmt/format.h>

#include "core/AtlasType.h"
#include "core/ItemMgr.h"
#include "core/MoneyData.h"
#include "core/SoundMgr.h"
#include "localisation/LanguageMgr.h"
#include "ui/PageWidgets.h"

UISlotGetReward::UISlotGetReward() : UIBase(kClassName) {
    m_pageType = PageType::PopUp;
}

void UISlotGetReward::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string&) { OnAccept(); });
    m_btnAccept = RegistBtnAndClick("bgImage/buttons/btn_accept", [this](const std::string&) { OnAccept(); });
    m_bonusImage = RegistCompent<engine::Image>("bgImage/img_bonus");
    m_bonusName = RegistCompent<engine::Text>("bgImage/bonus_name");
    m_bonusValue = RegistCompent<engine::Text>("bgImage/bonus_num");
}

void UISlotGetReward::Refresh() {
    UIBase::Refresh();
    // Cleared on each showing, because the page object may be shown again for another prize.
    m_accepted = false;
    RefreshUI();
}

void UISlotGetReward::RefreshUI() {
    // Data that is not an integer gives a null row. The widgets then stay as they were, and
    // OnAccept closes without toast or sound.
    m_prize = m_pageData.IsInt() ? SlotMgr::GetInstance().getItemData(m_pageData.AsInt()) : nullptr;
    if (SlotMgr::IsEmpty(m_prize)) return;
    const ItemMgr& items = ItemMgr::GetInstance();
    const int32_t itemId = m_prize->itemId();
    PageWidgets::SetSprite(m_bonusImage.Get(), AtlasType::item, items.GetItemSprite(itemId));
    PageWidgets::SetText(m_bonusName.Get(),
                         LanguageMgr::GetInstance().GetLanguageText(items.GetItemName(itemId)));
    const MoneyData amount = MoneyData(items.GetItemMount(itemId)) * m_prize->num();
    PageWidgets::SetText(m_bonusValue.Get(), fmt::format("x{}", amount.GetUnitFormat()));
}

// The prize came with the spin; accepting shows it once.
void UISlotGetReward::OnAccept() {
    // A second accept in the same showing only closes the page again.
    if (!m_accepted && !SlotMgr::IsEmpty(m_prize)) {
        m_accepted = true;
        ItemMgr::GetInstance().ShowItemToast(m_prize->itemId());
        if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound(SoundName::ui_get_reward, false);
    }
    CloseMe();
}
