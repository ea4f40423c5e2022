#pragma once
// The page through which the player equips and staffs one unlocked department: a list of the
// department's staff types followed by its furniture types; the selected entry at the top with
// its bonus slots, the department's bonus totals with the step the entry's next level adds, and
// one buy, hire or upgrade button with the price in gold or diamonds. Page data: the DepartmentType.
// It is the only sender of DepartmentUpdate and StaffUpdate.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/QEventSystem.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentPowerUpData.h"
#include "hospital/DepartmentType.h"
#include "ui/MoneyType.h"
#include "ui/UIBase.h"
#include "ui/UIFurnitureLevelUpData.h"
#include "ui/VerticalScrollMove.h"

class FurnitureItemCell;

class UIFurnitureLevelUp final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIFurnitureLevelUp";
    static constexpr const char* kHireCaption = "h_hire_02";
    static constexpr const char* kBuyCaption = "h_dec_desc_01";
    static constexpr const char* kBoughtTip = "h_tip08";
    static constexpr size_t kDepartSlots = 6;
    static constexpr size_t kItemSlots = 3;

    UIFurnitureLevelUp();
    ~UIFurnitureLevelUp() override;

    void Awake() override;
    void Refresh() override;
    void RegisterComponents() override;
    void RegisterEvents() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnTouchUp(engine::GameObject* go) override;
    engine::Transform* GetGuideWidget(GuideType guideType, int32_t step) override;

    DepartmentType GetDepartmentType() const { return m_departType; }
    std::string GetCurrnetDepartName() const;
    std::string GetCurrnetItemName() const;
    std::string GetGuideItemCellName() const;

    void InitItemList();
    void UpdateSelectItemInfo(int32_t index);
    void UpdateStaffInfo(int32_t staffId);
    void UpdateFurnitureInfo(int32_t furnitureType, int32_t furnitureLevel);
    // The entry's bonus slots, from its lines up to its current level and up to its next one.
    void UpdatePowerUpInfo(bool furniture);
    void UpdateFurCurNextPowerUpInfo(const std::vector<PowerUpData>& current,
                                     const std::vector<PowerUpData>& next);
    // Entry slot `index` with the current and the next line there (either may be none).
    void UpdateItemPowerUpInfo(size_t index, const PowerUpData* current, const PowerUpData* next);
    void UpdateDepartInfo();
    // The department's bonus slots: each kind's total and the step the entry's next level adds.
    void UpdateDepartCurNextPowerUp();

    // The price of the selected entry's next purchase.
    void SetUnlockMoney(float money, int32_t diamond);
    MoneyType GetUnlockMoneyType() const;
    int32_t GetUnlockMoney() const;

    void OnBtnUnLockOrUpgrade(const std::string& name);
    void OnBtnClose(const std::string& name);
    void OnBtnDepartPowerIcon(const std::string& name);
    void OnBtnFurniturePowerIcon(const std::string& name);
    void ShowPowerUpItemTips(engine::Button* btn, const PowerUpData& powerData);

    void CameraLookAtDepartment();
    void CameraLookAtSelectItem(int32_t index);
    void CameraLookAtSelectStaff(DepartmentType departType, int32_t staffIndex);
    void CameraLookAtSelectFurniture(int32_t furIndex);

    void OnClickUIFurnitureItem(int32_t key, const QEventSystem::Args& args);
    void OnDepartmentUpdate(int32_t key, const QEventSystem::Args& args);
    void OnStaffUpdate(int32_t key, const QEventSystem::Args& args);
    void OnGoldChanged(int32_t key, const QEventSystem::Args& args);

    DepartmentType m_departType = DepartmentType::Unkown;
    UIFurnitureLevelUpData m_uiFurLevelUpData;
    int32_t m_curIndex = -1;
    FurnitureItemCell* m_GuideItemcell = nullptr;  // a cell of m_ItemList, forgotten when the list empties
    engine::Dictionary<MoneyType, int32_t> m_unlockMoney{{MoneyType::Money, 0}, {MoneyType::Diamond, 0}};
    const std::string StrAddTpl = "{0}<color=#00ff00>+{1}</color>";
    const std::string StrMinusTpl = "{0}<color=#00ff00>-{1}</color>";
    // The department bonus slots 1 to 6 and the entry bonus slots 1 to 3: object, button, icon,
    // small overlay icon and number.
    std::array<engine::Ref<engine::GameObject>, kDepartSlots> m_curDepartPowerNodes;
    std::array<engine::Ref<engine::Button>, kDepartSlots> m_curDepartPowerBtns;
    std::array<engine::Ref<engine::Image>, kDepartSlots> m_curDepartPowerIcons;
    std::array<engine::Ref<engine::Image>, kDepartSlots> m_curDepartPowerMiniIcons;
    std::array<engine::Ref<engine::Text>, kDepartSlots> m_curDepartPowerTexts;
    std::array<engine::Ref<engine::GameObject>, kItemSlots> m_curFurPowerNodes;
    std::array<engine::Ref<engine::Button>, kItemSlots> m_curFurPowerBtns;
    std::array<engine::Ref<engine::Image>, kItemSlots> m_curFurPowerIcons;
    std::array<engine::Ref<engine::Image>, kItemSlots> m_curFurPowerMiniIcons;
    std::array<engine::Ref<engine::Text>, kItemSlots> m_curFurPowerTexts;

    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Button> m_btnUnlock;
    engine::Ref<engine::Button> m_btnUpgrade;
    engine::Ref<engine::Text> m_unlockTxt;
    engine::Ref<VerticalScrollMove> m_ItemList;
    engine::Ref<engine::Image> m_curItemIcon;
    engine::Ref<engine::Text> m_curItemName;
    engine::Ref<engine::Text> m_curItemDesc;
    engine::Ref<engine::Text> m_curItemSkillDesc;
    engine::Ref<engine::Image> m_departIcon;
    engine::Ref<engine::Text> m_departName;
    engine::Ref<engine::GameObject> m_lockCostBg;
    engine::Ref<engine::Text> m_unlockPrice;
    engine::Ref<engine::Image> m_unlockIcon;
    engine::Ref<engine::GameObject> m_upCostBg;
    engine::Ref<engine::Text> m_upgradePrice;
    engine::Ref<engine::Image> m_upgradeIcon;

  private:
    int32_t StaffTypeCount() const;
    // The department's bonus kinds by ascending priority.
    std::vector<PowerUpData> SortedDepartmentPowerUps() const;
    // The entry's bonus lines up to its current level and up to its next one.
    std::vector<PowerUpData> ItemPowerUps(bool nextLevel) const;
    double PowerUpTotal(PowerUpType kind) const;
    static void FillSlotIcons(engine::GameObject* node, engine::Image* icon, engine::Image* miniIcon,
                              PowerUpType kind);
    void DrawPrice(engine::Text* price, engine::Image* icon) const;
    void DrawPrices() const;
    void UnLockOrUpgradeFurniture();
    void UnLockOrUpgradeStaff();
    void ShowUpdateTip() const;
    // Charges the selected entry's price and buys it; false when nothing was charged.
    bool PayAndBuy();
    bool ClosesAfterPurchase() const;
    engine::Subscription m_flashCall;
};
