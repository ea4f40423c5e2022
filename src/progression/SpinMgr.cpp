/*
 * Keeps a spin count and a reset stamp on the save record, where a stamp of 0 means none is set.
 * RefreshTime compares the stamp with the clock, refills the count and announces it to the red
 * dots.
 */
#include "progression/SpinMgr.h"

#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/base/DateTime.h"
#include "progression/RedDotType.h"

void SpinMgr::ReduceRewardNum() {
    PlayerData& data = PlayerMgr::GetInstance().GetData();
    data.spinRewardNum = data.spinRewardNum > 0 ? data.spinRewardNum - 1 : 0;
}

void SpinMgr::ForceUpdateNextResetTime() {
    const engine::DateTime now = PlayerMgr::GetInstance().WallClockNow();
    engine::DateTime reset = now.Date().Add(engine::TimeSpan::FromHours(RESET_HOUR));
    // With RESET_HOUR at 0 this holds at any hour: 15:30 on the 4th stamps 00:00 on the 5th.
    if (now.Hour() >= RESET_HOUR) reset = reset.Add(engine::TimeSpan::FromDays(1));
    PlayerMgr::GetInstance().GetData().nextSpinResetTime = reset.Ticks();
}

void SpinMgr::UpdateNextResetTime() {
    if (PlayerMgr::GetInstance().GetData().nextSpinResetTime == 0) ForceUpdateNextResetTime();
}

bool SpinMgr::RefreshTime() {
    PlayerMgr& player = PlayerMgr::GetInstance();
    const int64_t now = player.WallClockNow().Ticks();
    PlayerData& data = player.GetData();
    // A full count returns before the stamp is looked at or changed.
    if (data.spinRewardNum >= maxLuckDrawNum) return false;
    if (data.nextSpinResetTime == 0) {
        UpdateNextResetTime();
        return false;
    }
    if (now < data.nextSpinResetTime) return false;
    data.spinRewardNum = maxLuckDrawNum;
    // UpdateNextResetTime writes only over a 0, so the old stamp is cleared first.
    data.nextSpinResetTime = 0;
    UpdateNextResetTime();
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState, {engine::Value(RedDotType::Slot)});
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState, {engine::Value(RedDotType::SidePanel)});
    return true;
}
