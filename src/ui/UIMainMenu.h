#pragma once
// The main screen: the heads-up display over the hospital for the whole of play. Opened once by
// the game scene's start-up and never closed. Besides its buttons, red dots, buff widgets and
// level slider it runs a 5 s tick (autosave every minute, day reset after midnight), grants the
// offline earnings and rating decays of an absence, hides and shows its button groups while
// tutorials run, and slides its side panel in from the left.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/QEventSystem.h"
#include "engine/base/DateTime.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"
#include "engine/time/Tween.h"
#include "progression/RedDotType.h"
#include "tutorial/Direction.h"
#include "tutorial/WeakGuideType.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

class UIMainMenu final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIMainMenu";
    static constexpr double kTickSeconds = 5.0;
    static constexpr int64_t kSaveEveryTicks = 12;
    static constexpr double kEnterDelay = 0.5;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kMaskAlpha = 200.0f / 255.0f;
    static constexpr float kClockBobY = 38.0f;
    static constexpr float kClockRestY = -68.0f;

    using TransformList = std::vector<engine::Ref<engine::Transform>>;

    enum class EnterActionType : int32_t { Random = 0, Synchronize = 1 };

    UIMainMenu();
    ~UIMainMenu() override;

    void Awake() override;
    void Refresh() override;
    void RegisterComponents() override;
    void RegisterEvents() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnTouchDown(engine::GameObject* object) override;
    void OnTouchUp(engine::GameObject* object) override;

    bool IsSidePanelActive() const;
    void ShowOrHideSidePanel();
    void OpenSidePanel();
    void CloseSidePanel();
    void SetSidePanelVisible(bool visible);
    void EnableAllBtns(bool enable);
    void OpenSignIn(bool tick);
    void LoginGameMainMenu();
    void DoOneThing() {}
    void OnBtnLog(const std::string&) {}

    // The 5 s tick and its two steps.
    void OnAutoTick(int64_t tick);
    void UpdateCrossDaySignInTips();
    void UpdateAutoSaveUserData(int64_t tick);

    // Offline handling.
    void HandleOfflineEffect(bool isAwake);
    void HandleOfflineReward(float minutes);
    void HandleOfflineDecreaseHappyRate(float minutes);
    void HandleOfflineDecreaseCleanRate(float minutes);
    void HandleCreateOfflinePatients(float minutes);

    void UpdateSpeedUpBtnState();
    void UpdateSpeedUpClockAni(bool active);
    void UpdateSpeedCureCdTime();
    void UpdateLevelProgress();

    void HideGuideButtons(GuideType guideType);
    void ShowGuideButtons(GuideType guideType);

    // Enter effect.
    void SetDefaultHideSidePanel();
    void SetComponentsPreEnterPos();
    void MoveWidgetOutOfScreen(engine::Transform& widget, Direction direction);
    void ShowComponentsEnterEffect();
    float GetWidgetEnterActionDelayTime() const;
    void SaveComponentsOriginPos();
    void SideArrowFlipX(bool flip);

    // Bus listeners. The page's own view hooks of the same names stay visible beside them.
    using UIBase::OnUIViewClosed;
    using UIBase::OnUIViewOpened;
    void OnUIViewOpened(int32_t key, const QEventSystem::Args& args);
    void OnUIViewClosed(int32_t key, const QEventSystem::Args& args);
    void OnClosePage(int32_t key, const QEventSystem::Args& args);
    void OnStartGuide(int32_t key, const QEventSystem::Args& args);
    void OnEndGuide(int32_t key, const QEventSystem::Args& args);
    void OnExpChanged(int32_t key, const QEventSystem::Args& args);
    void OnPlayerLevelUp(int32_t key, const QEventSystem::Args& args);
    void OnApplicationFocus(int32_t key, const QEventSystem::Args& args);
    void OnPromotePatient(int32_t key, const QEventSystem::Args& args);
    void OnCreatePatient(int32_t key, const QEventSystem::Args& args);
    void OnCurePatient(int32_t key, const QEventSystem::Args& args);
    void OnGuidePatientGetDownWait(int32_t key, const QEventSystem::Args& args);
    void OnShowFingerGuide(int32_t key, const QEventSystem::Args& args);
    void OnTrophyAccomplish(int32_t key, const QEventSystem::Args& args);
    void OnGetTrophyReward(int32_t key, const QEventSystem::Args& args);
    void OnStartSpeedCureTime(int32_t key, const QEventSystem::Args& args);
    void OnStopSpeedCureTime(int32_t key, const QEventSystem::Args& args);

    // Button handlers.
    void OnBtnBuffDoubleRevenues(const std::string& name);
    void OnBtnBuffSpeedCureTime(const std::string& name);
    void OnBtnBuffReduceRevenues(const std::string& name);
    void OnBtnBuffSpeedUpPaients(const std::string& name);
    void OnBtnRoleLevel(const std::string& name);
    void OnBtnMap(const std::string& name);
    void OnBtnMission(const std::string& name);
    void OnBtnSurgery(const std::string& name);
    void OnBtnIllustrated(const std::string& name);
    void OnBtnAchieve(const std::string& name);
    void OnBtnSpeedUp(const std::string& name);
    void OnBtnProject(const std::string& name);
    void OnBtnExpand(const std::string& name);
    void OnBtnSignIn(const std::string& name);
    void OnBtnSlot(const std::string& name);
    void OnBtnSetting(const std::string& name);
    void OnBtnHelp(const std::string& name);
    void OnBtnEvent(const std::string& name);
    void ShowBuffItemTips(engine::Button* button, const std::string& key);

    engine::Ref<engine::Image> m_maskImg;
    engine::Ref<engine::Image> m_sideArrow;
    engine::Ref<engine::Image> m_sidePanel;
    engine::Ref<engine::Image> m_speedAdIcon;
    engine::Ref<engine::Image> m_speedClockIcon;
    engine::Ref<engine::GameObject> m_lockNode;
    engine::Ref<engine::Button> m_btnExpand;
    engine::Ref<engine::Button> m_btnMap;
    engine::Ref<engine::Button> m_btnSurgery;
    engine::Ref<engine::Button> m_btnIllus;
    engine::Ref<engine::Button> m_btnTrophy;
    engine::Ref<engine::Button> m_btnMission;
    engine::Ref<engine::Button> m_btnProject;
    engine::Ref<engine::Button> m_btnSpeedUp;
    engine::Ref<engine::Button> m_btnRole;
    engine::Ref<engine::Button> m_btnBuffDoubleRevenues;
    engine::Ref<engine::Button> m_btnBuffSpeedCureTime;
    engine::Ref<engine::Button> m_btnBuffReduceRevenues;
    engine::Ref<engine::Button> m_btnBuffSpeedUpPaients;
    engine::Ref<engine::Text> m_speedCureTime;
    engine::Ref<engine::Slider> m_slider_level;
    engine::Ref<engine::GameObject> m_topNode;
    engine::Ref<engine::GameObject> m_leftNode;
    engine::Ref<engine::GameObject> m_rightNode;
    engine::Ref<engine::GameObject> m_bottomNode;
    engine::Ref<engine::GameObject> m_timeturesure;
    engine::Ref<engine::GameObject> m_randMission;
    engine::Ref<engine::GameObject> m_logNode;
    engine::Tween tweenSpeakerAuto;
    engine::Tween m_OpenOrCloseSideTween;
    engine::Ref<engine::RectTransform> m_sidePanelTrans;
    std::vector<engine::Ref<engine::Button>> m_evtBtns;
    TransformList m_UpWidgets;
    TransformList m_DownWidgets;
    TransformList m_LeftWidgets;
    TransformList m_RightWidgets;
    // Each edge's list is one of the four lists above.
    engine::Dictionary<Direction, TransformList*> m_dictWidgets;
    engine::Dictionary<std::string, engine::Vector3> m_dictOriginPos;
    EnterActionType m_enterType = EnterActionType::Random;
    engine::Vector3 m_sidePanelOriginPos{0, 0, 0};
    engine::Subscription m_speedBtnDisposal;
    float m_sidePanelWidth = 0;
    bool m_isExpand = false;
    bool m_isOnExpandAction = false;

    // The local date of the latest tick: the day is reset on the first tick of a new date.
    std::optional<engine::DateTime> m_lastTickDate;
    // The absence since the last session is handled once, whether the creation or the login
    // reports it first.
    bool m_startAbsenceHandled = false;

  private:
    void RegisterTexts();
    void RegisterImages();
    void RegisterButtons();
    void RegisterSceneObjects();
    void RegisterRedDots();
    void RegisterWeakGuideWidgets();
    engine::GameObject* FindObject(std::string_view path) const;
    void SetGroupsActive(bool active);

    engine::Subscription m_autoTick;
};
