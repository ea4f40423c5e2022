// Social app events: queued until the SDK is ready, replayed in their order ahead of any later
// event, checks every 5 s until the SDK is found ready; app activation at start and on resume.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameStat.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "services/ServicesFixture.h"
#include "services/ThirdPartFB.h"
#include "services/VessaSdk.h"

namespace {

using Names = std::vector<std::string>;

// Sends game events through the social component and looks at what the SDK recorded and what is
// still queued. Each test scripts how the SDK's initialisation ends, creates the component, and
// steps time past its 5 s checks. Queued events leave in one of two ways, at a check that finds
// the SDK ready or ahead of a newer event, and the tests hold both to the order of sending without
// repeats.
class ThirdPartFBTest : public ServicesTest {
  protected:
    static engine::SocialEvents& social() { return platform().social(); }
    // The statistics object with the social component, its SDK initialising as scripted.
    engine::GameObject& Start(engine::SocialEvents::InitScript script) {
        // The script has to be in place before Init, which starts the SDK's initialisation.
        social().SetInitScript(script);
        engine::GameObject& obj = engine::GameObject::Create("GameStat");
        ThirdPartFB::Init(obj.transform());
        return obj;
    }
    static size_t Activations() {
        size_t n = 0;
        for (const engine::SocialRecord& r : social().Records())
            if (r.kind == engine::SocialRecord::Kind::ActivateApp) ++n;
        return n;
    }
};

// The SDK is ready within two frames, but nothing is logged until the check at 5 s: the queue is
// still full after about 4.5 s and empty after about 5.5 s.
TEST_F(ThirdPartFBTest, EventsSentBeforeTheSdkIsReadyAreLoggedInOrderAtTheFirstCheck) {
    Start({true, 1});
    ThirdPartFB::SignInEvent();
    ThirdPartFB::UnlockDepartEvent("Poor");
    ThirdPartFB::RecruitStaffEvent("1001");
    StepFrames(2);
    ASSERT_TRUE(social().IsInitialized());
    EXPECT_EQ(Activations(), 1u) << "the completed initialisation activates the app";
    StepSeconds(4.5);
    EXPECT_TRUE(social().AppEventNames().empty()) << "queued until the check";
    EXPECT_EQ(ThirdPartFB::CacheEventDataList().size(), 3u);

    StepSeconds(1);
    EXPECT_EQ(social().AppEventNames(), (Names{"SignIn", "UnlockDepart_Poor", "Recruit_1001"}));
    EXPECT_TRUE(ThirdPartFB::CacheEventDataList().empty());
    EXPECT_TRUE(ThirdPartFB::IsChecked());
    EXPECT_EQ(engine::Scheduler::Get().PendingCount(), 0u) << "no check is left running";

    ThirdPartFB::UpgradeDepartEvent("Poor", "12");
    EXPECT_EQ(social().AppEventNames().back(), "UpgradeDepart_Poor_12") << "logged at once";
}

// Here the third event empties the queue, not the check: it is sent two frames in, and the two
// older events are logged before it. The 6 s then carry the test past the check.
TEST_F(ThirdPartFBTest, AnEventSentAfterTheSdkBecameReadyButBeforeTheCheckFollowsTheQueuedOnes) {
    Start({true, 1});
    ThirdPartFB::SignInEvent();
    ThirdPartFB::OfflineRewardEvent();
    StepFrames(2);
    ThirdPartFB::OnlineRewardEvent();
    EXPECT_EQ(social().AppEventNames(), (Names{"SignIn", "OfflineReward", "OnlineReward"}));
    EXPECT_TRUE(ThirdPartFB::CacheEventDataList().empty());
    StepSeconds(6);
    EXPECT_EQ(social().AppEventNames().size(), 3u) << "the check replays nothing twice";
}

TEST_F(ThirdPartFBTest, AFailedInitialisationKeepsTheEventsQueuedAndTheChecksRunning) {
    Start({false, 1});
    ThirdPartFB::SignInEvent();
    // Long enough for the checks at 5 s and 10 s, which both have to leave the event in the queue.
    StepSeconds(11);
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "social SDK: initialisation failed"));
    EXPECT_EQ(Activations(), 0u);
    EXPECT_EQ(ThirdPartFB::CacheEventDataList().size(), 1u);
    EXPECT_FALSE(ThirdPartFB::IsChecked());

    // The SDK comes up later by itself: the next check finds it.
    social().SetInitScript({true, 1});
    // Called on the SDK directly, past the component, so that the event can leave the queue only
    // through a check. Within 5.1 s one check is certain to fall.
    social().Initialize({});
    StepSeconds(5.1);
    EXPECT_EQ(social().AppEventNames(), (Names{"SignIn"}));
    EXPECT_TRUE(ThirdPartFB::IsChecked());
}

TEST_F(ThirdPartFBTest, AnSdkReadyAtStartIsActivatedAtOnceAndAgainOnEachResume) {
    social().SetInitScript({true, 1});
    social().Initialize({});
    StepFrames(2);
    Start({true, 1});
    EXPECT_EQ(Activations(), 1u);
    // The one call counted is the test's own, made before the component existed.
    EXPECT_EQ(social().InitializeCalls(), 1) << "not initialised again";

    engine().Post(engine::AppEvent::Paused);
    StepFrames(1);
    EXPECT_EQ(Activations(), 1u);
    engine().Post(engine::AppEvent::Resumed);
    StepFrames(1);
    EXPECT_EQ(Activations(), 2u);
}

TEST_F(ThirdPartFBTest, TheStatisticsObjectCarriesTheComponentOnce) {
    engine::GameObject& obj = engine::GameObject::Create("GameStat");
    obj.AddComponent<SDK::VessaSdk>();  // as the boot scene has it: the ads start beside
    obj.AddComponent<GameStat>();
    ThirdPartFB::Init(obj.transform());  // a second call adds nothing
    EXPECT_EQ(obj.GetComponents<ThirdPartFB>().size(), 1u);
    EXPECT_EQ(social().InitializeCalls(), 1);
}

}  // namespace
