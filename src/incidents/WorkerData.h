#pragma once
// A construction worker's data: the area it builds, the index group of building points it works
// at, the point it stands at or walks to, and the hand tool it holds.

#include <cstdint>

#include "characters/RoleData.h"

class WorkerData : public RoleData {
  public:
    // A new life holds no tool and belongs to no area until Worker::Init says which.
    void Init(int32_t configID, RoleBase* role) override;

    int32_t regionID = 0;
    // The building points' group (their Index); not the route cursor of RoleData.
    int32_t index = 0;
    engine::Ref<RoleEventBehaviour> moveTargetEventBehaviour;
    bool isHaveHammer = false;
    bool isHaveChainsaw = false;
    bool isHaveCigar = false;

  protected:
    virtual ::RoleType Kind() const { return ::RoleType::Worker; }
};

// An excavator holds no tool; only its kind differs.
class ExcavatorData : public WorkerData {
  protected:
    ::RoleType Kind() const override { return ::RoleType::Excavator; }
};
