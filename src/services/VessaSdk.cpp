/*
 * Passes requests and shows to the ads backend and turns the backend's events into loaded and
 * shown flags plus a callback to one listener. OnEnable subscribes the handlers, and InitVessaSdk
 * then picks the ad units and starts the backend. The component must be enabled when the backend
 * reports that it is initialised, because the handler of that event opens the m_isSdkInit gate
 * checked before each request and show. From then on the methods read the flag maps, keyed by ad
 * unit, while the load, close, dismiss and expiry events rewrite them.
 */
#include "services/VessaSdk.h"

#include <utility>

#include "core/DebugLogger.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace SDK {
namespace {

engine::AdsBackend& Ads() {
    return engine::Platform::Get().ads();
}

// An empty list yields an empty id instead of a read past its end.
std::string FirstOf(const std::vector<std::string>& ids) {
    return ids.empty() ? std::string() : ids.front();
}

void DebugLog(std::string_view message) {
    Utils::DebugLogger::GetInstance().Log(message);
}

}  // namespace

const engine::EnumTable<VessaSdk::SdkEventType>& EnumNames(VessaSdk::SdkEventType) {
    using enum VessaSdk::SdkEventType;
    static const engine::EnumTable<VessaSdk::SdkEventType> table{
        "SdkEventType",
        {
            {Initialized, "Initialized"},
            {BannerLoadedsuccess, "BannerLoadedsuccess"},
            {BannerLoadedFail, "BannerLoadedFail"},
            {InterstitialLoadedsuccess, "InterstitialLoadedsuccess"},
            {InterstitialLoadedFailed, "InterstitialLoadedFailed"},
            {InterstitialDismissed, "InterstitialDismissed"},
            {InterstitialShown, "InterstitialShown"},
            {RewardedVideoLoadedsuccess, "RewardedVideoLoadedsuccess"},
            {RewardedVideoLoadedFailed, "RewardedVideoLoadedFailed"},
            {RewardedVideoPlayFailed, "RewardedVideoPlayFailed"},
            {RewardedVideoClosed, "RewardedVideoClosed"},
            {RewardedVideoShown, "RewardedVideoShown"},
            {RewardedVideoReward, "RewardedVideoReward"},
            {RewardedVideoReceivedReward, "RewardedVideoReceivedReward"},
        }};
    return table;
}

const engine::EnumTable<VessaSdk::AdPosition>& EnumNames(VessaSdk::AdPosition) {
    using enum VessaSdk::AdPosition;
    static const engine::EnumTable<VessaSdk::AdPosition> table{"AdPosition",
                                                               {
                                                                   {TopLeft, "TopLeft"},
                                                                   {TopCenter, "TopCenter"},
                                                                   {TopRight, "TopRight"},
                                                                   {Centered, "Centered"},
                                                                   {BottomLeft, "BottomLeft"},
                                                                   {BottomCenter, "BottomCenter"},
                                                                   {BottomRight, "BottomRight"},
                                                               }};
    return table;
}

// Ties text keys to the configuration members. The keys are plain strings, so renaming a member
// leaves its key as it was, and the two must be kept matched by hand.
void VessaSdk::RegisterComponentType() {
    engine::ComponentTypes::Register<VessaSdk>("VessaSdk", [](engine::Fields<VessaSdk>& f) {
        f.Add("bannerAdUnitIds_android", &VessaSdk::bannerAdUnitIds_android);
        f.Add("interstitialAdUnitIds_android", &VessaSdk::interstitialAdUnitIds_android);
        f.Add("rewardedVideoAdUnitIds_android", &VessaSdk::rewardedVideoAdUnitIds_android);
        f.Add("bannerAdUnitIds_IOS", &VessaSdk::bannerAdUnitIds_IOS);
        f.Add("interstitialAdUnitIds_IOS", &VessaSdk::interstitialAdUnitIds_IOS);
        f.Add("rewardedVideoAdUnitIds_IOS", &VessaSdk::rewardedVideoAdUnitIds_IOS);
        f.Add("isDebugMode", &VessaSdk::isDebugMode);
    });
}

// For example, "load banner", "u1" and "timeout" give "Failed to load banner ad unit u1: timeout";
// with an empty error the line ends after u1.
std::string VessaSdk::FailureLine(std::string_view action, std::string_view adUnit, std::string_view error) {
    std::string line = "Failed to " + std::string(action) + " ad unit " + std::string(adUnit);
    if (!error.empty()) line += ": " + std::string(error);
    return line;
}

