/*
 * Forwards advertisement requests to ThirdPartAds and spaces out interstitials by one shared
 * timestamp in game seconds.
 */
#include "services/ThirdPartMgr.h"

#include <utility>

#include "core/SingletonRegistry.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Time.h"
#include "services/ThirdPartAds.h"

namespace {

void ForgetInterstitialTime() {
    ThirdPartMgr::LastPlayInterstitialAdTime = 0;
}

}  // namespace

void ThirdPartMgr::ShowRewardedAd(AdCallback callback) {
    engine::log::Info("ThirdPartMgr: rewarded video on {}",
                      engine::ToString(engine::Platform::Get().device().RunningPlatform()));
    ThirdPartAds::ShowRewardedAd(std::move(callback));
}

void ThirdPartMgr::ShowInterstitialAd(AdCallback callback) {
    const auto now = static_cast<float>(engine::Time::GameTime());
    // After a request accepted at 12, one at 16.5 is dropped and one at 17 passes. The timestamp
    // starts at 0, so a request at second 3 is dropped too.
    if (now - LastPlayInterstitialAdTime < kInterstitialSpacingSeconds) return;
    LastPlayInterstitialAdTime = now;
    Strake::Common::SingletonRegistry::Add(&ForgetInterstitialTime);
    ThirdPartAds::ShowInterstitialAd(std::move(callback));
}
