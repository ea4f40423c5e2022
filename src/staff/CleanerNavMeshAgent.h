#pragma once
// A handyman's walk: its speed carries the tool room's move-speed bonus, capped, and a raised
// speed for chases and repair taps.

#include <functional>

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/time/Subscription.h"
#include "staff/NurseNavMeshAgent.h"

class CleanerNavMeshAgent : public NurseNavMeshAgent {
  public:
    static constexpr float kRaise = 1.3f;
    static constexpr double kTapBurst = 2.0;

    struct Speeds {
        float speed;
        float acceleration;
    };
    // The default walk for a bonus total p: min(2 + 2p/100, 5) and min(20 + 20p/100, 50).
    static Speeds DefaultSpeeds(float p);

    void Init() override;
    void DefaultSpeedMaking() override;
    void SetRoleNavMeshAgent() override;
    void CatchGhostSpeed();
    // Raised speed for a short burst, then the default and the callback; nothing while raised.
    void ClickAddMoveSpeed(std::function<void()> callback);
    // A hunt takes the raise over: a tap's burst still running must not end it.
    void EndTapBurst() { burst.Dispose(); }
    // The end of a life: the burst and the bonus handler stop.
    void EndPowerUpWatch();
    bool IsCatchGhostSpeed() const { return isCatchGhostSpeed; }

  private:
    void OnUpdateDepartmentPowerUp(int32_t key, const QEventSystem::Args& args);
    void Apply(Speeds speeds);

    bool isCatchGhostSpeed = false;
    engine::Subscription burst;
};
