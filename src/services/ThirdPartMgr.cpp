#include "services/ThirdPartMgr.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace {

engine::AdsBackend& AdsSdk() {
    return engine::Platform::Get().ads();
}

}  // namespace

ThirdPartMgr::~ThirdPartMgr() {
    for (engine::Subscription& subscription : subscriptions)
        subscription.Dispose();
}

void ThirdPartMgr::Init() {
    using enum engine::AdsSdkEvent;
    engine::AdsBackend& ads = AdsSdk();
    subscriptions.push_back(ads.Subscribe(SdkInitialized, [this](const engine::AdsEvent&) { Fetch(); }));
    subscriptions.push_back(
        ads.Subscribe(RewardedVideoReceivedReward, [this](const engine::AdsEvent&) { rewardEarned = true; }));
    subscriptions.push_back(
        ads.Subscribe(RewardedVideoClosed, [this](const engine::AdsEvent&) { Finish(rewardEarned); }));
    subscriptions.push_back(
        ads.Subscribe(RewardedVideoFailedToPlay, [this](const engine::AdsEvent&) { Finish(false); }));
    if (ads.IsInitialized())
        Fetch();
    else
        ads.Initialize(
            {.adUnitId = std::string(kRewardedUnit), .debugLogging = false, .mediatedNetworks = {}});
}

void ThirdPartMgr::Fetch() {
    AdsSdk().RequestRewardedVideo(kRewardedUnit);
}

void ThirdPartMgr::ShowRewardedAd(RewardCallback callback) {
    if (!callback) callback = [](bool) {};
    engine::AdsBackend& ads = AdsSdk();
    if (playing || !ads.IsRewardedVideoReady(kRewardedUnit)) {
        engine::log::Info("ThirdPartMgr: no rewarded video ready");
        if (!playing && ads.IsInitialized()) Fetch();
        callback(false);
        return;
    }
    pending = std::move(callback);
    playing = true;
    rewardEarned = false;
    ads.ShowRewardedVideo(kRewardedUnit);
}

void ThirdPartMgr::Finish(bool rewarded) {
    if (!playing) return;
    playing = false;
    RewardCallback callback = std::move(pending);
    pending = nullptr;
    Fetch();
    if (callback) callback(rewarded);
}
