#pragma once
// The offer of a locked department: its name, a preview of its treatment devices, a description,
// the build time, the gold price and two bonus slots (the pay per treatment and the bonus the
// finished department gives). OK pays and hands the build to the department manager.
// Page data: the DepartmentType.

#include <string>
#include <string_view>
#include <vector>

#include "data/DepartmentConfig.h"
#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentPowerUpData.h"
#include "hospital/DepartmentType.h"
#include "ui/DepartmentPreview.h"
#include "ui/UIBase.h"

class UIUnlockDepartment final : public UIBase, public DepartmentPreview {
  public:
    static constexpr std::string_view kClassName = "UIUnlockDepartment";
    static constexpr const char* kTitleKey = "h_unlockdep_01";
    static constexpr const char* kQuestionKey = "h_unlockdep_02";
    static constexpr const char* kNotPaidTip = "h_unlockdep_04";
    static constexpr const char* kGuardRoomTip = "h_tip01";
    static constexpr const char* kUnknownPrice = "?????";
    // Every department row with a bonus gives a speed bonus, shown as one step of 10.
    static constexpr const char* kSpeedStepText = "10";

    UIUnlockDepartment();

    void Refresh() override;
    void RegisterComponents() override;
    void Hide() override;

    void UpdateUnlockResource();
    void ShowDepartmentDetails();
    void ShowDepartmentPowerUp();
    void ShowPowerUpTips(int32_t index);
    void ShowPowerUpItemTips(engine::Button* btn, const PowerUpData& powerData);
    void OnBtnPower01(const std::string& buttonName);
    void OnBtnPower02(const std::string& buttonName);
    void OnBtnOk(const std::string& buttonName);
    void OnBtnClose(const std::string& buttonName);
    void OnPreviewImg(const std::string& buttonName);

    DepartmentType m_departmentType = DepartmentType::Unkown;
    Config::DepartmentConfig::CellPtr m_departmentCell;
    std::vector<PowerUpData> m_powerUpList;

    engine::Ref<engine::Button> btn_close;
    engine::Ref<engine::Button> btn_cancel;
    engine::Ref<engine::Button> btn_ok;
    engine::Ref<engine::Button> btn_power0;
    engine::Ref<engine::Button> btn_power1;
    engine::Ref<engine::Button> btn_previewImg;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::RawImage> m_model;
    engine::Ref<engine::Text> m_txtTitle;
    engine::Ref<engine::Text> m_txtContent;
    engine::Ref<engine::Text> m_txtUnlockDesc;
    engine::Ref<engine::Text> m_txtWarning;
    engine::Ref<engine::Text> m_txtMoney;
    engine::Ref<engine::Text> m_txtTime;
    engine::Ref<engine::Transform> m_node_power;
};