void VessaSdk::OnEnable() {
    using enum engine::AdsSdkEvent;
    // Handles kept, so that disabling drops exactly what enabling added.
    OnDisable();
    engine::AdsBackend& ads = Ads();
    const engine::Ref<VessaSdk> self(this);
    auto on = [&](engine::AdsSdkEvent type, void (VessaSdk::*handler)(const engine::AdsEvent&)) {
        // The component is looked up through the Ref each time an event arrives, and the event is
        // dropped when the lookup gives null. The returned handle is stored, as it is the only
        // means here of ending the subscription.
        m_subscriptions.push_back(ads.Subscribe(type, [self, handler](const engine::AdsEvent& e) {
            if (VessaSdk* sdk = self.Get()) (sdk->*handler)(e);
        }));
    };
    on(SdkInitialized, &VessaSdk::OnSdkInitializedEvent);
    on(BannerLoaded, &VessaSdk::OnBannerLoadedEvent);
    on(BannerFailed, &VessaSdk::OnBannerFailedEvent);
    on(InterstitialLoaded, &VessaSdk::OnInterstitialLoadedEvent);
    on(InterstitialFailed, &VessaSdk::OnInterstitialFailedEvent);
    on(InterstitialDismissed, &VessaSdk::OnInterstitialDismissedEvent);
    on(InterstitialShown, &VessaSdk::OnInterstitialShownEvent);
    on(RewardedVideoLoaded, &VessaSdk::OnRewardedVideoLoadedEvent);
    on(RewardedVideoFailed, &VessaSdk::OnRewardedVideoFailedEvent);
    on(RewardedVideoFailedToPlay, &VessaSdk::OnRewardedVideoFailedToPlayEvent);
    on(RewardedVideoClosed, &VessaSdk::OnRewardedVideoClosedEvent);
    on(RewardedVideoShown, &VessaSdk::OnRewardedVideoShownEvent);
    on(RewardedVideoReceivedReward, &VessaSdk::OnRewardedVideoReceivedRewardEvent);
    on(RewardedVideoExpired, &VessaSdk::OnRewardedVideoExpiredEvent);
    on(RewardedVideoClicked, &VessaSdk::OnRewardedVideoClickedEvent);
    on(LeavingApplication, &VessaSdk::OnLeavingApplicationEvent);
}

// Disposes each handle before emptying the list. A second call finds no handles and does nothing,
// which lets OnEnable and OnDestroy call it whatever the current state is.
void VessaSdk::OnDisable() {
    for (engine::Subscription& subscription : m_subscriptions)
        subscription.Dispose();
    m_subscriptions.clear();
}

void VessaSdk::registerSdkCallback(SdkCallback callback) {
    m_sdkCallback = std::move(callback);
}

void VessaSdk::InitVessaSdk() {
    // The gate closes before the backend starts. Cleared after Initialize instead, it would wipe
    // out an initialised event delivered during that call, and every later request would be
    // ignored.
    m_isSdkInit = false;
    Utils::DebugLogger::GetInstance().isDebugMode = isDebugMode;
    engine::log::Info("VessaSdk: starting the ads SDK");
    // Must come before Initialize and LoadAdapters, which are given the ids chosen here.
    InitAdUnit();
    // No network-configuration components exist on the desktop: no network is mediated.
    Ads().Initialize(
        {.adUnitId = m_rewardedVideoAdUnitId, .debugLogging = isDebugMode, .mediatedNetworks = {}});
    Ads().LoadAdapters(engine::AdFormat::Banner, {m_bannerAdUnitId});
    Ads().LoadAdapters(engine::AdFormat::Interstitial, {m_interstitialAdUnitId});
    Ads().LoadAdapters(engine::AdFormat::RewardedVideo, {m_rewardedVideoAdUnitId});
}

// Picks one unit per format and resets its flags, so running it again also forgets an ad that was
// already loaded.
void VessaSdk::InitAdUnit() {
    m_bannerAdUnitId = FirstOf(bannerAdUnitIds_android);
    m_interstitialAdUnitId = FirstOf(interstitialAdUnitIds_android);
    m_rewardedVideoAdUnitId = FirstOf(rewardedVideoAdUnitIds_android);
    AddAdUnitsToStateMaps(m_bannerAdUnitId);
    AddAdUnitsToStateMaps(m_interstitialAdUnitId);
    AddAdUnitsToStateMaps(m_rewardedVideoAdUnitId);
}

