#pragma once
// What an absence from the game is worth: the offline minutes of the wall time it counts (see
// WallClockGuard), and the gold, rating losses and arriving patients derived from them with the
// global constants.

#include <cstdint>

class MainMenuOffline {
  public:
    static constexpr float kMinRewardMinutes = 10.0f;
    static constexpr int32_t kMaxRewardMinutes = 180;

    // A clock that went back (now before leftAt) counts as no time away: the losses below take
    // an absolute value and would otherwise charge the player for it.
    static float OfflineMinutes(int64_t leftAt, int64_t nowTicks);
    // (min(180, whole minutes) / 4) × the average pay, a wrapping 32-bit product.
    static int32_t RewardGold(float minutes, int32_t averagePay);
    static int32_t HappyLoss(float minutes);
    static int32_t CleanLoss(float minutes);
    static int32_t OfflinePatientCount(float minutes);
};
