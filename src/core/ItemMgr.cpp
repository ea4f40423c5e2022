/*
 * Looks reward items up in the item table and pays them out to the player. GetItemToUserData
 * grants first and shows the toast only after success, while GrantItem and ShowItemToast can also
 * be called apart. Gold amounts of cure rewards go through GetItemMount, so the payout and the
 * toast use the same formula.
 */
#include "core/ItemMgr.h"

#include <algorithm>

#include "characters/RoleMgr.h"
#include "core/ItemType.h"
#include "core/MoneyData.h"
#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "hospital/DepartmentMgr.h"
#include "localisation/LanguageMgr.h"
#include "ui/PromptText.h"

ItemMgr::ItemRow ItemMgr::GetItemData(const std::string& id) const {
    return Config::ItemConfig::getInstace().getCell(id);
}

ItemMgr::ItemRow ItemMgr::GetItemData(int32_t id) const {
    return Config::ItemConfig::getInstace().getCell(id);
}

int32_t ItemMgr::GetItemType(int32_t id) const {
    const auto row = GetItemData(id);
    return row ? row->type() : static_cast<int32_t>(ItemType::Invalid);
}

// Both kinds pay gold: CureReward scales with the average cure pay, GoldMoney is a fixed amount.
// An unknown id gives Invalid and so false.
bool ItemMgr::IsGoldType(int32_t id) const {
    const auto type = static_cast<ItemType>(GetItemType(id));
    return type == ItemType::CureReward || type == ItemType::GoldMoney;
}

int32_t ItemMgr::GetItemMount(int32_t id) const {
    const auto row = GetItemData(id);
    if (!row) return 0;
    if (static_cast<ItemType>(row->type()) != ItemType::CureReward) return row->mount();
    // Multiplied in 64 bits and then clamped, because the product can exceed int32_t: an average
    // of 3000000 times 1000 is cut to 2147483647 instead of wrapping.
    const int64_t gold =
        int64_t{DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney()} * row->mount();
    return static_cast<int32_t>(std::clamp<int64_t>(gold, INT32_MIN, INT32_MAX));
}

const engine::Sprite* ItemMgr::GetItemSprite(const std::string& id) const {
    const auto row = GetItemData(id);
    return row ? ResourceMgr::GetInstance().LoadSprite(AtlasType::item, row->icon()) : nullptr;
}

const engine::Sprite* ItemMgr::GetItemSprite(int32_t id) const {
    return GetItemSprite(std::to_string(id));
}

std::string ItemMgr::GetItemName(int32_t id) const {
    const auto row = GetItemData(id);
    return row ? row->name_lang() : std::string();
}

bool ItemMgr::GetItemToUserData(int32_t itemId) {
    if (!GrantItem(itemId)) return false;
    ShowItemToast(itemId);
    return true;
}

// True means that the id has a row. Types that fall to the default case change nothing here and
// still return true.
bool ItemMgr::GrantItem(int32_t itemId) {
    const auto row = GetItemData(itemId);
    if (!row) return false;
    PlayerMgr& player = PlayerMgr::GetInstance();
    switch (static_cast<ItemType>(row->type())) {
        case ItemType::CureReward:
            player.AddGold(GetItemMount(itemId));
            break;
        case ItemType::Diamond:
            player.AddDiamond(row->mount());
            break;
        case ItemType::Hornor:
            player.AddHonor(row->mount());
            break;
        // For patients the amount is a head count, so the call is repeated once per patient; an
        // amount of 0 or less adds nobody.
        case ItemType::NormalPatient:
            for (int32_t i = 0; i < row->mount(); ++i)
                RoleMgr::GetInstance().AddPatientQueueNum();
            break;
        case ItemType::VipPatient:
            for (int32_t i = 0; i < row->mount(); ++i)
                RoleMgr::GetInstance().CreateVIPPatient();
            break;
        case ItemType::GoldMoney:
            player.AddGold(row->mount());
            break;
        default:
            break;
    }
    return true;
}

void ItemMgr::ShowItemToast(int32_t itemId) const {
    const auto row = GetItemData(itemId);
    if (!row) return;
    // The row holds a language key, which is translated here.
    PromptText::CreatePromptText(LanguageMgr::GetInstance().GetLanguageText(row->name_lang()) + " x " +
                                 MoneyData(GetItemMount(itemId)).GetUnitFormat());
}
