/*
 * When a dish is waiting, assigns it to this waiter, ends polling and switches to the fetching
 * state.
 */
#include "staff/Waiter_WorkingState.h"

#include "staff/DiningMgr.h"
#include "staff/Waiter_GetFoodState.h"

void Waiter_WorkingState::IsStartWorking() {
    DiningMgr& dining = DiningMgr::GetInstance();
    if (!dining.IsWaitGetFood()) return;
    dining.StartGetFoot(tool.Role());
    pollTimer.Dispose();
    ChangeState<Waiter_GetFoodState>();
}
