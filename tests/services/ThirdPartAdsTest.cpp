// Rewarded videos as the pages ask for them: one answer per request whatever the video does, the
// wait page while none is ready, the reward notice, and interstitials.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/PlayerMgr.h"
#include "progression/HistoryMgr.h"
#include "services/AdsFixture.h"

namespace {

using engine::RewardedLoad;
using engine::RewardedShow;

// Follows a video or interstitial request from the ads manager through a scripted SDK and back to
// its answer, with time moved on by hand. A test starts the ads with a script, asks, steps frames
// or seconds, and then compares the whole list of answers, so a missing answer and a repeated one
// both fail. The script may change between requests to give the next load or show another outcome.
// Tests with several requests in play give each its own list, to tell whose answer came when.
class ThirdPartAdsTest : public AdsTest {};

// The three cases run on one manager, each on the video fetched after the one before, so the
// counters add up over the loop: 3 requested, 2 shown, 1 rewarded, and 2 not rewarded, which are
// the early close and the failure.
TEST_F(ThirdPartAdsTest, EachShownVideoAnswersOnceAndOnlyAnEarnedRewardIsAnnounced) {
    struct Case {
        const char* what;
        RewardedShow show;
        bool answer;
        size_t completes;
    };
    const Case cases[] = {
        {"watched to the end", RewardedShow::RewardThenClose, true, 1},
        {"closed early", RewardedShow::CloseEarly, false, 0},
        {"failed to play", RewardedShow::Fail, false, 0},
    };
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sdk().SetRewardedScript({.show = c.show});
        answers.clear();
        Bus::events().clear();
        // Without a loaded video Ask would open the wait page and the case would follow another
        // path, so the test stops here.
        ASSERT_TRUE(Ads().m_vessaSdk->isRewardedAdLoaded()) << "the video asked for after the last one";
        Ask();
        EXPECT_FALSE(WaitPageOpen()) << "a loaded video is shown at once";
        StepSeconds(kVideoSeconds);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        EXPECT_EQ(Sent(GameEvent::PlayVideoComplete), c.completes);
        if (c.completes) {
            ASSERT_EQ(Bus::EventsOf(GameEvent::PlayVideoComplete)[0].args.size(), 1u);
            EXPECT_EQ(Bus::EventsOf(GameEvent::PlayVideoComplete)[0].args[0].AsString(), "");
        }
    }
    const ThirdPartAds::Counts counts = ThirdPartAds::GetCounts();
    EXPECT_EQ(counts.requested, 3);
    EXPECT_EQ(counts.shown, 2) << "the failed one never showed";
    EXPECT_EQ(counts.rewarded, 1);
    EXPECT_EQ(counts.notRewarded, 2);
}

// The two reward events are fed in before any frame runs. With the video's own reward and close
// that makes four events for one request, and still one answer and one notice.
TEST_F(ThirdPartAdsTest, OfTwoRewardEventsOnlyTheFirstAnswersAndAnnounces) {
    StartAds();
    Ask();
    Ads().OnSdkEvent(SDK::VessaSdk::SdkEventType::RewardedVideoReward);
    Ads().OnSdkEvent(SDK::VessaSdk::SdkEventType::RewardedVideoReceivedReward);
    StepSeconds(kVideoSeconds);  // the video's own reward and close come too
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Sent(GameEvent::PlayVideoComplete), 1u);
}

TEST_F(ThirdPartAdsTest, AWatchedVideoAdvancesTheWatchedVideoCounter) {
    PlayerMgr::GetInstance().InitOrLoadData();
    HistoryMgr& history = HistoryMgr::GetInstance();
    const int32_t before = history.GetHistoryCount(HistoryType::WatchAd);
    StartAds();
    Ask();
    StepSeconds(kVideoSeconds);
    Sdk().SetRewardedScript({.show = RewardedShow::CloseEarly});
    Ask();
    StepSeconds(kVideoSeconds);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(history.GetHistoryCount(HistoryType::WatchAd), before + 1);
}

// No frame runs between Init and the request, so the SDK has not come up. The answer is there when
// Ask returns; the toast is looked for one frame later.
TEST_F(ThirdPartAdsTest, BeforeTheAdsStartARequestIsAnsweredNoWithTheInitialisingToast) {
    SDK::VessaSdk& sdk = MakeBridge();
    ThirdPartAds::Init(sdk.transform());
    Ask();
    EXPECT_EQ(answers, std::vector<bool>{false});
    StepFrames(1);
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{Lang("kq_adfail")});
}

TEST_F(ThirdPartAdsTest, WithoutTheBridgeTheAdsNeverStartAndEveryRequestIsAnsweredNo) {
    ExpectError("VessaSdk");
    engine::GameObject& object = engine::GameObject::Create("GameStat");
    ThirdPartAds::Init(object.transform());
    StepFrames(3);
    Ask();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(Sdk().Calls().empty()) << "nothing was asked of the SDK";
}

