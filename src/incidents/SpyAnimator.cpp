/*
 * Translates animator stages into the spy's own clips. SetStage looks the stage up in a table and
 * leaves those without an entry to RoleAnimator, while SetRuningStage goes round the table with a
 * raw value.
 */
#include "incidents/SpyAnimator.h"

#include <unordered_map>

namespace {

const std::unordered_map<RoleAnimatorState, RoleAnimatorType>& SpyStageClips() {
    using S = RoleAnimatorState;
    using T = RoleAnimatorType;
    static const std::unordered_map<S, T> table = {
        {S::Ani_Move, T::TeGong_Walk},
        {S::Ani_Run, T::TeGong_Run},
        {S::Ani_Die, T::Die},
        {S::Ani_Phone, T::TeGong_DaDianHua},
        {S::Ani_Observe, T::TeGong_GuanCha},
        {S::Ani_Destory, T::TeGong_QiaoDa},
        {S::Ani_Persuade, T::TeGong_QuanShuo},
        {S::Ani_Beaten, T::TeGong_Shouji},
    };
    return table;
}

}  // namespace

void SpyAnimator::SetStage(::RoleAnimatorState stage, Action action) {
    const auto found = SpyStageClips().find(stage);
    // Ani_Move, for example, becomes TeGong_Walk, while a stage missing from the table takes the
    // base's path.
    if (found == SpyStageClips().end()) {
        RoleAnimator::SetStage(stage, std::move(action));
        return;
    }
    SetInteger(static_cast<int32_t>(found->second), std::move(action));
    // This path does not go through the base's SetStage, so the stage is recorded here.
    roleAnimatorState = stage;
}

void SpyAnimator::SetRuningStage(int32_t animatorType, Action action) {
    SetInteger(animatorType, std::move(action));
}
