#pragma once
// The grim reaper: it rises at a reaper point, walks the points of that area laughing and kills
// the patients it meets, until its kills (and the player's taps, each costing one) are used up.
// Its data, animator and walk are small kinds of the shared ones, kept here beside it.

#include <cstdint>
#include <vector>

#include "characters/RoleAnimator.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleNavMeshAgent.h"
#include "engine/base/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "hospital/SceneEventType.h"

class DeathAI;

// The values of the reaper animator's "Action" parameter.
enum class DeathAnimatorType : int32_t { IdleWalk = 0, Attack = 1, Laugh = 2, Appear = 3, Disappear = 4 };

class DeathData : public RoleData {
  public:
    // A configuration id without a patient row leaves the kill counters as they were.
    void Init(int32_t configID, RoleBase* role) override;

    // End of the kill cool-down in local date-time ticks; 0 is none.
    int64_t lastKillTime = 0;
    int32_t killNum = 0;
    int32_t canKillNum = 0;
    // The area of the point it rose at: it walks only to points of that area.
    int32_t regionID = 0;
};

class DeathAnimator : public RoleAnimator {
  public:
    void SetStage(::RoleAnimatorState stage, Action action = {}) override;
};

class DeathNavMeshAgent : public RoleNavMeshAgent {
  public:
    static constexpr float kAttackRadius = 0.5f;

    void Init() override;
    engine::SphereCollider* AttackSphereCollider() const { return attackSphereCollider.Get(); }

  private:
    engine::Ref<engine::SphereCollider> attackSphereCollider;
};

class Death : public RoleBase {
  public:
    static constexpr int32_t kSwingEvent = 100;

    using RoleBase::Init;
    void Init(int32_t roleID, int32_t configID, int32_t region);
    void RegisterComponent() override;
    int32_t RegionID() const;

    ::DeathData* DeathData() const { return deathData.Get(); }
    DeathAI* GetDeathAI() const;
    DeathNavMeshAgent* GetDeathNavMeshAgent() const { return deathNavMeshAgent.Get(); }
    // A usable point of the reaper's kinds in its area other than `exclude`; none after five misses.
    RoleEventBehaviour* GetRandomRoleEventBehaviour(RoleEventBehaviour* exclude) const;
    void OnAttackingCallback(int32_t value);

    // The kinds of point it walks to.
    const std::vector<SceneEventType> WanderEventType = {SceneEventType::Trash, SceneEventType::DeathAppear,
                                                         SceneEventType::stroll};

  private:
    engine::Ref<::DeathData> deathData;
    engine::Ref<DeathNavMeshAgent> deathNavMeshAgent;
    engine::Ref<DeathAI> deathAi;
};
