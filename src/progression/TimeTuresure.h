#pragma once
// The timed treasure chest on the main screen's "btn_timeturesure": a countdown per step of the
// online table; at 0 the chest glows and opens the reward list of its step. Each claim moves it
// to the next step; a new day (on the guarded clock) starts again at step 1. The step and the
// day's start are saved; the countdown is not.

#include <cstdint>
#include <string>
#include <vector>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Subscription.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class TimeTuresure final : public engine::Component {
  public:
    static constexpr double kStartDelaySeconds = 0.1;
    static constexpr double kShowAfterFirstCureSeconds = 60;
    static constexpr float kLightTurnSeconds = 5;
    static constexpr int32_t kNotStarted = 9999;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartTimeTuresure();
    // The guarded date is the date the day's chain began.
    bool IsSameDay();
    void SetTimeTuresure();
    void SetTimeText();
    void SetShowEffect(bool isShow);
    void Interval(int64_t l);
    // The current step's items in slot order, the empty slots left out.
    std::vector<int32_t> GetRewardIDs() const;
    void BtnClick(const std::string& name);

    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& args);
    void OnGetRewardFinish(int32_t key, const QEventSystem::Args& args);
    void OnStartGuide(int32_t key, const QEventSystem::Args& args);
    void OnEndGuide(int32_t key, const QEventSystem::Args& args);
    void DebugAddSpeed(int32_t key, const QEventSystem::Args& args);

    engine::Ref<engine::Button> m_btn;
    engine::Ref<engine::Text> m_time;
    int32_t second = kNotStarted;
    engine::Ref<engine::GameObject> effectGameObject;
    engine::Ref<engine::Transform> m_light_bg;
    engine::Tween tween;
    bool IsCanStart = true;
    engine::Subscription iDisposable;

  private:
    // A new day has begun since the chain's start. A start up to a day ahead of the guarded clock
    // is a clock set back: the day waits for it. One further ahead is no believable start.
    bool IsNewDay();
    void SetButtonEnabled(bool enabled);
    // Deferred calls hold the chest weakly: they end with it.
    engine::Ref<TimeTuresure> Self();
    bool m_registered = false;
};
