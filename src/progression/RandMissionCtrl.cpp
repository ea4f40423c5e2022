/*
 * Shows the current random mission and turns taps into a go-to or a claim. It keeps no mission of
 * its own: each redraw asks RandMissionMgr, and a claim goes there too, after which the manager's
 * state event brings the redraw. BindWidgets has to come before Start, since Start draws at once
 * into the references it fills. What was last drawn is remembered, so that a step of progress
 * moves only the slider and its text.
 */
#include "progression/RandMissionCtrl.h"

#include <utility>

#include "core/AtlasType.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/GameTool.h"
#include "core/MainCameraCtrl.h"
#include "core/MoneyData.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tweens.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "progression/RandMissionData.h"
#include "progression/RandMissionMgr.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideType.h"
#include "ui/ButtonCtrl.h"
#include "ui/PageOpener.h"
#include "ui/PageWidgets.h"
#include "ui/TextExtension.h"
#include "ui/TweenSlider.h"
#include "ui/UIBase.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIManager.h"

namespace {

// Gives an empty reference both when the path is missing and when the object there lacks the
// component, so a changed layout does not stop the binding.
template <class T>
engine::Ref<T> CtrlWidget(engine::Transform& root, std::string_view path) {
    engine::Transform* child = root.Find(path);
    T* widget = child ? child->gameObject().GetComponent<T>() : nullptr;
    return widget ? engine::Ref<T>(*widget) : engine::Ref<T>();
}

std::string RandCtrlMoney(int32_t amount) {
    return MoneyData(amount).GetUnitFormat();
}

}  // namespace

void RandMissionCtrl::BindWidgets(UIBase& page) {
    engine::Transform& root = gameObject().transform();
    if (engine::Button* b = ButtonCtrl::RegistBtnAndClick(
            &root, "btn_curmission", [this](const std::string& n) { OnBtnCurMission(n); }, &page))
        m_btnMission = engine::Ref<engine::Button>(*b);
    if (engine::Button* b = ButtonCtrl::RegistBtnAndClick(
            &root, "btn_rewardbox", [this](const std::string& n) { OnBtnAccept(n); }, &page))
        m_btnAccept = engine::Ref<engine::Button>(*b);
    img_rewardBox = CtrlWidget<engine::Image>(root, "btn_rewardbox/img_rewardBox");
    m_imgLight = CtrlWidget<engine::Image>(root, "btn_rewardbox/img_light_bg/img_light1");
    m_icon = CtrlWidget<engine::Image>(root, "mission_info/icon");
    m_txtName = CtrlWidget<engine::Text>(root, "mission_info/name");
    // The slider and its tween sit on the same object. The tween may be absent;
    // ShowSliderTweenProgress then sets the slider directly.
    m_curSlider = CtrlWidget<engine::Slider>(root, "mission_info/slider_promo");
    m_sliderTween = CtrlWidget<TweenSlider>(root, "mission_info/slider_promo");
    m_txtProgress = CtrlWidget<engine::Text>(root, "mission_info/slider_promo/txt_progress");
}

void RandMissionCtrl::Start() {
    // Registered before the first draw, because reading the mission can itself draw or price one
    // and send the state event.
    RegisterEvents();
    UpdateMissionInfo();
}

void RandMissionCtrl::RegisterEvents() {
    // Keeps a repeated call from registering the same three handlers again.
    if (m_registered) return;
    QEventSystem::RegisterEvent(GameEvent::RandMissionStateChanged, this,
                                &RandMissionCtrl::OnRandMissionStateChanged);
    QEventSystem::RegisterEvent(GameEvent::AddClickAwardCar, this, &RandMissionCtrl::OnAddClickAwardCar);
    QEventSystem::RegisterEvent(GameEvent::SwitchLanguage, this, &RandMissionCtrl::OnSwitchLanguage);
    m_registered = true;
}

// ---- redraw ------------------------------------------------------------------------------------

void RandMissionCtrl::UpdateMissionInfo() {
    UpdateMissionStatus();
    // Icon and text follow the kind, the target and the department; a step of progress leaves them.
    const RandMissionData& data = RandMissionMgr::GetInstance().GetCurRandMissionData();
    // The condition belongs to the key because a cure-gold mission can be drawn with target 0 and
    // priced later under the same type. Without it the text would keep the old amount.
    const DrawnMission drawn{data.type, data.condition,
                             RandMissionMgr::GetInstance().GetCurRandMissionDepartment()};
    if (!m_drawn || *m_drawn != drawn) UpdateMissionBasicInfo();
    UpdateMissionProgress();
}

void RandMissionCtrl::UpdateMissionStatus() {
    const bool complete = RandMissionMgr::GetInstance().IsCurMissionCompleted();
    PageWidgets::Show(m_btnMission, !complete);
    PageWidgets::Show(m_btnAccept, complete);
    // The chest's pulse and the light change with the state only, not with each step of progress.
    if (m_shownComplete == complete) return;
    // It is empty before the first draw, and an empty optional equals neither true nor false, so
    // the first draw sets up the chest and the light in either state.
    m_shownComplete = complete;
    if (engine::Image* chest = img_rewardBox.Get()) {
        if (complete) {
            Game::GameTool::PLayMissionExpRewardItemAni(chest->transform());
        } else {
            Game::GameTool::StopAllAni(chest->gameObject());
            // A pulse stopped midway can leave the chest at another size, so the scale is put
            // back.
            chest->transform().SetLocalScale({1, 1, 1});
        }
    }
    ShowLight(complete);
}

