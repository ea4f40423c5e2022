#pragma once
// The hospital at a glance: the hospital's and the dean's names, the rank, the player's level
// with its bar and the level of the next rank, and one row per department (OverviewItemCell).
// Its game-event handlers stay registered while it is closed, so the hidden page follows too.

#include <functional>
#include <string>
#include <string_view>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/TweenSlider.h"
#include "ui/UIBase.h"
#include "ui/VerticalScrollMove.h"

class UIOverview final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIOverview";
    static constexpr float kBarSeconds = 0.2f;

    UIOverview();
    ~UIOverview() override;

    void Refresh() override;
    void RegisterComponents() override;
    void RegisterEvents() override;
    void OnUIViewOpened() override;

    void UpdateDeanBasicInfo();
    void UpdateNextRankLevel();
    void UpdateDeanInfo();
    void UpdateLevelProgress();
    void ShowSliderTweenProgress(float value, std::function<void()> callback = {});
    void InitDepartItemList();
    void ReInitDepartItemList();
    void OnExpChanged(int32_t key, const QEventSystem::Args& args);
    void OnPlayerLevelUp(int32_t key, const QEventSystem::Args& args);
    void OnUnlockDepartment(int32_t key, const QEventSystem::Args& args);
    void OnBtnClose(const std::string& name);

    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Slider> m_slider_level;
    engine::Ref<TweenSlider> m_sliderTween;
    engine::Ref<VerticalScrollMove> m_departList;
    engine::Ref<engine::Text> m_hospital_name;
    engine::Ref<engine::Text> m_director_name;
    engine::Ref<engine::Text> m_rank_name;
    engine::Ref<engine::Text> m_nextRankLv;
    engine::Ref<engine::Text> m_playerLv;
};
