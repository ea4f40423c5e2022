// The ads bridge: its start-up from the scene's units, its own view of what is loaded and shown,
// the reports to its listener, the failure lines, and its SDK listeners over disable and enable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DebugLogger.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "services/AdsFixture.h"

namespace {

using Type = SDK::VessaSdk::SdkEventType;

// Checks the bridge between the game and the ads SDK in both directions: the calls it passes on
// and the reports it makes to its listener. Most tests start the bridge, then either let the
// scripted SDK raise its events over some frames or hand an event straight to a handler. The
// bridge keeps its own record of what is loaded and shown and lets requests through by that
// record, which can differ from what the SDK holds. Several tests set the two apart deliberately.
class VessaSdkTest : public AdsTest {
  protected:
    // The bridge alone, its reports kept in `reports`.
    SDK::VessaSdk& Bridge() {
        SDK::VessaSdk& sdk = MakeBridge();
        // Registered before the SDK is started, so that the report of its initialisation is kept
        // too.
        sdk.registerSdkCallback([this](Type type) { reports.push_back(type); });
        return sdk;
    }
    // A bridge whose SDK is ready: initialisation completes in a frame after InitVessaSdk, not
    // inside the call.
    SDK::VessaSdk& StartedBridge() {
        SDK::VessaSdk& sdk = Bridge();
        sdk.InitVessaSdk();
        StepFrames(2);
        return sdk;
    }
    static engine::AdsEvent Event(engine::AdsSdkEvent type, std::string unit, std::string error = {}) {
        engine::AdsEvent e;
        e.type = type;
        e.adUnitId = std::move(unit);
        e.error = std::move(error);
        return e;
    }
    // Whether a captured line equals the text in full; a line that merely contains it does not
    // count.
    static bool Logged(const std::string& text) {
        for (const engine::log::Line& line : engine::log::Captured())
            if (line.text == text) return true;
        return false;
    }
    std::vector<Type> reports;
};

// Until a frame has run, the units are known and the SDK has been called but the bridge does not
// count as initialised. The SDK calls are compared in their order, Initialize first.
TEST_F(VessaSdkTest, StartingTakesTheFirstUnitOfEachArrayAndLoadsTheirAdapters) {
    SDK::VessaSdk& sdk = Bridge();
    sdk.InitVessaSdk();
    EXPECT_FALSE(sdk.m_isSdkInit);
    EXPECT_EQ(sdk.m_rewardedVideoAdUnitId, kRewarded);
    EXPECT_EQ(sdk.m_interstitialAdUnitId, kInterstitial);
    EXPECT_EQ(sdk.m_bannerAdUnitId, kBanner);
    EXPECT_EQ(sdk.m_adUnitToLoadedMap.Count(), 3u);
    EXPECT_FALSE(Utils::DebugLogger::GetInstance().isDebugMode) << "the component's switch";
    EXPECT_EQ(Sdk().Config().adUnitId, kRewarded);
    EXPECT_EQ(Sdk().Calls(), (std::vector<std::string>{
                                 std::string("Initialize ") + kRewarded,
                                 std::string("LoadAdapters Banner ") + kBanner,
                                 std::string("LoadAdapters Interstitial ") + kInterstitial,
                                 std::string("LoadAdapters RewardedVideo ") + kRewarded,
                             }));
    StepFrames(1);
    EXPECT_TRUE(sdk.m_isSdkInit);
    EXPECT_EQ(reports, std::vector<Type>{Type::Initialized});
}

// No frame runs after InitVessaSdk, so the calls already recorded are those of the start-up
// itself. Their number must not change.
TEST_F(VessaSdkTest, BeforeTheSdkIsInitialisedEveryRequestAndShowIsIgnored) {
    SDK::VessaSdk& sdk = Bridge();
    sdk.InitVessaSdk();
    const size_t calls = Sdk().Calls().size();
    sdk.RequestRewardedVideo();
    sdk.ShowRewardedVideo();
    sdk.RequestInterstitialAd();
    sdk.ShowInterstitialAd();
    sdk.CreateBanner(SDK::VessaSdk::AdPosition::BottomCenter);
    sdk.ShowBanner();
    sdk.HideBanner();
    sdk.DestroyBanner();
    EXPECT_EQ(Sdk().Calls().size(), calls);
    EXPECT_FALSE(sdk.isRewardedAdLoaded());
    EXPECT_FALSE(sdk.isInterstitialAdLoaded());
    EXPECT_FALSE(sdk.isBannerAdLoaded());
}

TEST_F(VessaSdkTest, ALoadedUnitIsNotAskedForAgainUntilItsVideoClosesOrExpires) {
    SDK::VessaSdk& sdk = StartedBridge();
    const std::string request = std::string("RequestRewardedVideo ") + kRewarded;
    sdk.RequestRewardedVideo();
    StepFrames(2);
    ASSERT_TRUE(sdk.isRewardedAdLoaded());
    EXPECT_EQ(reports.back(), Type::RewardedVideoLoadedsuccess);
    ASSERT_NE(sdk.m_adUnitToRewardsMap.Find(kRewarded), nullptr) << "the offered rewards are kept";
    sdk.RequestRewardedVideo();
    EXPECT_EQ(CallsOf(request), 1u);

    struct Case {
        engine::AdsSdkEvent event;
        std::vector<Type> reported;
    };
    // A close is reported to the listener while an expiry is silent, but both take the unit off
    // the loaded record.
    const Case cases[] = {
        {engine::AdsSdkEvent::RewardedVideoClosed, {Type::RewardedVideoClosed}},
        {engine::AdsSdkEvent::RewardedVideoExpired, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.event));
        sdk.RequestRewardedVideo();
        StepFrames(2);
        ASSERT_TRUE(sdk.isRewardedAdLoaded());
        reports.clear();
        // Counted after the request that prepares the case, so that the difference is the one
        // request made after the event.
        const size_t asked = CallsOf(request);
        if (c.event == engine::AdsSdkEvent::RewardedVideoClosed)
            sdk.OnRewardedVideoClosedEvent(Event(c.event, kRewarded));
        else
            sdk.OnRewardedVideoExpiredEvent(Event(c.event, kRewarded));
        EXPECT_FALSE(sdk.isRewardedAdLoaded());
        EXPECT_EQ(reports, c.reported);
        // The stand-in still holds the video: only the bridge's view changed.
        Sdk().ShowRewardedVideo(kRewarded);
        StepSeconds(kVideoSeconds);
        sdk.RequestRewardedVideo();
        EXPECT_EQ(CallsOf(request), asked + 1) << "asked again";
    }
}

