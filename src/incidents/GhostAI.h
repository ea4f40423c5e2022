#pragma once
// The ghost's brain. Besides the player's tap it answers two trigger spheres: a staff member or
// patient brushing the scare sphere while the ghost wanders is frightened, and a handyman with a
// vacuum entering the catch sphere makes the ghost flee while it has flights left, else catches it.
// Queue calls, scares, kills, persuasion and fights keep the base answers: they never reach a ghost.

#include <vector>

#include "characters/RoleAI.h"
#include "characters/RoleType.h"
#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/time/Subscription.h"

class Ghost;
class GhostAnimator;
class GhostNavMeshAgent;

class GhostAI : public RoleAI {
  public:
    void Init(RoleBase* role) override;
    void StartAI() override;
    void ClickRole() override;

    // The kinds a ghost frightens: doctors, nurses of every post and patients.
    static bool IsScaredKind(RoleType type);
    void OnScareSphereEnter(engine::Collider& other);
    void OnCatchSphereEnter(engine::Collider& other);

    ::Ghost* Ghost() const;
    ::GhostAnimator* GhostAnimator() const;
    ::GhostNavMeshAgent* GhostNavMeshAgent() const;

  private:
    void StateInit();

    engine::Ref<::GhostAnimator> ghostAnimator;
    engine::Ref<::GhostNavMeshAgent> ghostNavMeshAgent;
    engine::Ref<::Ghost> ghost;
    std::vector<engine::Subscription> disposables;
    engine::Subscription startCall;
};
