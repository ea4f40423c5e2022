#pragma once
// The ghost's animator: the stages a ghost has write their own values; any other stage is only
// recorded, and its completion never runs.

#include <optional>

#include "characters/RoleAnimator.h"
#include "incidents/GhostAnimatorType.h"

class GhostAnimator : public RoleAnimator {
  public:
    void SetStage(::RoleAnimatorState stage, Action action = {}) override;
    static std::optional<GhostAnimatorType> ValueOf(::RoleAnimatorState stage);
};
