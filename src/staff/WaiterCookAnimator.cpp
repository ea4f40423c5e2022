/*
 * Chooses the clip for a role that may be a cook or a waiter. SetStage deals with cooking first,
 * then with the two stages that look different while a dish is carried, and passes every other
 * case to RoleAnimator.
 */
#include "staff/WaiterCookAnimator.h"

#include "staff/Cook.h"
#include "staff/NurseData.h"
#include "staff/Waiter.h"

void WaiterCookAnimator::Init(RoleBase* role) {
    RoleAnimator::Init(role);
    // A cast gives null when the role is not of that type, which is why SetStage tests before use.
    nurse = engine::Ref<Nurse>(dynamic_cast<Nurse*>(role));
    cook = engine::Ref<Cook>(dynamic_cast<Cook*>(role));
    waiter = engine::Ref<Waiter>(dynamic_cast<Waiter*>(role));
}

void WaiterCookAnimator::SetStage(::RoleAnimatorState stage, Action action) {
    using Stage = ::RoleAnimatorState;
    if (stage == Stage::Ani_Cooking) {
        if (Cook* c = cook.Get()) c->ShowPan(true);
        SetInteger(static_cast<int32_t>(RoleAnimatorType::PengRen), std::move(action));
        roleAnimatorState = stage;
        return;
    }
    const Nurse* staff = nurse.Get();
    const ::NurseData* data = staff ? staff->NurseData() : nullptr;
    const bool carrying = data && data->IsHaveFood();
    bool own = false;
    if (carrying && stage == Stage::Ani_GiveBack) {
        SetInteger(static_cast<int32_t>(RoleAnimatorType::FangCai), std::move(action));
        own = true;
    } else if (carrying && stage == Stage::Ani_Move) {
        SetInteger(static_cast<int32_t>(RoleAnimatorType::DuanCai), std::move(action));
        own = true;
    }
    if (Cook* c = cook.Get()) c->ShowPan(false);
    // Skipped when a clip was set above, since action has then been moved away.
    if (!own) RoleAnimator::SetStage(stage, std::move(action));
    roleAnimatorState = stage;
}
