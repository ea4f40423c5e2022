/*
 * Shows the rewards of a reached level and has LevelMgr grant them when the popup closes or when
 * another level replaces it. Refresh settles the pending level first, then reads the new one from
 * the page data and fills the cells, which are display only. m_rewardLevel is the level waiting to
 * be claimed, with 0 for none. Levels count from 1, while config rows and claims count from 0.
 */
#include "progression/UILevelUpRewards.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "core/ItemMgr.h"
#include "core/LevelMgr.h"
#include "core/MoneyData.h"
#include "core/PlayerMgr.h"
#include "core/SoundMgr.h"
#include "core/SoundName.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentMgr.h"
#include "localisation/LanguageMgr.h"
#include "tutorial/GuideMgr.h"
#include "ui/PageWidgets.h"

namespace {

// Gives null when the cell has no child at that path or the child lacks the component.
template <class T>
T* LevelCellChild(engine::GameObject& cell, std::string_view path) {
    engine::Transform* child = cell.transform().Find(path);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

UILevelUpRewards::UILevelUpRewards() : UIBase(kClassName) {
    m_pageType = PageType::PopUp;
}

void UILevelUpRewards::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnOK = RegistBtnAndClick("bgImage/buttons/btn_ok", [this](const std::string& n) { OnBtnOK(n); });
    if (engine::Transform* cell = FindChild("bgImage/Content/item")) m_itemPrefab = &cell->gameObject();
}

void UILevelUpRewards::Refresh() {
    UIBase::Refresh();
    // The level still pending was shown before this one: it is claimed first, whether or not it
    // needed copies of the cell.
    if (m_rewardLevel >= 1 || !m_dupItems.empty()) {
        GetLevelUpRewards();
        DestoryDupItemTrans();
    }
    InitLevelUpRewardInfo();
    // During the guide the popup closes at once without the sound; the claim is still made in
    // OnClosed.
    if (GuideMgr::GetInstance().IsGuide()) {
        CloseMe();
    } else if (SoundMgr* sound = SoundMgr::Inst()) {
        sound->PlaySound(SoundName::levelup, false);
    }
    // By now the previous level has been claimed, so the save includes it.
    PlayerMgr::GetInstance().SaveData();
}

void UILevelUpRewards::InitLevelUpRewardInfo() {
    if (!m_pageData.IsInt()) return;
    const int32_t level = m_pageData.AsInt();
    // Level 5 reads row 4. A level without a row returns before m_rewardLevel is set, so it is not
    // claimed later.
    const auto row = LevelMgr::GetInstance().GetLevelConfigCell(level - 1);
    if (!row) return;
    InitRewardsItemList(*row);
    if (m_rewardLevel == 0) m_rewardLevel = level;
}

void UILevelUpRewards::InitRewardsItemList(const Config::LevelCell& item) {
    bool first = true;
    if (item.money() >= 1) {
        // The product is taken in 64 bits and then clamped: an average of 3,000,000 times 1,000 is
        // 3,000,000,000, above the 32-bit limit, and shows as 2,147,483,647.
        const int64_t gold =
            int64_t{DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney()} * item.money();
        InitOneRewardItem(first, 0, static_cast<int32_t>(std::clamp<int64_t>(gold, 0, INT32_MAX)));
        first = false;
    }
    if (item.diamond() > 0) {
        InitOneRewardItem(first, 1, item.diamond());
        first = false;
    }
    // The number passed here is an item ID, not an amount; the default case below looks up the
    // amount, name and icon from it.
    if (item.item() > 0) InitOneRewardItem(first, 2, item.item());
}

void UILevelUpRewards::InitOneRewardItem(bool first, int32_t type, int32_t count) {
    engine::GameObject* cell = m_itemPrefab.Get();
    if (!cell) return;
    // The first reward fills the template cell itself and later ones fill copies. With no money
    // but diamonds and an item, the diamonds take the template and the item gets the one copy.
    if (!first) {
        cell = &engine::Engine::Current().Service<engine::Assets>().Instantiate(*cell,
                                                                                cell->transform().parent());
        cell->transform().SetLocalScale({1, 1, 1});
        m_dupItems.emplace_back(cell);
    }
    const ItemMgr& items = ItemMgr::GetInstance();
    LanguageMgr& language = LanguageMgr::GetInstance();
    std::string countText;
    std::string name;
    const engine::Sprite* icon = nullptr;
    switch (type) {
        case 0:
            countText = fmt::format("x{}", MoneyData(count).GetUnitFormat());
            name = language.GetLanguageText("h_eventname_04");
            icon = items.GetItemSprite(203);
            break;
        case 1:
            countText = fmt::format("x{}", count);
            name = language.GetLanguageText("h_eventname_05");
            icon = items.GetItemSprite(101);
            break;
        default:
            countText = fmt::format("x{}", MoneyData(items.GetItemMount(count)).GetUnitFormat());
            name = language.GetLanguageText(items.GetItemName(count));
            icon = items.GetItemSprite(count);
            break;
    }
    PageWidgets::SetSprite(LevelCellChild<engine::Image>(*cell, "img_icon"), AtlasType::item, icon);
    PageWidgets::SetText(LevelCellChild<engine::Text>(*cell, "txt_count"), countText);
    PageWidgets::SetText(LevelCellChild<engine::Text>(*cell, "txt_name"), name);
    cell->SetActive(true);
}

// Claims the pending level once; nothing when none is pending (a level without a row, or one
// already claimed).
void UILevelUpRewards::GetLevelUpRewards() {
    const int32_t level = m_rewardLevel;
    // Cleared before the claim, so a close or refresh set off by the claim itself finds nothing
    // pending.
    m_rewardLevel = 0;
    if (level >= 1) LevelMgr::GetInstance().ClaimLevelUpReward(level - 1);
}

// Only copies are in the list, so the template cell survives for the next level.
void UILevelUpRewards::DestoryDupItemTrans() {
    for (const engine::Ref<engine::GameObject>& copy : m_dupItems)
        if (engine::GameObject* object = copy.Get()) engine::Destroy(object);
    m_dupItems.clear();
}

void UILevelUpRewards::OnBtnOK(const std::string&) {
    CloseMe();
}

// The claim sits here and not in the OK handler, so closing the popup another way grants the
// rewards too.
void UILevelUpRewards::OnClosed() {
    GetLevelUpRewards();
    DestoryDupItemTrans();
    UIBase::OnClosed();
}
