/*
 * Hands ShowFirst the result of GetResult, which reads the saved spinRewardNum on each call.
 */
#include "progression/SlotRedDotHandler.h"

#include "core/PlayerMgr.h"

void SlotRedDotHandler::UpdateRedDot(RedDots redDots) {
    ShowFirst(redDots, GetResult());
}

bool SlotRedDotHandler::GetResult() const {
    return PlayerMgr::GetInstance().GetData().spinRewardNum > 0;
}
