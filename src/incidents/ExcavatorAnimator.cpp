/*
 * Translates the three machine stages into integers for the animator and leaves other stages to
 * the base class.
 */
#include "incidents/ExcavatorAnimator.h"

#include <utility>

#include "incidents/Excavator.h"

void ExcavatorAnimator::Init(RoleBase* role) {
    RoleAnimator::Init(role);
    excavator = engine::Ref<::Excavator>(dynamic_cast<::Excavator*>(role));
}

void ExcavatorAnimator::SetStage(::RoleAnimatorState stage, Action action) {
    using Stage = ::RoleAnimatorState;
    int32_t value = 0;
    switch (stage) {
        case Stage::Ani_Move:
            value = Move;
            break;
        case Stage::Ani_Dig:
            value = Dig;
            break;
        case Stage::Ani_Topple:
            value = Topple;
            break;
        default:
            // The base gets both the stage and the callback, and the return keeps the lines below
            // from also setting an integer for it.
            RoleAnimator::SetStage(stage, std::move(action));
            return;
    }
    SetInteger(value, std::move(action));
    roleAnimatorState = stage;
}
