#pragma once
// The rival hospital's spy: it wanders about, observes and plays tricks on the hospital until the
// player has tapped it three times or it has played its eighth trick and runs out.

#include <cstdint>

#include "characters/RoleBase.h"
#include "engine/base/Ref.h"
#include "incidents/SpyData.h"
#include "incidents/SpyNavMeshAgent.h"

class SpyAI;

class Spy : public RoleBase {
  public:
    // A new life, with the hammer put away.
    void Init(int32_t roleID, int32_t configID) override;
    void RegisterComponent() override;
    // Back to the pool: a trick under way ends first, so a litter spot it runs to is given back.
    void Recycle() override;

    // The hammer in the right hand; hiding one never made makes none.
    void ShowHammer(bool visible);

    ::SpyData* SpyData() const { return spyData.Get(); }
    ::SpyNavMeshAgent* SpyNavMeshAgent() const { return spyNavMeshAgent.Get(); }
    SpyAI* GetSpyAI() const;

  protected:
    engine::Ref<::SpyData> spyData;
    engine::Ref<::SpyNavMeshAgent> spyNavMeshAgent;
};
