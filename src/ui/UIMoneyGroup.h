#pragma once
// The resource bar across the top of the screen: gold, diamonds, the level with its progress, the
// patients against the capacity and the two ratings. It is never opened on its own: the pages that
// carry it attach it when they open and detach it when they close, and it moves under the latest
// of them. It also runs the patient-arrival timer and reacts to the happiness crossings.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/QEventSystem.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine
class RunningNumText;
class TweenSlider;

// A named, repeating timer on real time, stepped by the engine's named timers. Every completion
// callback runs each time a cycle ends; pause and period changes keep the time already elapsed.
class LoopTimer {
  public:
    LoopTimer(std::string name, float period);
    ~LoopTimer();
    LoopTimer(const LoopTimer&) = delete;
    LoopTimer& operator=(const LoopTimer&) = delete;

    void AddCompleteCallback(std::function<void()> callback);
    void Pause();
    void Resume();
    void SetPeriod(float period);

    const std::string& Name() const { return m_name; }
    bool IsPaused() const;
    float Period() const;
    float Elapsed() const;

  private:
    std::string m_name;
    std::shared_ptr<std::vector<std::function<void()>>> m_callbacks;
};

class UIMoneyGroup final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIMoneyGroup";
    static constexpr int32_t kLowHappy = 2100;      // falling below it opens the penalty
    static constexpr int32_t kTopHappy = 10000;     // reaching it earns a star
    static constexpr int32_t kMaxStarForBoost = 2;  // a star is earned only up to the third
    static constexpr float kFirstTimerPeriod = 100.0f;
    static constexpr float kCleanTrashPeriod = 1.0f;
    static constexpr int32_t kDebugGold = 10000000;
    static constexpr int32_t kDebugDiamond = 150;

    UIMoneyGroup();

    void Awake() override;
    void Refresh() override;
    void UpdateIphoneXAdjust() override;
    void RegisterComponents() override;
    void RegisterEvents() override;
    void SetParent() override {}

    // The callbacks of the page manager when a page carrying the bar opens or closes.
    bool AttachToPage(const std::string& pageName);
    void DetachFromPage(const std::string& pageName);
    void UpdateAutoCreateRoleInterval();
    // The patient-arrival timer, created (running) on first use.
    LoopTimer& CreatePatientTimer();

    void UpdateResValues();
    void UpdateLevelProgress();
    void UpdateHospitalCleanRate();
    void UpdateHospitalHappyRate();
    void UpdatePatientsCount(bool animate);
    void UpdatePromoteText();
    void CheckHappyJudgementFeedBack(int32_t change, int32_t previous);
    void CheckNewUser();
    void AutoCreatePatient();
    void ShowCreatePatientProgress();
    void UpdateAndroidNotchAdjust();
    void ExternScreenAdjust();

    void ShowOneIconBeizeirFly(engine::Image* icon, engine::Image* targetIcon,
                               std::function<void(engine::Image*)> callback);
    void ShowHappyIconFlyAction(int32_t change, std::function<void(engine::Image*)> callback);
    void ShowCleanIconFlyAction(std::function<void(engine::Image*)> callback);

    void OnBtnRoleIcon();
    void OnBtnAddDebugRes();
    void OnBtnLevelBg();
    void OnBtnMoneyBg();
    void OnBtnPromoteBg();
    void OnBtnDiamondBg();
    void OnBtnHappbyBg();
    void OnBtnCleanBg();

    const std::vector<std::string>& AttachStack() const { return m_attachStack; }
    bool AutoRunning() const { return m_autoRunning; }
    bool IsPausePromote() const { return m_isPausePromote; }
    float AutoCreateRoleInterval() const { return m_autoCreateRoleInterval; }

    engine::Ref<engine::Transform> m_nodeTop;
    engine::Ref<engine::Button> m_btnDebugAddRes;
    engine::Ref<engine::Button> m_btnRoleIcon;
    engine::Ref<engine::Button> m_btnLevelBg;
    engine::Ref<engine::Button> m_btnMoneyBg;
    engine::Ref<engine::Button> m_btnHappyBg;
    engine::Ref<engine::Button> m_btnPromoteBg;
    engine::Ref<engine::Button> m_btnDiamondBg;
    engine::Ref<engine::Button> m_btnCleanBg;
    engine::Ref<engine::Image> m_patientIcon;
    engine::Ref<engine::Image> m_gold_icon;
    engine::Ref<engine::Image> m_happy_icon;
    engine::Ref<engine::Image> m_clean_icon;
    engine::Ref<engine::Image> m_icon_good;
    engine::Ref<engine::Image> m_icon_no;
    engine::Ref<engine::Image> m_icon_leaf;
    engine::Ref<RunningNumText> m_txt_gold;
    engine::Ref<RunningNumText> m_txt_diamond;
    engine::Ref<engine::Text> m_txt_patients;
    engine::Ref<engine::Text> m_txt_level;
    engine::Ref<engine::Text> m_txt_happy;
    engine::Ref<engine::Text> m_txt_clean;
    engine::Ref<engine::Text> m_promoteText;
    engine::Ref<engine::Text> m_txt_auto;
    engine::Ref<TweenSlider> m_slider_level;

  private:
    void OnExpChanged(int32_t key, const QEventSystem::Args& args);
    void OnGoldChange(int32_t key, const QEventSystem::Args& args);
    void OnDiamondChange(int32_t key, const QEventSystem::Args& args);
    void OnHonorChange(int32_t key, const QEventSystem::Args& args);
    void OnHappyChanged(int32_t key, const QEventSystem::Args& args);
    void OnCleanChanged(int32_t key, const QEventSystem::Args& args);
    void OnStarChanged(int32_t key, const QEventSystem::Args& args);
    void OnCreatePatient(int32_t key, const QEventSystem::Args& args);
    void OnCurePatient(int32_t key, const QEventSystem::Args& args);
    void OnPromotePatient(int32_t key, const QEventSystem::Args& args);
    void OnRecyclePatient(int32_t key, const QEventSystem::Args& args);
    void OnStartAutoClick(int32_t key, const QEventSystem::Args& args);
    void OnStopAutoClick(int32_t key, const QEventSystem::Args& args);
    void OnStartCreatePatient(int32_t key, const QEventSystem::Args& args);
    void OnPauseCreatePatient(int32_t key, const QEventSystem::Args& args);
    void OnFinishUnlockRegion(int32_t key, const QEventSystem::Args& args);
    void OnUpdateAutoCreateRole(int32_t key, const QEventSystem::Args& args);
    void OnUpdateDepartmentPowerUp(int32_t key, const QEventSystem::Args& args);

    void ShowItemTips(engine::Button* button, const std::string& text);
    void ShowFadeIn();
    void CreatePatientTimerCallBack();

    std::vector<std::string> m_attachStack;
    bool m_autoRunning = false;
    bool m_isPausePromote = false;
    float m_autoCreateRoleInterval = 0;
    engine::Vector3 m_originPatientIconPos{0, 0, 0};
    std::unique_ptr<LoopTimer> createPatientTimer;
};