// The checks stand on both sides of the 3.5 s: after 1 + 2.4 = 3.4 s the page is open and nothing
// has been shown, and 0.3 s later, at 3.7 s, the page is closed and the video has been shown once.
TEST_F(ThirdPartAdsTest, AVideoReadyInTheFourthSecondOfWaitingIsShownAndTheWaitPageCloses) {
    // The first load fails; the request asks for a new one before it waits.
    StartAds({.load = RewardedLoad::Fail});
    EXPECT_TRUE(Ads().isRewardedVideoLoadedFailed);
    Sdk().SetRewardedScript({.load = RewardedLoad::Ready, .readyAfterFrames = 210});  // 3.5 s
    const size_t loads = CallsOf(std::string("RequestRewardedVideo ") + kRewarded);
    Ask();
    EXPECT_EQ(CallsOf(std::string("RequestRewardedVideo ") + kRewarded), loads + 1);
    EXPECT_FALSE(Ads().isRewardedVideoLoadedFailed);
    EXPECT_TRUE(UIWaitAd::isWaitLoadingAd);
    StepSeconds(1);
    EXPECT_TRUE(WaitPageOpen());
    StepSeconds(2.4);
    EXPECT_TRUE(WaitPageOpen());
    EXPECT_EQ(CallsOf(std::string("ShowRewardedVideo ") + kRewarded), 0u);
    StepSeconds(0.3);
    EXPECT_FALSE(WaitPageOpen());
    EXPECT_FALSE(UIWaitAd::isWaitLoadingAd);
    EXPECT_EQ(CallsOf(std::string("ShowRewardedVideo ") + kRewarded), 1u);
    StepSeconds(kVideoSeconds);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(ShownToasts().empty());
}

// The load completes about when the page itself is coming up. If the wait flag stayed set, the
// second Ask would be refused as a request made during a wait.
TEST_F(ThirdPartAdsTest, AVideoReadyTheFrameAfterTheRequestStillClosesTheWaitPage) {
    StartAds({.load = RewardedLoad::Fail});
    Sdk().SetRewardedScript({.load = RewardedLoad::Ready, .readyAfterFrames = 1});
    Ask();
    StepSeconds(kVideoSeconds);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(WaitPageOpen());
    EXPECT_FALSE(UIWaitAd::isWaitLoadingAd);
    Ask();
    StepSeconds(kVideoSeconds);
    EXPECT_EQ(answers, (std::vector<bool>{true, true})) << "the next request is served";
}

// The checks at 4.9 s and 5.1 s enclose the five-second limit of the wait.
TEST_F(ThirdPartAdsTest, NoVideoWithinTheWaitIsAnsweredNoWithTheFailToast) {
    StartAds({.load = RewardedLoad::Never});
    Ask();
    StepSeconds(4.9);
    EXPECT_TRUE(WaitPageOpen());
    EXPECT_TRUE(answers.empty());
    StepSeconds(0.2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(WaitPageOpen());
    EXPECT_FALSE(UIWaitAd::isWaitLoadingAd);
    StepFrames(1);
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{Lang("AD_Fail")});
    EXPECT_EQ(Sent(GameEvent::PlayVideoComplete), 0u);
}

TEST_F(ThirdPartAdsTest, TheWaitPageOpensWithoutShadeOrPopAndItsLoaderTurnsOnceEveryTwoSeconds) {
    UIWaitAd::Open();
    EXPECT_TRUE(UIWaitAd::isWaitLoadingAd);
    StepFrames(2);
    UIWaitAd* page = UIManager::GetInstance().GetPage<UIWaitAd>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsActive()) << "no pop animation to wait for";
    EXPECT_EQ(page->m_pageType, PageType::PopUp);
    EXPECT_FALSE(page->IsBgShadeInOut());
    ASSERT_TRUE(page->loadImage);
    ASSERT_TRUE(page->tween.IsPlaying());
    EXPECT_FLOAT_EQ(page->tween.Duration(false), 2.0f);
    engine::Transform& loader = page->loadImage->transform();
    // The loader's angle in degrees, taken from where its x axis points after the rotation; atan2
    // keeps it between -180 and 180.
    const auto angle = [&] {
        const engine::Vector3 x = loader.localRotation() * engine::Vector3(1, 0, 0);
        return std::atan2(x.y, x.x) * 180.0f / 3.14159265f;
    };
    const float start = angle();
    StepSeconds(0.5);
    // Half a second of a two-second turn is 90 degrees, negative for clockwise. The remainder
    // takes out the jump at 180: from -120 the loader gets to 150, the difference is 270, and its
    // remainder by 360 is -90.
    EXPECT_NEAR(std::remainder(angle() - start, 360.0f), -90.0f, 2.0f) << "clockwise, at an even pace";
    StepSeconds(1.5);
    EXPECT_NEAR(std::remainder(angle() - start, 360.0f), 0.0f, 2.0f) << "a whole turn, and on";
    EXPECT_TRUE(page->tween.IsPlaying());
    page->CloseMe();
    EXPECT_FALSE(UIWaitAd::isWaitLoadingAd) << "the flag goes down with the page";
    EXPECT_FALSE(page->tween.IsPlaying()) << "the loader rests while the page is closed";
    UIWaitAd::Open();
    StepFrames(2);
    EXPECT_TRUE(page->tween.IsPlaying());
}