// No banner is asked for; the loaded event goes straight to the handler. It marks the banner as
// shown too, so ShowBanner has nothing to do and reaches the SDK only after HideBanner has cleared
// that mark.
TEST_F(VessaSdkTest, ABannerLoadIsLoadedAndShownSoShowWaitsForAHide) {
    SDK::VessaSdk& sdk = StartedBridge();
    sdk.OnBannerLoadedEvent(Event(engine::AdsSdkEvent::BannerLoaded, kBanner));
    EXPECT_TRUE(sdk.isBannerAdLoaded());
    EXPECT_TRUE(sdk.IsShown(kBanner));
    EXPECT_EQ(reports.back(), Type::BannerLoadedsuccess);
    const std::string show = std::string("ShowBanner ") + kBanner;
    sdk.ShowBanner();
    EXPECT_EQ(CallsOf(show), 0u);
    sdk.HideBanner();
    EXPECT_FALSE(sdk.IsShown(kBanner));
    EXPECT_EQ(CallsOf(std::string("HideBanner ") + kBanner), 1u);
    sdk.ShowBanner();
    EXPECT_EQ(CallsOf(show), 1u);
    sdk.DestroyBanner();
    EXPECT_FALSE(sdk.isBannerAdLoaded());
    EXPECT_FALSE(sdk.IsShown(kBanner));
}

