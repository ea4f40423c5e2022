#pragma once
// Reward items from the item table: type, amount, icon, name, and granting one to the player.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "data/ItemConfig.h"
#include "engine/assets/SpriteAtlas.h"

class ItemMgr : public Strake::Common::Singleton<ItemMgr> {
  public:
    using ItemRow = std::shared_ptr<const Config::ItemCell>;

    void Init() override {}

    ItemRow GetItemData(const std::string& id) const;
    ItemRow GetItemData(int32_t id) const;
    // The row's type; -1 for an unknown id.
    int32_t GetItemType(int32_t id) const;
    bool IsGoldType(int32_t id) const;
    // 0 for an unknown id; a cure reward is worth its amount times the average cure pay.
    int32_t GetItemMount(int32_t id) const;
    const engine::Sprite* GetItemSprite(const std::string& id) const;
    const engine::Sprite* GetItemSprite(int32_t id) const;
    // The row's name key; empty for an unknown id.
    std::string GetItemName(int32_t id) const;
    // Grants the item and shows its toast; false (nothing shown) for an unknown id.
    bool GetItemToUserData(int32_t itemId);
    // GetItemToUserData in two steps, for a prize granted before it is shown: the grant without
    // the toast (false for an unknown id), and the toast of the item's name and amount.
    bool GrantItem(int32_t itemId);
    void ShowItemToast(int32_t itemId) const;
};
