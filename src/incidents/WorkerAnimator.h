#pragma once
// A construction worker's animator: the crew's clips go to "Action" with the caller's callback,
// every other stage to the shared mapping.

#include <cstdint>

#include "characters/RoleAnimator.h"
#include "engine/base/Ref.h"

class Worker;

class WorkerAnimator : public RoleAnimator {
  public:
    static constexpr int32_t Smoking = 105;
    static constexpr int32_t Building = 106;
    static constexpr int32_t Chainsaw = 107;
    static constexpr int32_t Take = 108;
    static constexpr int32_t GiveBack = 109;

    void Init(RoleBase* role) override;
    // The hand-back clip puts every tool away at its end, before the caller's callback.
    void SetStage(::RoleAnimatorState stage, Action action = {}) override;

  private:
    engine::Ref<::Worker> worker;
};
