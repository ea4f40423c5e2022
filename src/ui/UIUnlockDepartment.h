#pragma once
// The offer of a locked department: its name, a preview of its treatment devices, a description,
// the build time, the gold price and two bonus slots (the pay per treatment and the bonus the
// finished department gives). OK pays and hands the build to the department manager.
// Page data: the DepartmentType.

#include <string>
#include <string_view>
#include <vector>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleType.h"
#include "data/DepartmentConfig.h"
#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentPowerUpData.h"
#include "hospital/DepartmentType.h"
#include "ui/UIBase.h"

namespace engine {
class Animator;
}

class RoleAnimator;

class UIUnlockDepartment final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIUnlockDepartment";
    static constexpr const char* kTitleKey = "h_unlockdep_01";
    static constexpr const char* kQuestionKey = "h_unlockdep_02";
    static constexpr const char* kNotPaidTip = "h_unlockdep_04";
    static constexpr const char* kGuardRoomTip = "h_tip01";
    static constexpr const char* kUnknownPrice = "?????";
    // Every department row with a bonus gives a speed bonus, shown as one step of 10.
    static constexpr const char* kSpeedStepText = "10";
    static constexpr int32_t kFrogDoctorId = 300001;

    UIUnlockDepartment();

    void Refresh() override;
    void RegisterComponents() override;
    void Hide() override;

    void Recycle();
    void UpdateUnlockResource();
    void ShowDepartmentDetails();
    void ShowDepartmentPowerUp();
    void ShowDeviceCureAction();
    void AddDepartmentRole(DepartmentType departType);
    void AddCureDoctorRole(DepartmentType departType);
    void ShowCureDoctorAction(DepartmentType departType);
    void ShowPatientCureAction(engine::GameObject& role, DepartmentType departType,
                               RoleAnimatorState aniState, RoleType roleType);
    // Plays and shows, or stops and hides, the particles of the first device model.
    void SetCurePlayEffect(bool play);
    void SetInteger(engine::Animator* animator, int32_t actionID, float speed, std::function<void()> action);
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
    std::vector<engine::Ref<engine::GameObject>> m_dev3dObj;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;  // under the first device model
    std::vector<engine::Ref<engine::GameObject>> m_role3dObj;  // one per preview row; empty without a figure
    engine::Ref<engine::GameObject> m_cureDr3dObj;             // the frog clinic's doctor, else none
    engine::Ref<engine::GameObject> m_cureDrEffect;            // the heart beside that doctor
    // Counts the previews shown; the heart's timers act only within the preview that set them, so a
    // pooled effect taken by a later preview never sees them.
    uint32_t m_previewLife = 0;
    engine::Subscription m_disposable;
    engine::Subscription m_roleDisposable;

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

  private:
    static RoleAnimator* FigureAnimator(engine::GameObject& role, RoleType roleType);
};