// The turning light is made once; it rests while hidden.
void RandMissionCtrl::ShowLight(bool show) {
    engine::Image* light = m_imgLight.Get();
    if (!light) return;
    light->gameObject().SetActive(show);
    if (!show) {
        if (m_rotateTweener.IsActive()) m_rotateTweener.Pause();
        return;
    }
    // The loop count of -1 means the turn does not end by itself. A live tween is therefore
    // resumed below, and a new one is made only when there is none, so two never turn the same
    // light.
    if (!m_rotateTweener.IsActive())
        m_rotateTweener = engine::tweens::LocalRotate(light->transform(), {0, 0, 360}, kLightTurnSeconds,
                                                      engine::RotateMode::FastBeyond360)
                              .SetEase(engine::Ease::Linear)
                              .SetLoops(-1, engine::LoopType::Restart)
                              .SetLink(engine::Ref<engine::Object>(&light->gameObject()));
    else
        m_rotateTweener.Play();
}

void RandMissionCtrl::UpdateMissionBasicInfo() {
    RandMissionMgr& mgr = RandMissionMgr::GetInstance();
    const RandMissionData& data = mgr.GetCurRandMissionData();
    // Noted here and not in UpdateMissionInfo, so that a direct call, as after a language switch,
    // also leaves the record of what is drawn up to date.
    m_drawn = DrawnMission{data.type, data.condition, mgr.GetCurRandMissionDepartment()};
    PageWidgets::SetSprite(m_icon.Get(), AtlasType::trophy, mgr.GetCurRandMissionIconSprite());
    TextExtension::SetText(m_txtName.Get(), mgr.GetCurRandMissionDesc());
}

void RandMissionCtrl::UpdateMissionProgress() {
    RandMissionMgr& mgr = RandMissionMgr::GetInstance();
    const RandMissionData& data = mgr.GetCurRandMissionData();
    // With 3 of 10 done the slider goes to 0.3. A claimable mission gives 1 whatever its numbers
    // are.
    ShowSliderTweenProgress(mgr.GetCurRandMissionProgress());
    PageWidgets::SetText(m_txtProgress.Get(),
                         RandCtrlMoney(data.count) + "/" + RandCtrlMoney(data.condition));
}

void RandMissionCtrl::ShowSliderTweenProgress(float value, std::function<void()> cb) {
    engine::Slider* slider = m_curSlider.Get();
    if (!slider) return;
    TweenSlider* tween = m_sliderTween.Get();
    // A new mission starts at 0, and the jump keeps the bar from gliding backwards. A missing
    // tween takes this path too; a non-zero value then still gets its callback, at once.
    if (value == 0 || !tween) {
        slider->SetValue(value);
        if (value != 0 && cb) cb();
        return;
    }
    tween->SetValue(value, std::move(cb), kSliderSeconds);
}

// ---- buttons and events ------------------------------------------------------------------------

void RandMissionCtrl::OnBtnCurMission(const std::string&) {
    GotoMission(RandMissionMgr::GetInstance().GetCurRandMissionType());
}

void RandMissionCtrl::OnBtnAccept(const std::string&) {
    // No redraw is needed here: the manager checks completion again, pays, draws the next mission
    // and sends the state event.
    RandMissionMgr::GetInstance().GetCurMissionReward();
}

void RandMissionCtrl::GotoMission(RandMissionType missionType) {
    // Kinds without a case, such as WatchAd or CleanTrash, have no place to go to, and the tap
    // does nothing.
    switch (missionType) {
        case RandMissionType::ClickCarAward: {
            // Any running guide blocks this go-to, the random-mission one included, unlike in
            // MoveCameraToDepart.
            if (GuideMgr::GetInstance().IsGuide()) return;
            const GameSceneEventTarget* scene = GameSceneEventTarget::GetInstance();
            const RoleEventBehaviour* parking = scene ? scene->GetCenterParikingPlace() : nullptr;
            ::MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl();
            if (parking && camera)
                camera->CameraLookAtTransform(
                    &parking->transform(), false,
                    [] {
                        // Asks for the camera again instead of capturing the pointer, which may be
                        // out of date by the time the callback runs.
                        if (::MainCameraCtrl* c = GameMgr::GetInstance().MainCameraCtrl())
                            c->CameraRecoverState();
                    },
                    true);
            break;
        }
        case RandMissionType::UpgradeDepart:
            MoveCameraToDepart();
            break;
        case RandMissionType::Slot:
            PageOpener::ShowOrComingSoon("UISlot");
            break;
        default:
            break;
    }
}

void RandMissionCtrl::MoveCameraToDepart() {
    const GuideMgr& guide = GuideMgr::GetInstance();
    if (guide.IsGuide() && guide.GetCurrentGuideType() != GuideType::RandMission) return;
    const DepartmentType department = RandMissionMgr::GetInstance().GetCurRandMissionDepartment();
    if (department == DepartmentType::Unkown) return;
    engine::Transform* box = DepartmentMgr::GetInstance().GetDepartmentTransform(department);
    if (!box) return;
    // The department is captured by value, since the camera may call this after the function has
    // returned and the mission has moved on.
    auto open = [department] {
        UIManager::GetInstance().ShowPage<UIFurnitureLevelUp>(engine::Value(department));
    };
    ::MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl();
    // Without a camera the page opens directly, so the go-to still works.
    if (camera)
        camera->CameraLookAtTransform(box, false, open, true);
    else
        open();
}

void RandMissionCtrl::OnRandMissionStateChanged(int32_t, const QEventSystem::Args&) {
    UpdateMissionInfo();
}

void RandMissionCtrl::OnAddClickAwardCar(int32_t, const QEventSystem::Args&) {
    GuideMgr::GetInstance().StartGuide(GuideType::RandMission);
}

void RandMissionCtrl::OnSwitchLanguage(int32_t, const QEventSystem::Args&) {
    // Called directly because type, condition and department are unchanged, and UpdateMissionInfo
    // would skip the text.
    UpdateMissionBasicInfo();
}
