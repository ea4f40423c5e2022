#pragma once
// The game's side of the ads bridge, on the start-up object next to the bridge: it starts the
// bridge, keeps a rewarded video and an interstitial loading, and turns the bridge's events into
// one answer per request. Every rewarded request is answered exactly once: true when the reward
// is earned, false when it is not (closed early, failed to play, not ready within the wait, asked
// while another request waits, replaced by a later request, or the ads not started).

#include <cstdint>
#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/time/Subscription.h"
#include "services/VessaSdk.h"

namespace engine {
class Transform;
}

class ThirdPartAds final : public engine::Component {
  public:
    using AdCallback = std::function<void(bool)>;
    using SdkEventType = SDK::VessaSdk::SdkEventType;

    // What the ads did in this run.
    struct Counts {
        int32_t requested = 0;    // rewarded requests
        int32_t shown = 0;        // rewarded videos shown
        int32_t rewarded = 0;     // requests answered true
        int32_t notRewarded = 0;  // requests answered false
    };

    static inline engine::Ref<ThirdPartAds> g_Instance;

    // Adds the component to the object once and starts the bridge found there.
    static void Init(engine::Transform& transform);
    // Without an instance the callback is answered false at once.
    static void ShowRewardedAd(AdCallback callback);
    static void ShowInterstitialAd(AdCallback callback);
    static void ShowBanner(SDK::VessaSdk::AdPosition adPos);
    static void HideBanner();
    // Zero without an instance.
    static Counts GetCounts();

    engine::Ref<SDK::VessaSdk> m_vessaSdk;
    bool m_Init = false;
    AdCallback rewardedAdFinish;
    bool isRewardedVideoLoadedFailed = false;
    AdCallback m_OnInterstitialAdClose;
    float loadIntersititialAdTime = 0;

    void OnSdkEvent(SdkEventType type);
    void _ShowRewardedAd(AdCallback callback);
    void _ShowInterstitialAd(AdCallback callback);
    void LoadIntersititialAd();
    void DoIntersititialAdBack(bool result);

    // The request waiting in the wait page; empty when none.
    bool IsWaiting() const { return static_cast<bool>(waitingAdFinish); }

  private:
    static engine::Routine WaitLoadingAd(engine::Ref<ThirdPartAds> self);
    // Takes the callback out and answers it; nothing for an empty one.
    void Answer(AdCallback& callback, bool result);

    AdCallback waitingAdFinish;
    engine::Subscription waitRoutine;
    Counts counts;
};