TEST_F(ThirdPartAdsTest, ARequestWhileTheWaitPageIsOpenIsAnsweredNoAndTheWaitGoesOn) {
    StartAds({.load = RewardedLoad::Never});
    std::vector<bool> first, second;
    Ask(first);
    StepSeconds(1);
    Ask(second);
    EXPECT_EQ(second, std::vector<bool>{false}) << "answered at once";
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(WaitPageOpen());
    StepSeconds(5);
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_EQ(second, std::vector<bool>{false});
}

// No frame runs between the two requests, so the first answer comes out of the second Ask itself.
// The default script lets a video end in its reward, yet neither request gets it and no notice is
// sent.
TEST_F(ThirdPartAdsTest, ARequestMadeWhileAVideoPlaysReplacesItAndBothAreAnsweredNo) {
    StartAds();
    std::vector<bool> first, second;
    Ask(first);
    Ask(second);
    EXPECT_EQ(first, std::vector<bool>{false}) << "answered when replaced";
    StepSeconds(kVideoSeconds);
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_EQ(second, std::vector<bool>{false}) << "no second video could play";
    EXPECT_EQ(Sent(GameEvent::PlayVideoComplete), 0u);
}

// Closing the page from outside lowers the flag, so the second request is not refused but starts a
// wait of its own, which 6 s outlast. The first must not get another answer when that wait ends.
TEST_F(ThirdPartAdsTest, AWaitingRequestReplacedAfterTheWaitPageWasClosedIsAnsweredNo) {
    StartAds({.load = RewardedLoad::Never});
    std::vector<bool> first, second;
    Ask(first);
    StepSeconds(1);
    UIManager::GetInstance().ClosePage<UIWaitAd>();
    EXPECT_FALSE(UIWaitAd::isWaitLoadingAd) << "the flag goes down with the page";
    Ask(second);
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_TRUE(second.empty());
    StepSeconds(6);
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_EQ(second, std::vector<bool>{false});
}

TEST_F(ThirdPartAdsTest, AfterAPlayFailureTheNextRequestGetsANewVideo) {
    StartAds({.show = RewardedShow::Fail});
    Ask();
    StepSeconds(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    Sdk().SetRewardedScript({});
    StepSeconds(1);
    EXPECT_TRUE(Ads().m_vessaSdk->isRewardedAdLoaded()) << "a new video was asked for and loaded";
    Ask();
    StepSeconds(kVideoSeconds);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

// Counted from the start, the requests come at 6, 7 and 11.5 s. The third is 5.5 s after the first
// but 4.5 s after the second, and it is shown: a dropped request does not start the five seconds
// anew.
TEST_F(ThirdPartAdsTest, InterstitialsAreShownWhenLoadedAndASecondRequestWithinFiveSecondsIsDropped) {
    StartAds();
    StepSeconds(6);
    std::vector<bool> first, second, third;
    ThirdPartMgr::ShowInterstitialAd([&](bool shown) { first.push_back(shown); });
    StepSeconds(1);
    EXPECT_EQ(first, std::vector<bool>{true}) << "shown and dismissed";
    ThirdPartMgr::ShowInterstitialAd([&](bool shown) { second.push_back(shown); });
    StepSeconds(4.5);
    ThirdPartMgr::ShowInterstitialAd([&](bool shown) { third.push_back(shown); });
    StepSeconds(1);
    EXPECT_TRUE(second.empty()) << "dropped without an answer";
    EXPECT_EQ(third, std::vector<bool>{true});
    EXPECT_EQ(CallsOf(std::string("ShowInterstitial ") + kInterstitial), 2u);
}

TEST_F(ThirdPartAdsTest, AnInterstitialNotLoadedIsAnsweredNoAndAskedFor) {
    StartAds();
    StepSeconds(6);
    // Overrides the bridge's own record of the unit, so that the manager finds nothing loaded. The
    // load time is set back to 0 as well, so another value afterwards shows that this request
    // asked for a load.
    Ads().m_vessaSdk->m_adUnitToLoadedMap.Set(kInterstitial, false);
    Ads().loadIntersititialAdTime = 0;
    std::vector<bool> shown;
    ThirdPartMgr::ShowInterstitialAd([&](bool ok) { shown.push_back(ok); });
    EXPECT_EQ(shown, std::vector<bool>{false});
    EXPECT_NE(Ads().loadIntersititialAdTime, 0.0f) << "a load is outstanding";
}

}  // namespace
