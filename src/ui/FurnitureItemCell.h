#pragma once
// One entry of the furniture level-up page's list (a staff type or a furniture type of the
// page's department): picture, level, a badge saying whether the next purchase is affordable,
// and a background telling selected, owned and not owned apart. Tapping it selects the entry.

#include <cstdint>
#include <string>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentType.h"
#include "ui/ItemCell.h"
#include "ui/UIFurnitureLevelUpData.h"

class UIFurnitureLevelUp;

class FurnitureItemCell : public ItemCell {
  public:
    static constexpr const char* kSelectedSprite = "h_fur_chosen";
    static constexpr const char* kOwnedSprite = "h_fur_unlock";
    static constexpr const char* kNotOwnedSprite = "h_fur_locked";
    static constexpr const char* kNotOwnedTint = "A6B0F5";

    FurnitureItemCell();
    ~FurnitureItemCell() override;

    void Init(engine::GameObject& go) override;
    void updateItem(int32_t index) override;
    void BeforeDestory() override;
    virtual void UpdateItemCell(int32_t index);

    void RegisterEvents();
    void UnRegisterEvents();
    void SelectItem();
    void OnBtnClickMe(const std::string& btn);
    engine::Image* BgItem() const { return m_bg.Get(); }
    int32_t ItemId() const { return m_id; }
    const UIFurnitureLevelUpData& Data() const { return uiFurnitureLevelUpData; }

    void UpdateStaffInfo(DepartmentType departType, int32_t index);
    void UpdateStaffInfoToStaffID(DepartmentType departType, int32_t id);
    void UpdateFurnitureInfo(int32_t furnitureType, int32_t furnitureLevel);
    void SetFurnitureCanBuy(int32_t fType, int32_t fLevel);
    void SetStaffCanBuy(int32_t sID, bool isUnlock);
    void SetCanLevelUp(bool can, bool unLock);
    void UpdateItemBgSprite(int32_t selectIndex);

    void OnClosePage(int32_t key, const QEventSystem::Args& args);
    void OnClickUIFurnitureItem(int32_t key, const QEventSystem::Args& args);
    void OnDepartmentUpdate(int32_t key, const QEventSystem::Args& args);
    void OnStaffUpdate(int32_t key, const QEventSystem::Args& args);
    void OnGoldChanged(int32_t key, const QEventSystem::Args& args);

    engine::Ref<engine::Image> m_bg;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_addStaff;
    engine::Ref<engine::Text> m_level;
    engine::Ref<engine::Text> m_level2;
    engine::Ref<engine::GameObject> m_baseLvNode;
    engine::Ref<engine::GameObject> m_nodeLevel;
    engine::Ref<engine::GameObject> m_nodeLevelUp;
    engine::Ref<engine::GameObject> m_nodeAdd;
    int32_t m_id = -1;
    bool m_regEventOK = false;
    UIFurnitureLevelUpData uiFurnitureLevelUpData;
    UIFurnitureLevelUp* furnitureLvUp = nullptr;  // the page lives as long as the process
    int32_t m_selectIndex = -1;

  private:
    DepartmentType Department() const;
    void SetLevelTexts(const std::string& level);
};
