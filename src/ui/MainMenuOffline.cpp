/*
 * Turns the time between two tick stamps into minutes away, and those minutes into gold, rating
 * losses and a patient count. The result of OfflineMinutes is the input of the other four
 * functions; none of them keeps state, and the losses and the patient count also read the global
 * config. Whole cuts off fractions, so an unfinished period counts for nothing.
 */
#include "ui/MainMenuOffline.h"

#include <algorithm>
#include <cstdlib>

#include "core/PlayerData.h"
#include "data/GlobalConfig.h"
#include "engine/base/DateTime.h"

namespace {
// Truncated toward zero; a record stamped in year 1 must not overflow the casts.
int64_t Whole(float value) {
    // The bound lies well inside the int64 range, so even an infinite value converts to a defined
    // number.
    constexpr float kLimit = 9.0e15f;
    return static_cast<int64_t>(std::clamp(value, -kLimit, kLimit));
}
}  // namespace

// In double first: ticks as a float lose the last minute (2 hours came out as 119.99 minutes).
float MainMenuOffline::OfflineMinutes(int64_t leftAt, int64_t nowTicks) {
    const auto minutes =
        static_cast<float>(static_cast<double>(nowTicks - leftAt) / engine::TimeSpan::TicksPerMinute);
    return std::max(minutes, 0.0f);
}

int32_t MainMenuOffline::RewardGold(float minutes, int32_t averagePay) {
    // The cap applies in 64 bits before narrowing: 200.7 minutes become 200, then 180, which pays
    // 45 times the average; 11 minutes pay it twice.
    const auto m = static_cast<int32_t>(std::min<int64_t>(kMaxRewardMinutes, Whole(minutes)));
    // Unsigned factors make an overflow wrap instead of being undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(m / 4) * static_cast<uint32_t>(averagePay));
}

int32_t MainMenuOffline::HappyLoss(float minutes) {
    const auto& config = Config::GlobalConfig::getInstace();
    // With a period of 20, 50 minutes give n = 2 and so twice the configured amount, its sign
    // dropped.
    const int64_t n = Whole(minutes / static_cast<float>(config.Comment_reduce_offlinetime));
    return SaturatingInt32(std::abs(static_cast<int64_t>(config.Comment_reduce_offlinemount) * n));
}

int32_t MainMenuOffline::CleanLoss(float minutes) {
    const auto& config = Config::GlobalConfig::getInstace();
    const int64_t n = Whole(minutes / static_cast<float>(config.Hygienism_reduce_offlinetime));
    return SaturatingInt32(std::abs(static_cast<int64_t>(config.Hygienism_reduce_offlinemount)) * n);
}

int32_t MainMenuOffline::OfflinePatientCount(float minutes) {
    const auto& config = Config::GlobalConfig::getInstace();
    const int64_t count = Whole(minutes) / config.Offline_bonus_patient_leap;
    // The clamp works on 64 bits, so the narrowing cast sees only values between the two
    // configured bounds.
    return static_cast<int32_t>(
        std::clamp<int64_t>(count, config.Offline_bonus_patient_minium, config.Offline_bonus_patient_limit));
}
