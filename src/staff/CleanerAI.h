#pragma once
// The handyman's brain: no post and no working state; every decision is made in his think
// state, which puts repairs before ghosts, ghosts before rest and rest before a break.

#include <cstdint>

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "staff/NurseAI.h"

class Cleaner;

class CleanerAI : public NurseAI {
  public:
    void Init(RoleBase* role) override;
    void ChangeThink() override;
    void StateInit() override;
    void StartNurseAI() override;
    // Stamina has no floor here and never sends him to rest.
    bool SubtractPhysical(int32_t num) override;

    bool IsFixState() const;
    // Only a chasing handyman catches: his hunt is on and he is on a ghost's heels.
    bool IsCanCatchGhost() const;
    bool IsCatchingGhost() const;
    ::Cleaner* Cleaner() const { return cleaner.Get(); }
    // The end of a life: no ghost reaches the next one.
    void EndGhostWatch();

  private:
    void OnCreateGhost(int32_t key, const QEventSystem::Args& args);

    engine::Ref<::Cleaner> cleaner;
};