TEST_F(VessaSdkTest, FailuresAreLoggedWithTheirActionAndTheErrorTextOnlyWhenThereIsOne) {
    EXPECT_EQ(SDK::VessaSdk::FailureLine("load banner", "u1", "no fill"),
              "Failed to load banner ad unit u1: no fill");
    EXPECT_EQ(SDK::VessaSdk::FailureLine("load banner", "u1", ""), "Failed to load banner ad unit u1");

    SDK::VessaSdk& sdk = StartedBridge();
    struct Case {
        void (SDK::VessaSdk::*handler)(const engine::AdsEvent&);
        const char* error;
        const char* line;
        Type reported;
    };
    const Case cases[] = {
        {&SDK::VessaSdk::OnBannerFailedEvent, "", "Failed to load banner ad unit u", Type::BannerLoadedFail},
        {&SDK::VessaSdk::OnInterstitialFailedEvent, "timeout",
         "Failed to load interstitial ad unit u: timeout", Type::InterstitialLoadedFailed},
        {&SDK::VessaSdk::OnRewardedVideoFailedEvent, "", "Failed to load rewarded video ad unit u",
         Type::RewardedVideoLoadedFailed},
        {&SDK::VessaSdk::OnRewardedVideoFailedToPlayEvent, "broken",
         "Failed to play rewarded video ad unit u: broken", Type::RewardedVideoPlayFailed},
    };
    // The handler decides the wording and the report: the event passed in has the same type for
    // all of them and a unit that is not one of the bridge's. Since Logged compares whole lines, a
    // colon left behind by an empty error would fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        (sdk.*c.handler)(Event(engine::AdsSdkEvent::BannerFailed, "u", c.error));
        EXPECT_TRUE(Logged(c.line));
        EXPECT_EQ(reports.back(), c.reported);
    }
}

// Each enable must add one full set of 16 listeners and each disable remove it. A set left over
// from the repeated switching would show in the count, and also as doubled reports in the final
// comparison.
TEST_F(VessaSdkTest, DisabledItHearsNothingAndEnabledAgainEachEventOnce) {
    SDK::VessaSdk& sdk = StartedBridge();
    EXPECT_EQ(sdk.SubscriptionCount(), 16u);
    sdk.RequestRewardedVideo();
    StepFrames(2);
    ASSERT_TRUE(sdk.isRewardedAdLoaded());

    sdk.SetEnabled(false);
    EXPECT_EQ(sdk.SubscriptionCount(), 0u);
    reports.clear();
    sdk.ShowRewardedVideo();
    StepSeconds(kVideoSeconds);
    EXPECT_TRUE(reports.empty()) << "not even the reward";
    EXPECT_TRUE(sdk.isRewardedAdLoaded()) << "the close was not heard";

    for (int i = 0; i < 2; ++i) {
        sdk.SetEnabled(true);
        sdk.SetEnabled(false);
    }
    sdk.SetEnabled(true);
    EXPECT_EQ(sdk.SubscriptionCount(), 16u);
    // The close was missed while disabled, so the record still says loaded and the request below
    // would be ignored.
    sdk.m_adUnitToLoadedMap.Set(kRewarded, false);
    sdk.RequestRewardedVideo();
    StepFrames(2);
    sdk.ShowRewardedVideo();
    // Drops the load's report; those of the showing come with the frames stepped next.
    reports.clear();
    StepSeconds(kVideoSeconds);
    EXPECT_EQ(reports, (std::vector<Type>{Type::RewardedVideoShown, Type::RewardedVideoReward,
                                          Type::RewardedVideoClosed}));
}

// Here the unit ids come from the scene's own component and not from the fixture. Nothing is
// started by hand: three frames after loading, the manager exists, is initialised and has a video
// ready.
TEST_F(VessaSdkTest, TheLoginSceneCarriesTheBridgeWithItsUnitsAndStartsTheAds) {
    engine().Service<engine::Assets>();
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepFrames(3);
    ThirdPartAds* ads = ThirdPartAds::g_Instance.Get();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->gameObject().name(), "GameStat");
    SDK::VessaSdk* sdk = ads->m_vessaSdk.Get();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->m_rewardedVideoAdUnitId, "hospital-rewarded");
    EXPECT_EQ(sdk->m_interstitialAdUnitId, "hospital-interstitial");
    EXPECT_EQ(sdk->m_bannerAdUnitId, "hospital-banner");
    EXPECT_FALSE(sdk->isDebugMode);
    EXPECT_TRUE(ads->m_Init);
    EXPECT_TRUE(sdk->isRewardedAdLoaded()) << "a video is fetched at start-up";
}

}  // namespace
