#pragma once
// An excavator's animator: driving, digging and tipping go to "Action" with the caller's callback,
// every other stage to the shared mapping.

#include <cstdint>

#include "characters/RoleAnimator.h"
#include "engine/base/Ref.h"

class Excavator;

class ExcavatorAnimator : public RoleAnimator {
  public:
    static constexpr int32_t Move = 0;
    static constexpr int32_t Dig = 1;
    static constexpr int32_t Topple = 2;

    void Init(RoleBase* role) override;
    void SetStage(::RoleAnimatorState stage, Action action = {}) override;

  private:
    engine::Ref<::Excavator> excavator;
};
