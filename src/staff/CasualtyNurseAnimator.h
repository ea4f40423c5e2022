#pragma once
// The emergency nurse's animator: with the injector in hand she walks, stands and treats with the
// injector's own clips, and the injector plays along.

#include "characters/RoleAnimator.h"
#include "engine/base/Ref.h"

class CasualtyNurse;

class CasualtyNurseAnimator : public RoleAnimator {
  public:
    // Her clips' values of "Action".
    static constexpr int32_t InjectorIdle = 79;
    static constexpr int32_t InjectorMove = 80;
    static constexpr int32_t InjectorCure = 81;
    static constexpr int32_t CureICD = 82;

    void Init(RoleBase* role) override;
    void SetStage(::RoleAnimatorState stage, Action action = {}) override;

  private:
    engine::Ref<CasualtyNurse> casualtyNurse;
};
