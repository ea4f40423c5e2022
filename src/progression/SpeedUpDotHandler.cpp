/*
 * Reads GameEventMgr's speed-cure state on each update and hands its negation to ShowFirst.
 */
#include "progression/SpeedUpDotHandler.h"

#include "incidents/GameEventMgr.h"

void SpeedUpDotHandler::UpdateRedDot(RedDots redDots) {
    ShowFirst(redDots, !GameEventMgr::GetInstance().IsSpeedCureTime());
}
