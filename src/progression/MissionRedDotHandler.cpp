/*
 * Asks MissionsMgr on each update whether the daily or the weekly list has something to claim, and
 * keeps no result itself.
 */
#include "progression/MissionRedDotHandler.h"

#include "progression/MissionType.h"
#include "progression/MissionsMgr.h"

void MissionRedDotHandler::UpdateRedDot(RedDots redDots) {
    ShowFirst(redDots, GetResult());
}

bool MissionRedDotHandler::GetResult() const {
    MissionsMgr& missions = MissionsMgr::GetInstance();
    return missions.IsNeedShowRedDotTips(MissionType::Daily) ||
           missions.IsNeedShowRedDotTips(MissionType::Weekly);
}
