#pragma once
// The random-mission widget of the main screen ("node_randmission"): the mission's icon, text and
// progress, a go-to button while it runs and the reward chest once it is complete. It redraws on
// the manager's events only; its handlers belong to its object.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentType.h"
#include "progression/RandMissionType.h"

class TweenSlider;
class UIBase;

class RandMissionCtrl final : public engine::Component {
  public:
    static constexpr float kLightTurnSeconds = 5.0f;
    static constexpr float kSliderSeconds = 0.2f;

    // Binds the widgets; the two buttons as buttons of the owning page, where the tutorials find
    // "btn_rewardbox".
    void BindWidgets(UIBase& page);
    void Start() override;
    std::string_view TypeName() const override { return "RandMissionCtrl"; }

    void UpdateMissionInfo();
    void UpdateMissionStatus();
    void UpdateMissionBasicInfo();
    void UpdateMissionProgress();
    void GotoMission(RandMissionType missionType);
    void MoveCameraToDepart();
    // 0 is set at once (no callback); other values glide there over kSliderSeconds.
    void ShowSliderTweenProgress(float value, std::function<void()> cb = {});

    void OnBtnCurMission(const std::string& btn);
    void OnBtnAccept(const std::string& btn);

    engine::Ref<engine::Button> m_btnMission;
    engine::Ref<engine::Button> m_btnAccept;
    engine::Ref<engine::Image> img_rewardBox;
    engine::Ref<engine::Image> m_imgLight;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_txtName;
    engine::Ref<engine::Slider> m_curSlider;
    engine::Ref<engine::Text> m_txtProgress;

  private:
    void RegisterEvents();
    void OnRandMissionStateChanged(int32_t key, const QEventSystem::Args& args);
    void OnAddClickAwardCar(int32_t key, const QEventSystem::Args& args);
    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& args);
    void ShowLight(bool show);

    // What the icon and the text were drawn for.
    struct DrawnMission {
        RandMissionType type;
        int32_t condition;
        DepartmentType department;
        bool operator==(const DrawnMission&) const = default;
    };
    std::optional<DrawnMission> m_drawn;
    std::optional<bool> m_shownComplete;
    engine::Ref<TweenSlider> m_sliderTween;
    engine::Tween m_rotateTweener;
    bool m_registered = false;
};
