/*
 * Passes its dots to ShowFirst along with whether TrophyMgr counts any available item.
 */
#include "progression/TrophyRedDotHandler.h"

#include "progression/TrophyMgr.h"

void TrophyRedDotHandler::UpdateRedDot(RedDots redDots) {
    ShowFirst(redDots, GetResult());
}

bool TrophyRedDotHandler::GetResult() const {
    return TrophyMgr::GetInstance().GetAvailableItemCount() > 0;
}