// The maps are keyed by the unit id alone, not by format, so formats need different ids to have
// flags of their own.
void VessaSdk::AddAdUnitsToStateMaps(const std::string& adUnit) {
    m_adUnitToLoadedMap.Set(adUnit, false);
    m_adUnitToShownMap.Set(adUnit, false);
}

// A unit that was never entered in the map counts as not loaded.
bool VessaSdk::IsLoaded(const std::string& adUnit) const {
    const bool* loaded = m_adUnitToLoadedMap.Find(adUnit);
    return loaded && *loaded;
}

bool VessaSdk::IsShown(const std::string& adUnit) const {
    const bool* shown = m_adUnitToShownMap.Find(adUnit);
    return shown && *shown;
}

// Without a listener the event is dropped. The handlers call this last, after updating the maps,
// so the listener sees the new state: on RewardedVideoClosed the loaded flag is already false, and
// a RequestRewardedVideo made from inside the callback gets through.
void VessaSdk::Report(SdkEventType type) {
    if (m_sdkCallback) m_sdkCallback(type);
}

// Does nothing while a video is ready. A request still under way is not tracked, so two calls
// before the load event both reach the backend.
void VessaSdk::RequestRewardedVideo() {
    if (!m_isSdkInit || isRewardedAdLoaded()) return;
    engine::log::Info("requesting rewarded video with AdUnit: [{}]", m_rewardedVideoAdUnitId);
    Ads().RequestRewardedVideo(m_rewardedVideoAdUnitId);
}

// A call with no video loaded only logs. The loaded flag is not touched here; it falls when the
// closed, failed-to-play or expired event arrives.
void VessaSdk::ShowRewardedVideo() {
    engine::log::Info("VessaSdk: show rewarded video");
    if (!m_isSdkInit) {
        engine::log::Info("VessaSdk: not initialised");
        return;
    }
    if (isRewardedAdLoaded()) Ads().ShowRewardedVideo(m_rewardedVideoAdUnitId);
}

// Follows the same two conditions as RequestRewardedVideo: initialised, and nothing loaded yet.
void VessaSdk::RequestInterstitialAd() {
    if (!m_isSdkInit || isInterstitialAdLoaded()) return;
    engine::log::Info("requesting interstitial with AdUnit: {}", m_interstitialAdUnitId);
    Ads().RequestInterstitial(m_interstitialAdUnitId);
}

void VessaSdk::ShowInterstitialAd() {
    if (m_isSdkInit && isInterstitialAdLoaded()) Ads().ShowInterstitial(m_interstitialAdUnitId);
}

void VessaSdk::CreateBanner(AdPosition) {
    engine::log::Info("VessaSdk: banner AdUnit: {}", m_bannerAdUnitId);
    if (m_isSdkInit && !isBannerAdLoaded())
        engine::log::Info("requesting banner with AdUnit: {}", m_bannerAdUnitId);
}

// A banner is marked shown as soon as it loads, so a call straight after loading returns early.
// The call has work to do after HideBanner has cleared the shown flag.
void VessaSdk::ShowBanner() {
    if (!m_isSdkInit || !isBannerAdLoaded() || IsShown(m_bannerAdUnitId)) return;
    Ads().ShowBanner(m_bannerAdUnitId);
    m_adUnitToShownMap.Set(m_bannerAdUnitId, true);
}

// Clears the shown flag but leaves the loaded one, so ShowBanner can bring the same banner back
// without another load.
void VessaSdk::HideBanner() {
    if (!m_isSdkInit || !isBannerAdLoaded() || !IsShown(m_bannerAdUnitId)) return;
    Ads().HideBanner(m_bannerAdUnitId);
    m_adUnitToShownMap.Set(m_bannerAdUnitId, false);
}

// Clears both flags, so ShowBanner and HideBanner do nothing until another banner load event
// arrives.
void VessaSdk::DestroyBanner() {
    if (!m_isSdkInit || !isBannerAdLoaded()) return;
    Ads().DestroyBanner(m_bannerAdUnitId);
    m_adUnitToLoadedMap.Set(m_bannerAdUnitId, false);
    m_adUnitToShownMap.Set(m_bannerAdUnitId, false);
}

// ---- the SDK's events ---------------------------------------------------------------------

void VessaSdk::OnSdkInitializedEvent(const engine::AdsEvent&) {
    // Set before reporting, so a listener can request its first ads from inside the Initialized
    // callback.
    m_isSdkInit = true;
    Report(SdkEventType::Initialized);
}

