/*
 * Translates the stages shared by all characters into the ghost's own animator numbers: SetStage
 * asks ValueOf and writes the number it gets through the base's SetInteger.
 */
#include "incidents/GhostAnimator.h"

std::optional<GhostAnimatorType> GhostAnimator::ValueOf(::RoleAnimatorState stage) {
    using S = ::RoleAnimatorState;
    using G = GhostAnimatorType;
    switch (stage) {
        case S::Ani_Move:
            return G::Move;
        case S::Ani_Idle:
            return G::AIdle;
        case S::Ani_Terrify:
            return G::Scare;
        case S::Ani_Risus:
            return G::Laugh;
        case S::Ani_Run:
            return G::Run;
        case S::Ani_Die:
            return G::Die;
        case S::Ani_Beaten:
            return G::Beaten;
        case S::Ani_Faint:
            return G::Faint;
        case S::Ani_Awake:
            return G::Awake;
        default:
            return std::nullopt;
    }
}

void GhostAnimator::SetStage(::RoleAnimatorState stage, Action action) {
    if (const std::optional<GhostAnimatorType> value = ValueOf(stage))
        SetInteger(static_cast<int32_t>(*value), std::move(action));
    // Recorded for unmapped stages too, so this field can name a stage while the animator still
    // holds the number of an earlier one.
    roleAnimatorState = stage;
}
