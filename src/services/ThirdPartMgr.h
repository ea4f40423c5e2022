#pragma once
// The entry points the pages call for advertisements. A rewarded request is answered exactly once:
// true when the reward is earned, false otherwise (see ThirdPartAds).

#include <functional>

#include "core/Singleton.h"

class ThirdPartMgr : public Strake::Common::Singleton<ThirdPartMgr> {
  public:
    using AdCallback = std::function<void(bool)>;
    // Interstitial requests closer together than this (game seconds) are dropped.
    static constexpr float kInterstitialSpacingSeconds = 5.0f;

    // Game seconds of the last accepted interstitial request; 0 at start.
    static inline float LastPlayInterstitialAdTime = 0;

    void Init() override {}

    static void ShowRewardedAd(AdCallback callback);
    // Dropped, without an answer, within kInterstitialSpacingSeconds of the last accepted one.
    static void ShowInterstitialAd(AdCallback callback);
};
