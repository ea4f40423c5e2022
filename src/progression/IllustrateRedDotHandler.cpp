/*
 * Passes ShowFirst true while IllustrateMgr lists at least one new entry id.
 */
#include "progression/IllustrateRedDotHandler.h"

#include "progression/IllustrateMgr.h"

void IllustrateRedDotHandler::UpdateRedDot(RedDots redDots) {
    ShowFirst(redDots, !IllustrateMgr::GetInstance().NewIllustrateIdList().empty());
}
