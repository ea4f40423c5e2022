/*
 * Lights the side-panel marker from the player's spin count and the sign-in day, read afresh at
 * each update.
 */
#include "progression/SidePanelRedDotHandler.h"

#include "core/PlayerMgr.h"
#include "progression/UISignIn.h"

void SidePanelRedDotHandler::UpdateRedDot(RedDots redDots) {
    ShowFirst(redDots, GetResult());
}

bool SidePanelRedDotHandler::GetResult() const {
    return PlayerMgr::GetInstance().GetData().spinRewardNum > 0 || !UISignIn::IsSameDay();
}
