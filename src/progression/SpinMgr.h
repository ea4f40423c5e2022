#pragma once
// The prize wheel's free spin on the save record: one a day, back at the midnight after it was
// used. Times are local ticks of the guarded clock (PlayerMgr::WallClockNow).

#include <cstdint>

class SpinMgr {
  public:
    static constexpr int32_t RESET_HOUR = 0;
    static constexpr int32_t maxLuckDrawNum = 1;

    static void ReduceRewardNum();
    // The next RESET_HOUR:00:00: today while the hour is below it, else tomorrow.
    static void ForceUpdateNextResetTime();
    static void UpdateNextResetTime();
    // Gives the free spin back once the stamped time has come; true when it did. A record whose
    // spin was used without a stamp gets the coming midnight.
    static bool RefreshTime();
    static void AddRewardNum() {}
};
