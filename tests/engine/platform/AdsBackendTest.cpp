// The ads SDK stand-in: scripted rewarded-video outcomes, answered in later frames.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/platform/AdsBackend.h"
#include "engine/time/Scheduler.h"
#include "support/EngineFixture.h"

namespace {

using engine::AdsEvent;
using engine::AdsSdkEvent;
using engine::RewardedLoad;
using engine::RewardedScript;
using engine::RewardedShow;
using E = AdsSdkEvent;

constexpr const char* kUnit = "rewarded-unit";

class AdsBackendTest : public testing_support::EngineTest {
  protected:
    int64_t Frame() { return engine().time().frameCount; }

    void Initialize() {
        ads.Initialize({kUnit, false, {}});
        StepFrames(1);
        ASSERT_TRUE(ads.IsInitialized());
    }
    // Events delivered since `from` (an index into Delivered).
    std::vector<AdsEvent> Since(size_t from) {
        return {ads.Delivered().begin() + static_cast<std::ptrdiff_t>(from), ads.Delivered().end()};
    }

    engine::AdsBackend ads;
};

TEST_F(AdsBackendTest, NothingIsAcceptedBeforeTheSdkReportsItIsInitialised) {
    ads.RequestRewardedVideo(kUnit);
    ads.Initialize({kUnit, true, {"network"}});
    ads.RequestRewardedVideo(kUnit);
    EXPECT_FALSE(ads.IsInitialized()) << "initialisation must be answered in a later frame";
    StepFrames(5);
    EXPECT_EQ(ads.DeliveredTypes(), std::vector<AdsSdkEvent>{E::SdkInitialized});
    EXPECT_FALSE(ads.IsRewardedVideoReady(kUnit));
}

TEST_F(AdsBackendTest, RewardedScriptsGiveTheirEventsInOrderAndInLaterFrames) {
    // Each expected event: which request its frame counts from (the load or the show) and how many
    // frames after it.
    enum From { Load, Show };
    struct Case {
        const char* name;
        RewardedScript script;
        std::vector<std::tuple<AdsSdkEvent, From, int>> events;
    };
    const RewardedScript byDefault;
    RewardedScript slow;
    slow.readyAfterFrames = 4;
    RewardedScript failLoad;
    failLoad.load = RewardedLoad::Fail;
    failLoad.readyAfterFrames = 2;
    RewardedScript never;
    never.load = RewardedLoad::Never;
    RewardedScript closeEarly;
    closeEarly.show = RewardedShow::CloseEarly;
    RewardedScript failShow;
    failShow.show = RewardedShow::Fail;
    const Case cases[] = {
        {"default: ready and rewarding",
         byDefault,
         {{E::RewardedVideoLoaded, Load, 1},
          {E::RewardedVideoShown, Show, 1},
          {E::RewardedVideoReceivedReward, Show, 2},
          {E::RewardedVideoClosed, Show, 3}}},
        {"ready after 4 frames",
         slow,
         {{E::RewardedVideoLoaded, Load, 4},
          {E::RewardedVideoShown, Show, 1},
          {E::RewardedVideoReceivedReward, Show, 2},
          {E::RewardedVideoClosed, Show, 3}}},
        {"fails to load", failLoad, {{E::RewardedVideoFailed, Load, 2}}},
        {"never ready", never, {}},
        {"closed early",
         closeEarly,
         {{E::RewardedVideoLoaded, Load, 1},
          {E::RewardedVideoShown, Show, 1},
          {E::RewardedVideoClosed, Show, 2}}},
        {"fails to play",
         failShow,
         {{E::RewardedVideoLoaded, Load, 1}, {E::RewardedVideoFailedToPlay, Show, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AdsBackend backend;
        backend.Initialize({kUnit, false, {}});
        StepFrames(1);
        backend.SetRewardedScript(c.script);
        const size_t before = backend.Delivered().size();
        const int64_t loadFrame = Frame();
        backend.RequestRewardedVideo(kUnit);
        EXPECT_FALSE(backend.IsRewardedVideoReady(kUnit))
            << "a load is never ready in the frame it is asked for";
        for (int i = 0; i < 10 && !backend.IsRewardedVideoReady(kUnit); ++i)
            StepFrames(1);
        const int64_t showFrame = Frame();
        if (backend.IsRewardedVideoReady(kUnit)) {
            EXPECT_EQ(backend.AvailableRewards(kUnit), std::vector<engine::AdReward>{c.script.reward});
            backend.ShowRewardedVideo(kUnit);
            EXPECT_FALSE(backend.IsRewardedVideoReady(kUnit)) << "a shown video is used up";
        }
        StepFrames(10);

        std::vector<std::pair<AdsSdkEvent, int64_t>> expected;
        for (const auto& [type, from, offset] : c.events)
            expected.emplace_back(type, (from == Load ? loadFrame : showFrame) + offset);
        std::vector<std::pair<AdsSdkEvent, int64_t>> actual;
        for (size_t i = before; i < backend.Delivered().size(); ++i)
            actual.emplace_back(backend.Delivered()[i].type, backend.Delivered()[i].frame);
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(AdsBackendTest, TheRewardEventCarriesTheScriptedRewardAndTheUnit) {
    Initialize();
    RewardedScript script;
    script.reward = {"coins", 25};
    ads.SetRewardedScript(script);
    std::vector<AdsEvent> heard;
    ads.Subscribe(E::RewardedVideoReceivedReward, [&](const AdsEvent& e) { heard.push_back(e); });
    ads.RequestRewardedVideo(kUnit);
    StepFrames(1);
    ads.ShowRewardedVideo(kUnit);
    StepFrames(3);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].adUnitId, kUnit);
    EXPECT_EQ(heard[0].reward, (engine::AdReward{"coins", 25}));
}

TEST_F(AdsBackendTest, ALoadWhileLoadingOrLoadedIsIgnoredAndAFailedLoadCanBeRetried) {
    Initialize();
    RewardedScript failing;
    failing.load = RewardedLoad::Fail;
    ads.SetRewardedScript(failing);
    ads.RequestRewardedVideo(kUnit);
    ads.RequestRewardedVideo(kUnit);
    StepFrames(2);
    ads.SetRewardedScript({});
    ads.RequestRewardedVideo(kUnit);
    StepFrames(1);
    ads.RequestRewardedVideo(kUnit);
    StepFrames(3);
    EXPECT_EQ(ads.DeliveredTypes(),
              (std::vector<AdsSdkEvent>{E::SdkInitialized, E::RewardedVideoFailed, E::RewardedVideoLoaded}));
    EXPECT_TRUE(ads.IsRewardedVideoReady(kUnit));
}

TEST_F(AdsBackendTest, ShowingWithoutALoadedVideoFailsToPlay) {
    Initialize();
    ads.ShowRewardedVideo(kUnit);
    StepFrames(1);
    ASSERT_EQ(ads.Delivered().back().type, E::RewardedVideoFailedToPlay);
    EXPECT_FALSE(ads.Delivered().back().error.empty());
}

TEST_F(AdsBackendTest, HandlersRunInSubscriptionOrderUntilDisposedAndAThrowingOneStopsNoOther) {
    std::vector<int> heard;
    auto first = ads.Subscribe(E::SdkInitialized, [&](const AdsEvent&) {
        heard.push_back(1);
        throw std::runtime_error("listener failed");
    });
    ads.Subscribe(E::SdkInitialized, [&](const AdsEvent&) { heard.push_back(2); });
    ads.Subscribe(E::RewardedVideoLoaded, [&](const AdsEvent&) { heard.push_back(99); });
    Initialize();
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    ExpectError("listener failed");

    first.Dispose();
    ads.Initialize({kUnit, false, {}});
    StepFrames(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
}

// The answers of a backend destroyed with them on the way never run (the sanitizer build also
// checks that nothing touches the gone backend); a live backend's answers of the same frames do.
TEST_F(AdsBackendTest, AnswersStillOnTheWayAreDroppedWithTheBackend) {
    const size_t pendingBefore = engine::Scheduler::Get().PendingCount();
    int heardByGone = 0;
    {
        engine::AdsBackend gone;
        gone.Subscribe(E::SdkInitialized, [&](const AdsEvent&) { ++heardByGone; });
        gone.Initialize({kUnit, false, {}});
        gone.RequestRewardedVideo(kUnit);
        ads.Initialize({kUnit, false, {}});
    }
    StepFrames(5);
    EXPECT_EQ(heardByGone, 0);
    EXPECT_EQ(ads.DeliveredTypes(), std::vector<AdsSdkEvent>{E::SdkInitialized});
    EXPECT_EQ(engine::Scheduler::Get().PendingCount(), pendingBefore) << "no answer is left waiting";
}

}  // namespace
