#pragma once
// The spy's animator: its own clips for walking, running, observing, telephoning, breaking,
// persuading, being beaten and dying; every other stage as any character plays it.

#include <cstdint>

#include "characters/RoleAnimator.h"

class SpyAnimator : public RoleAnimator {
  public:
    void SetStage(::RoleAnimatorState stage, Action action = {}) override;
    // Writes the value as it is, past the stage table.
    void SetRuningStage(int32_t animatorType, Action action);
};
