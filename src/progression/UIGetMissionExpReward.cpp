/*
 * Lists the rewards of one box and claims them on OK. Refresh takes the box id from the page data
 * and InitRewardsList sizes the scroll list; the list's RewardRowCell objects then call back into
 * UpdateItemCallBack to be filled from MissionsMgr. Rewards are looked up by m_boxId on each
 * update and are not stored in the page.
 */
#include "progression/UIGetMissionExpReward.h"

#include <fmt/format.h>

#include "core/GameEvent.h"
#include "core/ItemMgr.h"
#include "core/MoneyData.h"
#include "core/QEventSystem.h"
#include "engine/ui/Image.h"
#include "localisation/LanguageMgr.h"
#include "localisation/TextLocalization.h"
#include "progression/MissionsMgr.h"
#include "ui/PromptText.h"
#include "ui/TextExtension.h"
#include "ui/UIManager.h"

namespace {

// A row of the reward list; the list counts its rows from 0, the page from 1.
class RewardRowCell final : public ItemCell {
  public:
    explicit RewardRowCell(UIGetMissionExpReward& page) : m_page(&page) {}
    void updateItem(int32_t index) override {
        ItemCell::updateItem(index);
        // Row 0 is passed as 1, and UpdateItemCallBack takes the 1 off again for MissionsMgr.
        m_page->UpdateItemCallBack(*this, index + 1);
    }

  private:
    UIGetMissionExpReward* m_page;
};

}  // namespace

UIGetMissionExpReward::UIGetMissionExpReward() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
}

void UIGetMissionExpReward::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& n) { OnBtnClose(n); });
    RegistBtnAndClick("bgImage/buttons/btn_ok", [this](const std::string& n) { OnBtnOK(n); });
    m_itemList = RegistCompent<VerticalScrollMove>("bgImage/Scroll View");
    m_title = RegistCompent<engine::Text>("bgImage/txt_title_nane");
    // The localisation component is removed first, so that it cannot replace the text set here.
    if (engine::Text* title = m_title.Get()) {
        if (auto* localization = title->gameObject().GetComponent<TextLocalization>())
            engine::Destroy(localization);
        TextExtension::SetText(title, "freeSpinText1");
    }
}

void UIGetMissionExpReward::Refresh() {
    UIBase::Refresh();
    m_boxId = m_pageData.IsString() ? m_pageData.AsString() : std::string();
    InitRewardsList();
}

void UIGetMissionExpReward::InitRewardsList() {
    VerticalScrollMove* list = m_itemList.Get();
    if (!list) return;
    // Cleared before the id is tested, so an empty id does not leave the last box's rows standing.
    list->RemoveAllItems();
    if (m_boxId.empty()) return;
    const auto& rewards = MissionsMgr::GetInstance().GetExpBoxRewardsList(m_boxId);
    list->InitListData(static_cast<int32_t>(rewards.size()),
                       [this] { return std::make_unique<RewardRowCell>(*this); });
}

void UIGetMissionExpReward::UpdateItemCallBack(ItemCell& cell, int32_t index) {
    const auto reward = MissionsMgr::GetInstance().GetExpBoxRewardWithIndex(m_boxId, index - 1);
    if (!reward) return;
    const ItemMgr& items = ItemMgr::GetInstance();
    if (auto* image = cell.GetCompent<engine::Image>("Image")) {
        const engine::Sprite* sprite = items.GetItemSprite(reward->itemId);
        // A missing sprite clears both fields, so a cell updated again does not keep its former
        // picture.
        image->sprite = sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
        image->spriteName = sprite ? sprite->name : std::string();
    }
    if (auto* text = cell.GetCompent<engine::Text>("Text")) {
        // One item may stand for several units: an item mount of 50 with a count of 3 makes 150,
        // before unit formatting.
        const MoneyData amount = MoneyData(items.GetItemMount(reward->itemId)) * reward->count;
        text->text = fmt::format("x{}", amount.GetUnitFormat());
    }
}

void UIGetMissionExpReward::OnBtnClose(const std::string&) {
    CloseMe();
}

void UIGetMissionExpReward::OnBtnOK(const std::string&) {
    CloseMe();
    const std::string id = m_boxId;
    // A refused claim ends here with the page already closed: no event is sent and no prompt
    // shown.
    if (!MissionsMgr::GetInstance().AcceptExpBoxRewards(id)) return;
    QEventSystem::SendEvent(GameEvent::MissionExpRewardBoxAccepted, {engine::Value(id)});
    PromptText::CreatePromptText(
        LanguageMgr::GetInstance().GetLanguageText("kq_bonusmission40", LanguageId::Unknown));
}
