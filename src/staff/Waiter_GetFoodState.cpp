/*
 * Runs one delivery as a chain of walks and animations, each started from the callback of the one
 * before. Enter walks to the counter, AtCounter takes the dish and walks to the table, and Served
 * closes the order and walks to the post. The chain ends in ChangeWorking unless SubtractPhysical
 * stops it first.
 */
#include "staff/Waiter_GetFoodState.h"

#include "characters/RoleEventBehaviour.h"
#include "data/GlobalConfig.h"
#include "staff/DiningMgr.h"
#include "staff/Waiter.h"
#include "staff/WaiterAI.h"

Waiter_GetFoodState::Waiter_GetFoodState(WaiterAI& ai) : tool(*this, ai), waiterAi(&ai) {}

void Waiter_GetFoodState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleEventBehaviour* counter = DiningMgr::GetInstance().WaiterGetFootEventBehaviour(tool.Role());
    // With no counter spot there is nothing to walk to, so the waiter goes straight back to
    // choosing work.
    if (!counter) {
        waiterAi->ChangeWorking();
        return;
    }
    // Short of the counter or the table the hand-over is still made: the order is never left
    // with a waiter who cannot get there, nor its guest waiting for ever.
    waiterAi->Move(counter->Pos(), counter->Orientation(), tool.OnWalkEnd([this](bool) { AtCounter(); }),
                   true, 0);
    tool.StopWalkAfter();
    waiterAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Waiter_GetFoodState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Waiter_GetFoodState::AtCounter() {
    // The dish appears in hand and leaves the counter only when this animation calls back.
    waiterAi->SetRoleAnimatorState(RoleAnimatorState::Ani_ThrowCoke, tool.IfCurrent([this] {
        if (Waiter* waiter = waiterAi->GetWaiter()) waiter->ShowFood(true);
        DiningMgr& dining = DiningMgr::GetInstance();
        dining.HideFood(tool.Role());
        RoleEventBehaviour* spot = dining.WaiterSetFootEventBehaviour(tool.Role());
        // Without a table spot the order is still closed, just with no second walk.
        if (!spot) {
            Served();
            return;
        }
        waiterAi->Move(spot->Pos(), spot->Orientation(), tool.OnWalkEnd([this](bool) {
            waiterAi->SetRoleAnimatorState(RoleAnimatorState::Ani_GiveBack,
                                           tool.IfCurrent([this] { Served(); }));
        }),
                       true, 0);
        tool.StopWalkAfter();
        waiterAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
    }));
}

void Waiter_GetFoodState::Served() {
    if (Waiter* waiter = waiterAi->GetWaiter()) waiter->ShowFood(false);
    DiningMgr::GetInstance().GetFootFinish(tool.Role());
    // A true result ends the chain here, so no walk to the post is started.
    if (waiterAi->SubtractPhysical(Config::GlobalConfig::getInstace().Rest_enery_serve)) return;
    RoleEventBehaviour* post = waiterAi->GetWorkEventBehaviour();
    if (!post) {
        waiterAi->ChangeWorking();
        return;
    }
    waiterAi->Move(post->Pos(), post->Orientation(),
                   tool.OnWalkEnd([this](bool) { waiterAi->ChangeWorking(); }), true, 0);
    tool.StopWalkAfter();
    waiterAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}
