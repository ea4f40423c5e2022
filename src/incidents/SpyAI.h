#pragma once
// The spy's brain: the visit's counters (taps, observations, tricks), its speeds, the tap entry
// point, the persuasion trigger and the outer state machine (wander, observe, think, tap, trick,
// leave, recycle). Queue calls, ghosts, the grim reaper, persuasion and fights leave it alone.

#include <cstdint>
#include <optional>

#include "characters/RoleAI.h"
#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/time/Subscription.h"

class Spy;
class SpyAnimator;
class SpyNavMeshAgent;
class StateDebug;

class SpyAI : public RoleAI {
  public:
    static constexpr int32_t kMaxHp = 3;
    static constexpr float kTrickRunFactor = 3.0f;
    static constexpr float kClickRunFactor = 6.0f;

    void Init(RoleBase* role) override;
    void StateInit();
    // The visit starts on the next frame.
    void StartAI() override;
    void StartSpyAI();

    Spy* GetSpy() const;
    void SetNormalSpeed();
    void SetTrickykRunSpeed();
    void SetClickRunSpeed();
    bool IsThinkState() const override;
    void ChangeThink() override;
    bool IsLeavingState() const;
    void UpdateHpBar();
    void SetHpBarVisible(bool visible);

    int32_t ClickCount() const { return m_clickCount; }
    void ClickCount(int32_t value) { m_clickCount = value; }
    bool IsClickState() const { return m_isClickState; }
    void IsClickState(bool value) { m_isClickState = value; }
    int32_t ObserveCount() const { return m_observeCount; }
    void ObserveCount(int32_t value) { m_observeCount = value; }
    int32_t TrickyCount() const { return m_trickyCount; }
    void TrickyCount(int32_t value) { m_trickyCount = value; }
    bool IsOverMaxTrickyCount() const;

    // Writes the animator value as it is.
    void SetRunAnimatorState(int32_t animatorType, Action action);
    // A tap: ignored while one is handled, while the spy leaves and once it is going.
    void ClickRole() override;
    bool IsTrickyPersuadeState() const;
    // Ends a persuasion talk under way, whatever the outer state.
    void FinishPersuadeTalk();
    void OnTriggerEnterPersuadeRole(engine::Collider& collider);

  private:
    void SetSpeedFactor(float factor);

    engine::Ref<Spy> m_spy;
    engine::Ref<SpyAnimator> m_spyAnimator;
    engine::Ref<SpyNavMeshAgent> m_spyNavMeshAgent;
    // The persuasion trigger's subscription, made again for every life.
    std::optional<engine::SubscriptionGroup> disposables;
    int32_t m_clickCount = 0;
    int32_t m_observeCount = 0;
    int32_t m_trickyCount = 0;
    bool m_isClickState = false;
    engine::Ref<StateDebug> AIStateDebug;
};
