#pragma once
// The bridge to the ads mediation SDK: a component on the start-up object that holds the ad units
// (set in the scene), starts the SDK, keeps its own view of which unit is loaded and shown, and
// reports every SDK happening to one listener. Requests and shows are ignored until the SDK has
// reported that it is initialised.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/EnumNames.h"
#include "engine/platform/AdsBackend.h"
#include "engine/scene/Component.h"
#include "engine/time/Subscription.h"

namespace SDK {

class VessaSdk final : public engine::Component {
  public:
    enum class SdkEventType : int32_t {
        Initialized = 0,
        BannerLoadedsuccess = 1,
        BannerLoadedFail = 2,
        InterstitialLoadedsuccess = 3,
        InterstitialLoadedFailed = 4,
        InterstitialDismissed = 5,
        InterstitialShown = 6,
        RewardedVideoLoadedsuccess = 7,
        RewardedVideoLoadedFailed = 8,
        RewardedVideoPlayFailed = 9,
        RewardedVideoClosed = 10,
        RewardedVideoShown = 11,
        RewardedVideoReward = 12,
        RewardedVideoReceivedReward = 13,  // never raised here; listeners treat it like 12
    };
    enum class AdPosition : int32_t {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        Centered = 3,
        BottomLeft = 4,
        BottomCenter = 5,
        BottomRight = 6,
    };
    using SdkCallback = std::function<void(SdkEventType)>;

    // Template type "VessaSdk".
    static void RegisterComponentType();
    std::string_view TypeName() const override { return "VessaSdk"; }

    // "Failed to <action> ad unit <unit>", then ": <error>" when there is an error text.
    static std::string FailureLine(std::string_view action, std::string_view adUnit, std::string_view error);

    // Configuration: element 0 of the Android arrays is used; the iOS ones are not read.
    std::vector<std::string> bannerAdUnitIds_android = std::vector<std::string>(2);
    std::vector<std::string> interstitialAdUnitIds_android = std::vector<std::string>(2);
    std::vector<std::string> rewardedVideoAdUnitIds_android = std::vector<std::string>(2);
    std::vector<std::string> bannerAdUnitIds_IOS = std::vector<std::string>(2);
    std::vector<std::string> interstitialAdUnitIds_IOS = std::vector<std::string>(2);
    std::vector<std::string> rewardedVideoAdUnitIds_IOS = std::vector<std::string>(2);
    bool isDebugMode = true;

    std::string m_bannerAdUnitId;
    std::string m_interstitialAdUnitId;
    std::string m_rewardedVideoAdUnitId;
    engine::Dictionary<std::string, bool> m_adUnitToLoadedMap;
    engine::Dictionary<std::string, bool> m_adUnitToShownMap;
    engine::Dictionary<std::string, std::vector<engine::AdReward>> m_adUnitToRewardsMap;
    bool m_isSdkInit = false;
    SdkCallback m_sdkCallback;

    // Enabled, it listens to all sixteen SDK events; disabled, to none.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    // The single listener; replaces any earlier one.
    void registerSdkCallback(SdkCallback callback);
    void InitVessaSdk();
    void InitAdUnit();
    void AddAdUnitsToStateMaps(const std::string& adUnit);

    void RequestRewardedVideo();
    void ShowRewardedVideo();
    void RequestInterstitialAd();
    void ShowInterstitialAd();
    // Logs; asks the SDK for nothing (a banner comes only from a banner load).
    void CreateBanner(AdPosition adPos);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    bool isRewardedAdLoaded() const { return IsLoaded(m_rewardedVideoAdUnitId); }
    bool isInterstitialAdLoaded() const { return IsLoaded(m_interstitialAdUnitId); }
    bool isBannerAdLoaded() const { return IsLoaded(m_bannerAdUnitId); }
    bool IsShown(const std::string& adUnit) const;
    // The listeners held on the SDK now.
    size_t SubscriptionCount() const { return m_subscriptions.size(); }

    // The SDK's events, each with its unit.
    void OnSdkInitializedEvent(const engine::AdsEvent& e);
    void OnBannerLoadedEvent(const engine::AdsEvent& e);
    void OnBannerFailedEvent(const engine::AdsEvent& e);
    void OnInterstitialLoadedEvent(const engine::AdsEvent& e);
    void OnInterstitialFailedEvent(const engine::AdsEvent& e);
    void OnInterstitialDismissedEvent(const engine::AdsEvent& e);
    void OnInterstitialShownEvent(const engine::AdsEvent& e);
    void OnRewardedVideoLoadedEvent(const engine::AdsEvent& e);
    void OnRewardedVideoFailedEvent(const engine::AdsEvent& e);
    void OnRewardedVideoFailedToPlayEvent(const engine::AdsEvent& e);
    void OnRewardedVideoClosedEvent(const engine::AdsEvent& e);
    void OnRewardedVideoShownEvent(const engine::AdsEvent& e);
    void OnRewardedVideoReceivedRewardEvent(const engine::AdsEvent& e);
    void OnRewardedVideoExpiredEvent(const engine::AdsEvent& e);
    void OnRewardedVideoClickedEvent(const engine::AdsEvent& e);
    void OnLeavingApplicationEvent(const engine::AdsEvent& e);

  private:
    bool IsLoaded(const std::string& adUnit) const;
    void Report(SdkEventType type);

    std::vector<engine::Subscription> m_subscriptions;
};

const engine::EnumTable<VessaSdk::SdkEventType>& EnumNames(VessaSdk::SdkEventType);
const engine::EnumTable<VessaSdk::AdPosition>& EnumNames(VessaSdk::AdPosition);

}  // namespace SDK
