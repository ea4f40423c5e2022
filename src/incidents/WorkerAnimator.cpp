/*
 * Plays the crew's own clips by number and leaves other stages to RoleAnimator. SetStage sends the
 * number with the callback and then records the stage; only handing back a tool wraps the
 * callback.
 */
#include "incidents/WorkerAnimator.h"

#include <utility>

#include "incidents/Worker.h"

void WorkerAnimator::Init(RoleBase* role) {
    RoleAnimator::Init(role);
    worker = engine::Ref<::Worker>(dynamic_cast<::Worker*>(role));
}

void WorkerAnimator::SetStage(::RoleAnimatorState stage, Action action) {
    using Stage = ::RoleAnimatorState;
    // The stage is recorded after SetInteger, which therefore still sees the previous one.
    // Ani_WorkerTake, for example, sends 108.
    const auto own = [&](int32_t value, Action then) {
        SetInteger(value, std::move(then));
        roleAnimatorState = stage;
    };
    switch (stage) {
        case Stage::Ani_WorkerTake:
            own(Take, std::move(action));
            return;
        case Stage::Ani_WorkerGiveBack:
            // Holds its own reference to the worker and tests it, as the clip ends later. Clearing
            // the flags before the action lets the next activity see empty hands.
            own(GiveBack, [self = engine::Ref<::Worker>(worker), action = std::move(action)] {
                if (::Worker* w = self.Get()) {
                    w->ShowHammer(false);
                    w->ShowChainsaw(false);
                    w->ShowCigar(false);
                }
                if (action) action();
            });
            return;
        case Stage::Ani_WorkerSmoking:
            own(Smoking, std::move(action));
            return;
        case Stage::Ani_WorkerChainsaw:
            own(Chainsaw, std::move(action));
            return;
        case Stage::Ani_WorkerBuilding:
            own(Building, std::move(action));
            return;
        default:
            RoleAnimator::SetStage(stage, std::move(action));
            return;
    }
}
