/*
 * Plays the injector's own clips while the nurse holds one and keeps the injector's animation in
 * step with hers. Stages without a clip of their own here go on to the base animator.
 */
#include "staff/CasualtyNurseAnimator.h"

#include "staff/CasualtyNurse.h"

void CasualtyNurseAnimator::Init(RoleBase* role) {
    RoleAnimator::Init(role);
    casualtyNurse = engine::Ref<CasualtyNurse>(dynamic_cast<CasualtyNurse*>(role));
}

void CasualtyNurseAnimator::SetStage(::RoleAnimatorState stage, Action action) {
    using Stage = ::RoleAnimatorState;
    CasualtyNurse* nurse = casualtyNurse.Get();
    if (!nurse) return;
    const bool holding = nurse->IsHaveInjector();
    // This moves the action away, so a case that uses it must return before the base call at the
    // end.
    const auto own = [&](int32_t value) {
        SetInteger(value, std::move(action));
        roleAnimatorState = stage;
    };
    switch (stage) {
        case Stage::Ani_Move:
            if (!holding) break;
            // The injector's state is left alone, so an emptied one stays Empty on the walk back,
            // whereas Ani_Idle would set it to IDLE.
            own(InjectorMove);
            return;
        case Stage::Ani_Idle:
            if (!holding) break;
            own(InjectorIdle);
            nurse->SetInjectorState(InjectorState::IDLE, {});
            return;
        case Stage::Ani_Cure:
            if (!holding) nurse->ShowInjector(true);
            nurse->SetInjectorState(InjectorState::CURE, {});
            own(InjectorCure);
            return;
        case Stage::Ani_CureICD:
            own(CureICD);
            return;
        case Stage::NULL_:
            if (holding) nurse->SetInjectorState(InjectorState::IDLE, {});
            break;
        default:
            break;
    }
    RoleAnimator::SetStage(stage, std::move(action));
}
