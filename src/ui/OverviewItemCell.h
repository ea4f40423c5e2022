/*
 * Declares a list cell that holds references to its widgets beside the state it draws from: the
 * department shown, its bonus data and its lock flag. The list side reaches it through the
 * ItemCell overrides, and game events reach it through handlers that share one signature. Button
 * handlers form a third way in, each taking a name.
 */
#pragma once
// One department's row of the overview page: picture and name, lock, headline bonus, working
// state (at work, doctor resting, equipment broken) and a button that flies the camera there
// and opens its upgrade page.

#include <string>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentPowerUpData.h"
#include "hospital/DepartmentType.h"
#include "ui/ItemCell.h"

class OverviewItemCell : public ItemCell {
  public:
    // The numbers in the state keys do not follow the order of declaration: at work is 06, broken
    // 07 and resting 08. Pick a key by its constant, not by its position.
    static constexpr const char* kLockedTip = "h_overview_09";
    static constexpr const char* kBrokenKey = "h_overview_07";
    static constexpr const char* kRestingKey = "h_overview_08";
    static constexpr const char* kAtWorkKey = "h_overview_06";

    ~OverviewItemCell() override;

    void Init(engine::GameObject& object) override;
    void updateItem(int32_t index) override;
    void BeforeDestory() override;

    void UpdateDepartItemInfo();
    void InitDepartState();
    void InitBasicInfo();
    void InitPowerUpInfo();
    void UpdateDepartmentStateDesc();
    void UpdateItemBgAndGotoBtn();
    std::string GetCureDepartStateName() const;
    std::string GetNoneCureDepartStateName() const;
    void ShowPowerUpItemTips();
    void OnBtnLock(const std::string& name);
    void OnBtnGoTo(const std::string& name);
    void OnBtnPowerBg(const std::string& name);
    void RegisterEvents();
    void UnRegisterEvents();

    // Event handlers take the event key followed by its arguments, so each has to know the layout
    // of args for its own event.
    void OnClosePage(int32_t key, const QEventSystem::Args& args);
    void OnStaffUpdate(int32_t key, const QEventSystem::Args& args);
    void OnDepartmentUpdate(int32_t key, const QEventSystem::Args& args);
    void OnRoleRest(int32_t key, const QEventSystem::Args& args);
    void OnRoleGotoWork(int32_t key, const QEventSystem::Args& args);
    void OnDepartmentDeviceError(int32_t key, const QEventSystem::Args& args);
    void OnFinishFixDepartmentDevice(int32_t key, const QEventSystem::Args& args);

    // The references start empty. The Show helpers in PageWidgets accept an empty one and then do
    // nothing.
    engine::Ref<engine::Image> m_itemBg;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_iconLock;
    engine::Ref<engine::Image> m_powerBg;
    engine::Ref<engine::Image> m_powerIcon;
    engine::Ref<engine::Image> m_powerMiniIcon;
    engine::Ref<engine::Text> m_name;
    engine::Ref<engine::Text> m_txtLock;
    engine::Ref<engine::Text> m_txtState;
    engine::Ref<engine::Text> m_txtPowerNum;
    engine::Ref<engine::Button> m_btnLock;
    engine::Ref<engine::Button> m_btnGoto;
    engine::Ref<engine::Button> m_btnPowerBg;
    bool m_regEventOK = false;
    // The default names no real department, so a cell that has not been filled cannot be mistaken
    // for one.
    DepartmentType m_departType = DepartmentType::Unkown;
    PowerUpData m_powerData;
    // A new cell counts as locked until its state has been set.
    bool m_isUnlocked = false;

  private:
    // The staff character of a rest or work event belongs to this row's department.
    bool IsOwnStaff(const QEventSystem::Args& args) const;
};