void VessaSdk::OnBannerLoadedEvent(const engine::AdsEvent& e) {
    m_adUnitToLoadedMap.Set(e.adUnitId, true);
    // Loading counts as showing for a banner, which is why HideBanner works without an earlier
    // ShowBanner.
    m_adUnitToShownMap.Set(e.adUnitId, true);
    Report(SdkEventType::BannerLoadedsuccess);
}

// The flags stay as they were: a failed load does not mark an earlier banner as gone.
void VessaSdk::OnBannerFailedEvent(const engine::AdsEvent& e) {
    engine::log::Warning("{}", FailureLine("load banner", e.adUnitId, e.error));
    Report(SdkEventType::BannerLoadedFail);
}

void VessaSdk::OnInterstitialLoadedEvent(const engine::AdsEvent& e) {
    DebugLog("sdk Interstitial Loaded");
    m_adUnitToLoadedMap.Set(e.adUnitId, true);
    Report(SdkEventType::InterstitialLoadedsuccess);
}

void VessaSdk::OnInterstitialFailedEvent(const engine::AdsEvent& e) {
    engine::log::Warning("{}", FailureLine("load interstitial", e.adUnitId, e.error));
    Report(SdkEventType::InterstitialLoadedFailed);
}

// A dismissed interstitial is used up. If its flag stayed true, RequestInterstitialAd would keep
// returning early and no new one would be asked for.
void VessaSdk::OnInterstitialDismissedEvent(const engine::AdsEvent& e) {
    m_adUnitToLoadedMap.Set(e.adUnitId, false);
    Report(SdkEventType::InterstitialDismissed);
}

// The loaded flag stays true while the ad is on screen and falls on dismissal.
void VessaSdk::OnInterstitialShownEvent(const engine::AdsEvent&) {
    Report(SdkEventType::InterstitialShown);
}

void VessaSdk::OnRewardedVideoLoadedEvent(const engine::AdsEvent& e) {
    std::vector<engine::AdReward> rewards = Ads().AvailableRewards(e.adUnitId);
    m_adUnitToLoadedMap.Set(e.adUnitId, true);
    // An entry exists only for a unit whose latest load offered at least one reward; removing it
    // keeps an earlier load's list from being taken for the current one.
    if (rewards.empty())
        m_adUnitToRewardsMap.Remove(e.adUnitId);
    else
        m_adUnitToRewardsMap.Set(e.adUnitId, std::move(rewards));
    Report(SdkEventType::RewardedVideoLoadedsuccess);
}

void VessaSdk::OnRewardedVideoFailedEvent(const engine::AdsEvent& e) {
    engine::log::Warning("{}", FailureLine("load rewarded video", e.adUnitId, e.error));
    Report(SdkEventType::RewardedVideoLoadedFailed);
}

void VessaSdk::OnRewardedVideoFailedToPlayEvent(const engine::AdsEvent& e) {
    engine::log::Warning("{}", FailureLine("play rewarded video", e.adUnitId, e.error));
    // The video is spent: left marked loaded, no new one could ever be requested and every later
    // show would fail again.
    m_adUnitToLoadedMap.Set(e.adUnitId, false);
    Report(SdkEventType::RewardedVideoPlayFailed);
}

// Closing says nothing about whether a reward was earned: that comes as an event of its own, and
// neither handler records it for the other.
void VessaSdk::OnRewardedVideoClosedEvent(const engine::AdsEvent& e) {
    m_adUnitToLoadedMap.Set(e.adUnitId, false);
    Report(SdkEventType::RewardedVideoClosed);
}

void VessaSdk::OnRewardedVideoShownEvent(const engine::AdsEvent&) {
    Report(SdkEventType::RewardedVideoShown);
}

// The label and amount go to the debug log only. The listener receives just the event type, so it
// has to know for itself what to grant.
void VessaSdk::OnRewardedVideoReceivedRewardEvent(const engine::AdsEvent& e) {
    DebugLog("sdk rewarded video reward: " + e.reward.label + " " + std::to_string(e.reward.amount));
    Report(SdkEventType::RewardedVideoReward);
}

// An expired video can no longer count as ready, so the next RequestRewardedVideo goes through.
// The listener is not told, and must ask isRewardedAdLoaded to notice.
void VessaSdk::OnRewardedVideoExpiredEvent(const engine::AdsEvent& e) {
    m_adUnitToLoadedMap.Set(e.adUnitId, false);
}

// A click changes no flag and is not reported.
void VessaSdk::OnRewardedVideoClickedEvent(const engine::AdsEvent&) {}

void VessaSdk::OnLeavingApplicationEvent(const engine::AdsEvent&) {}

}  // namespace SDK
