#pragma once
// An excavator on an area's building site while its build runs: digs and tips its load a few
// times at a point of its group, then drives to another. Decoration: nothing depends on it.

#include <cstdint>

#include "characters/RoleBase.h"
#include "engine/base/Ref.h"

class ExcavatorAI;
class ExcavatorData;
class RoleEventBehaviour;

class Excavator : public RoleBase {
  public:
    using RoleBase::Init;
    // As a worker's, at scale 1.
    void Init(int32_t id, int32_t configID, int32_t regionID, RoleEventBehaviour* createEventBehaviour);
    void RegisterComponent() override;
    void Recycle() override;

    // The digging effect, made on first use 4 units in front of the bucket's arm.
    engine::GameObject* DigEffect();
    void PlayerEffect();
    void HideEffect();

    ExcavatorData* GetExcavatorData() const;
    ExcavatorAI* GetExcavatorAI() const;
    engine::GameObject* DigEffectObj() const { return digEffect.Get(); }

  private:
    engine::Ref<ExcavatorData> excavatorData;
    engine::Ref<ExcavatorAI> excavatorAi;
    ObjRef digEffect;
};
