// The ads SDK stand-in: scripted rewarded-video outcomes, answered in later frames.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/AdsBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TempFolder.h"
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

// gtest builds a new fixture for every test, so `ads` starts each one uninitialised, with nothing
// delivered. The table-driven tests make a local backend per case instead, because one test body
// runs all of their cases.
class AdsBackendTest : public testing_support::EngineTest {
  protected:
    // The same frame count that events carry in `AdsEvent::frame`, so the two can be compared
    // directly.
    int64_t Frame() { return engine().time().frameCount; }

    // Leaves SdkInitialized as an event already in `Delivered()`. The frame has to be stepped
    // because the answer does not come inside `Initialize`. A failed ASSERT here returns only from
    // this helper, so the calling test carries on.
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

// One request comes before `Initialize` and one between the call and its answer. Both are dropped,
// not queued until the SDK is ready.
TEST_F(AdsBackendTest, NothingIsAcceptedBeforeTheSdkReportsItIsInitialised) {
    ads.RequestRewardedVideo(kUnit);
    ads.Initialize({kUnit, true, {"network"}});
    ads.RequestRewardedVideo(kUnit);
    EXPECT_FALSE(ads.IsInitialized()) << "initialisation must be answered in a later frame";
    // By default a load answers one frame after its request, so five frames would bring out a
    // RewardedVideoLoaded if either request had been kept.
    StepFrames(5);
    EXPECT_EQ(ads.DeliveredTypes(), std::vector<AdsSdkEvent>{E::SdkInitialized});
    EXPECT_FALSE(ads.IsRewardedVideoReady(kUnit));
}

// Each expected event is timed from an anchor: the load request, the show request or the event
// before it; either a number of frames after it, or the first frame at least that many unscaled
// seconds after it.
TEST_F(AdsBackendTest, RewardedScriptsGiveTheirEventsInOrderAndOnTime) {
    // For the first event of a case, Previous means the load request, since `previous` starts out
    // equal to `load`.
    enum From { Load, Show, Previous };
    struct Expected {
        AdsSdkEvent type;
        From from;
        // Counts only when `seconds` is 0; any other value of `seconds` takes over and this field
        // is not looked at.
        int frames;
        double seconds;
    };
    struct Case {
        const char* name;
        RewardedScript script;
        // When false, the test leaves a loaded video unshown, which is what lets it expire. When
        // true, the show still happens only if the load succeeded.
        bool show;
        std::vector<Expected> events;
    };
    // Starts from a default script and applies the change, so each case states only how it differs
    // from the defaults.
    auto script = [](auto change) {
        RewardedScript s;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"default: ready the next frame, a 15 s video, then the close",
         script([](RewardedScript&) {}),
         true,
         {{E::RewardedVideoLoaded, Load, 1, 0},
          {E::RewardedVideoShown, Show, 1, 0},
          {E::RewardedVideoReceivedReward, Previous, 0, 15},
          {E::RewardedVideoClosed, Previous, 1, 0}}},
        {"ready after 4 frames, a 2 s video",
         script([](RewardedScript& s) {
             s.readyAfterFrames = 4;
             s.videoSeconds = 2;
         }),
         true,
         {{E::RewardedVideoLoaded, Load, 4, 0},
          {E::RewardedVideoShown, Show, 1, 0},
          {E::RewardedVideoReceivedReward, Previous, 0, 2},
          {E::RewardedVideoClosed, Previous, 1, 0}}},
        {"ready after 2.5 s",
         script([](RewardedScript& s) { s.readyAfterSeconds = 2.5f; }),
         true,
         {{E::RewardedVideoLoaded, Load, 0, 2.5},
          {E::RewardedVideoShown, Show, 1, 0},
          {E::RewardedVideoReceivedReward, Previous, 0, 15},
          {E::RewardedVideoClosed, Previous, 1, 0}}},
        {"fails to load after 2 frames",
         script([](RewardedScript& s) {
             s.load = RewardedLoad::Fail;
             s.readyAfterFrames = 2;
         }),
         true,
         {{E::RewardedVideoFailed, Load, 2, 0}}},
        {"fails to load after 1 s",
         script([](RewardedScript& s) {
             s.load = RewardedLoad::Fail;
             s.readyAfterSeconds = 1;
         }),
         true,
         {{E::RewardedVideoFailed, Load, 0, 1}}},
        {"never ready", script([](RewardedScript& s) { s.load = RewardedLoad::Never; }), true, {}},
        {"closed early after the default 3 s",
         script([](RewardedScript& s) { s.show = RewardedShow::CloseEarly; }),
         true,
         {{E::RewardedVideoLoaded, Load, 1, 0},
          {E::RewardedVideoShown, Show, 1, 0},
          {E::RewardedVideoClosed, Previous, 0, 3}}},
        {"a close after the end comes after the reward",
         script([](RewardedScript& s) {
             s.show = RewardedShow::CloseEarly;
             // Later than the 15 s video lasts, so the reward comes at 15 s and the ordinary close
             // one frame later. The early close at 20 s must not then add a second
             // RewardedVideoClosed.
             s.closeEarlyAfterSeconds = 20;
         }),
         true,
         {{E::RewardedVideoLoaded, Load, 1, 0},
          {E::RewardedVideoShown, Show, 1, 0},
          {E::RewardedVideoReceivedReward, Previous, 0, 15},
          {E::RewardedVideoClosed, Previous, 1, 0}}},
        {"fails to play",
         script([](RewardedScript& s) { s.show = RewardedShow::Fail; }),
         true,
         {{E::RewardedVideoLoaded, Load, 1, 0}, {E::RewardedVideoFailedToPlay, Show, 1, 0}}},
        {"expires unshown after 4 s",
         script([](RewardedScript& s) { s.expireAfterSeconds = 4; }),
         false,
         {{E::RewardedVideoLoaded, Load, 1, 0}, {E::RewardedVideoExpired, Previous, 0, 4}}},
        {"a shown video does not expire",
         script([](RewardedScript& s) { s.expireAfterSeconds = 4; }),
         true,
         {{E::RewardedVideoLoaded, Load, 1, 0},
          {E::RewardedVideoShown, Show, 1, 0},
          {E::RewardedVideoReceivedReward, Previous, 0, 15},
          {E::RewardedVideoClosed, Previous, 1, 0}}},
    };
    // The width of the window allowed for events timed in seconds: one frame at 60 frames a
    // second.
    constexpr double kFrame = 1.0 / 60.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new backend for each case, so no script, loaded video or subscription carries over
        // from the case before.
        engine::AdsBackend backend;
        backend.Initialize({kUnit, false, {}});
        // Lets SdkInitialized go by before anything is subscribed. `heard` must be empty when the
        // load is requested, because the wait below stops at the first event in it.
        StepFrames(1);
        backend.SetRewardedScript(c.script);
        std::vector<std::tuple<AdsSdkEvent, int64_t, double>> heard;  // type, frame, unscaled time
        // Subscribes to every value from 0 to LeavingApplication, not just the expected types, so
        // a surplus event of another type makes the count check fail.
        for (int type = 0; type <= static_cast<int>(E::LeavingApplication); ++type)
            backend.Subscribe(static_cast<AdsSdkEvent>(type), [&](const AdsEvent& e) {
                heard.emplace_back(e.type, e.frame, engine().time().unscaledTime);
            });
        // The anchor is taken before the request and in the same frame, so a load that is ready
        // after 4 frames must be heard at exactly this frame plus 4.
        const std::pair<int64_t, double> load{Frame(), engine().time().unscaledTime};
        backend.RequestRewardedVideo(kUnit);
        EXPECT_FALSE(backend.IsRewardedVideoReady(kUnit))
            << "a load is never ready in the frame it is asked for";
        // Stops in the frame of the first event, so the show below is asked for as soon as the
        // video is ready and before a 4 s expiry can run out. The 300 frames are about 5 s, enough
        // for the slowest load of 2.5 s; the "never ready" case uses them all.
        for (int i = 0; i < 300 && heard.empty(); ++i)
            StepFrames(1);
        // Only a placeholder when nothing is shown: the cases that end without a show have no
        // event timed from Show.
        std::pair<int64_t, double> show = load;
        // The failing and never-ready cases also have `show` set, but they stop here because no
        // video became ready.
        if (c.show && backend.IsRewardedVideoReady(kUnit)) {
            EXPECT_EQ(backend.AvailableRewards(kUnit), std::vector<engine::AdReward>{c.script.reward});
            show = {Frame(), engine().time().unscaledTime};
            backend.ShowRewardedVideo(kUnit);
            EXPECT_FALSE(backend.IsRewardedVideoReady(kUnit)) << "a shown video is used up";
            EXPECT_FALSE(backend.Showing()) << "on screen from RewardedVideoShown";
        }
        // Long enough for the 15 s video and its close, and also past the 20 s early close and the
        // 4 s expiry, so an event that should not come would have had time to.
        StepSeconds(30);

        // Has to be an ASSERT, since the loop indexes both lists by the same number.
        ASSERT_EQ(heard.size(), c.events.size());
        std::pair<int64_t, double> previous = load;
        for (size_t i = 0; i < heard.size(); ++i) {
            const Expected& want = c.events[i];
            const auto& [type, frame, time] = heard[i];
            SCOPED_TRACE(engine::ToString(want.type));
            EXPECT_EQ(type, want.type);
            // These names can refer to `previous` itself, so it may be updated only at the end of
            // the loop body. It takes the time actually heard, not the expected one, so one late
            // event does not shift the checks after it.
            const auto& [anchorFrame, anchorTime] = want.from == Load   ? load
                                                    : want.from == Show ? show
                                                                        : previous;
            // Zero seconds asks for an exact frame. In the default case, a load requested in frame
            // 100 is heard in 101, the show is asked for in 101 and RewardedVideoShown is heard in
            // 102.
            if (want.seconds == 0) {
                EXPECT_EQ(frame, anchorFrame + want.frames);
            } else {
                // For a load ready after 2.5 s the event must fall between 2.5 s and about 2.517 s
                // after the request. The 1e-6 absorbs rounding in the summed frame times.
                EXPECT_GE(time, anchorTime + want.seconds - 1e-6);
                EXPECT_LT(time, anchorTime + want.seconds + kFrame + 1e-6)
                    << "the first frame after that time";
            }
            previous = {frame, time};
        }
        EXPECT_FALSE(backend.IsRewardedVideoReady(kUnit)) << "shown, failed or expired";
        EXPECT_FALSE(backend.Showing());
    }
}

// While a video is on screen it says how far it has played; the player's close button ends it at
// once, without a reward before its end.
TEST_F(AdsBackendTest, TheVideoOnScreenAndThePlayersCloseButton) {
    struct Case {
        const char* name;
        double closeAt;                  // seconds after RewardedVideoShown; < 0: in the reward's handler
        std::vector<AdsSdkEvent> after;  // the events after RewardedVideoShown
    };
    const Case cases[] = {
        {"closed at 5 s: no reward", 5, {E::RewardedVideoClosed}},
        {"closed at once", 0, {E::RewardedVideoClosed}},
        {"closed once rewarded: one close", -1, {E::RewardedVideoReceivedReward, E::RewardedVideoClosed}},
        {"never closed by the player", 60, {E::RewardedVideoReceivedReward, E::RewardedVideoClosed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AdsBackend backend;
        backend.Initialize({kUnit, false, {}});
        StepFrames(1);
        backend.CloseShownVideo();  // nothing shown: nothing happens
        backend.RequestRewardedVideo(kUnit);
        StepFrames(1);
        int64_t closeFrame = 0;
        backend.Subscribe(E::RewardedVideoReceivedReward, [&](const AdsEvent&) {
            // Only the case with a negative `closeAt` closes from inside this handler; in the
            // others the handler does nothing.
            if (c.closeAt >= 0) return;
            const auto shown = backend.Showing();
            ASSERT_TRUE(shown);
            EXPECT_TRUE(shown->rewarded);
            // Compared exactly: when the reward is raised, the elapsed time must equal the full
            // length and not run part of a frame beyond it.
            EXPECT_EQ(shown->elapsedSeconds, shown->lengthSeconds);
            // The video would close by itself in the next frame anyway. The expected list holds a
            // single RewardedVideoClosed, so this press and the ordinary close must not both raise
            // one.
            backend.CloseShownVideo();
            closeFrame = Frame();
        });
        backend.ShowRewardedVideo(kUnit);
        StepFrames(1);
        // Taken after RewardedVideoShown has arrived, so it is the index of the first event that
        // follows it.
        const size_t shownAt = backend.Delivered().size();
        ASSERT_EQ(backend.Delivered().back().type, E::RewardedVideoShown);
        const auto shown = backend.Showing();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->adUnitId, kUnit);
        EXPECT_EQ(shown->lengthSeconds, 15);
        EXPECT_EQ(shown->elapsedSeconds, 0);
        EXPECT_FALSE(shown->rewarded);
        // Leaves out -1, which closes in the reward handler, and 60, where the player never
        // closes.
        if (c.closeAt >= 0 && c.closeAt < 15) {
            StepSeconds(c.closeAt);
            ASSERT_TRUE(backend.Showing());
            // The tolerance is far below the length of a frame (about 0.017 s), so being a single
            // frame off would fail.
            EXPECT_NEAR(backend.Showing()->elapsedSeconds, c.closeAt, 1e-3);
            backend.CloseShownVideo();
            closeFrame = Frame();
            backend.CloseShownVideo();  // a second press adds nothing
        }
        // After a close at 5 s this runs well past the 15 s mark, so a reward still raised at the
        // video's normal end would appear in `after`.
        StepSeconds(c.closeAt >= 15 ? c.closeAt : 30);
        std::vector<AdsSdkEvent> after;
        for (size_t i = shownAt; i < backend.Delivered().size(); ++i)
            after.push_back(backend.Delivered()[i].type);
        EXPECT_EQ(after, c.after);
        // 0 stands for no press, as in the case that plays to its end.
        if (closeFrame != 0) {
            EXPECT_EQ(backend.Delivered().back().frame, closeFrame + 1) << "closed the frame after the press";
        }
        EXPECT_FALSE(backend.Showing());
    }
}

// Both units have a video loaded, so the second show is refused only because the screen is taken.
// The refusal is reported for the second unit and does not use up its video.
TEST_F(AdsBackendTest, ASecondShowWhileAVideoIsOnScreenFailsToPlayAndLeavesTheFirstPlaying) {
    Initialize();
    ads.RequestRewardedVideo(kUnit);
    ads.RequestRewardedVideo("other-unit");
    StepFrames(1);
    ads.ShowRewardedVideo(kUnit);
    StepFrames(1);
    ads.ShowRewardedVideo("other-unit");
    StepFrames(1);
    ASSERT_EQ(ads.Delivered().back().type, E::RewardedVideoFailedToPlay);
    EXPECT_EQ(ads.Delivered().back().adUnitId, "other-unit");
    EXPECT_TRUE(ads.IsRewardedVideoReady("other-unit")) << "its video is kept for later";
    ASSERT_TRUE(ads.Showing());
    EXPECT_EQ(ads.Showing()->adUnitId, kUnit);
    // Outlasts what is left of the 15 s video, so the last event is the first unit's ordinary
    // close.
    StepSeconds(16);
    EXPECT_EQ(ads.Delivered().back().type, E::RewardedVideoClosed);
    EXPECT_EQ(ads.Delivered().back().adUnitId, kUnit);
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
    StepSeconds(16);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].adUnitId, kUnit);
    EXPECT_EQ(heard[0].reward, (engine::AdReward{"coins", 25}));
}

// Four requests give only two answers. The second is ignored while the first is loading, the third
// is accepted because a failure frees the unit, and the fourth is ignored because a video is
// already loaded.
TEST_F(AdsBackendTest, ALoadWhileLoadingOrLoadedIsIgnoredAndAFailedLoadCanBeRetried) {
    Initialize();
    RewardedScript failing;
    failing.load = RewardedLoad::Fail;
    ads.SetRewardedScript(failing);
    ads.RequestRewardedVideo(kUnit);
    ads.RequestRewardedVideo(kUnit);
    // One frame more than the failure needs, so a second RewardedVideoFailed from the repeated
    // request would show up.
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

// A show without a load is not silently ignored: it is answered in the next frame by an event with
// an error text.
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
    // The returned subscription is thrown away and the handler still runs, so letting go of one
    // does not unsubscribe; only `Dispose` or the end of an owner does.
    ads.Subscribe(E::SdkInitialized, [&](const AdsEvent&) { heard.push_back(2); });
    // Must never be heard here, since no video is loaded; a 99 in the list would mean handlers are
    // called for events of other types.
    ads.Subscribe(E::RewardedVideoLoaded, [&](const AdsEvent&) { heard.push_back(99); });
    Initialize();
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    ExpectError("listener failed");

    first.Dispose();
    // Initialising again raises SdkInitialized again. With the first handler disposed only the
    // second hears it, so 1, 2 becomes 1, 2, 2.
    ads.Initialize({kUnit, false, {}});
    StepFrames(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
}

// Each line of the record file as "call Name unit" or "event Name unit".
std::vector<std::string> RecordedLines(const std::filesystem::path& file,
                                       std::vector<nlohmann::json>* parsed) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Each line must be a complete JSON object; `parse` throws on anything else, which fails
        // the test.
        const nlohmann::json j = nlohmann::json::parse(line);
        // A line with a "call" key is a call and any other must have an "event" key; both kinds
        // need "adUnitId". For example, "call" set to "Initialize" for unit u becomes "call
        // Initialize u".
        const bool call = j.contains("call");
        lines.push_back(std::string(call ? "call " : "event ") +
                        j[call ? "call" : "event"].get<std::string>() + " " +
                        j["adUnitId"].get<std::string>());
        if (parsed) parsed->push_back(j);
    }
    return lines;
}

TEST_F(AdsBackendTest, EveryCallAndEventIsALineOfTheRecordFile) {
    TempFolder folder;
    // Set before `Initialize`, so that this call is already the first line of the file. The name
    // comes from the constant here but is spelled out when the file is read, which pins its value.
    ads.SetFile(folder.Path() / engine::AdsBackend::kFileName);
    ads.Initialize({kUnit, true, {"network"}});
    StepFrames(1);
    ads.RequestRewardedVideo(kUnit);
    StepFrames(1);
    ads.ShowRewardedVideo(kUnit);
    // The first video plays out to its reward and close; the second is closed after 2 s and so
    // leaves no reward line.
    StepSeconds(16);
    ads.RequestRewardedVideo(kUnit);
    StepFrames(1);
    ads.ShowRewardedVideo(kUnit);
    StepSeconds(2);
    ads.CloseShownVideo();
    StepFrames(1);

    std::vector<nlohmann::json> lines;
    const std::string u = kUnit;
    // The file is read while `ads` still exists, so every line must have reached it without
    // waiting for the backend to be destroyed.
    EXPECT_EQ(
        RecordedLines(folder.Path() / "ads.jsonl", &lines),
        (std::vector<std::string>{
            "call Initialize " + u, "event SdkInitialized " + u, "call RequestRewardedVideo " + u,
            "event RewardedVideoLoaded " + u, "call ShowRewardedVideo " + u, "event RewardedVideoShown " + u,
            "event RewardedVideoReceivedReward " + u, "event RewardedVideoClosed " + u,
            "call RequestRewardedVideo " + u, "event RewardedVideoLoaded " + u, "call ShowRewardedVideo " + u,
            "event RewardedVideoShown " + u, "call CloseShownVideo " + u, "event RewardedVideoClosed " + u}));
    // Six calls and eight events. The fixed indexes below rely on this order: 0 is the
    // `Initialize` call and 6 the reward event.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0]["mediatedNetworks"], nlohmann::json::array({"network"}));
    EXPECT_EQ(lines[6]["reward"], (nlohmann::json{{"label", "reward"}, {"amount", 1}}));
    int64_t lastFrame = 0;
    for (const nlohmann::json& line : lines) {
        EXPECT_TRUE(line["time"].is_string());
        // Equal frames are allowed, because a call made right after a step falls in the same frame
        // as the event that step delivered.
        EXPECT_GE(line["frame"].get<int64_t>(), lastFrame) << "in the order they happened";
        lastFrame = line["frame"].get<int64_t>();
    }
    EXPECT_EQ(ads.Calls().size(), 6u) << "the calls are kept in memory as well";
}

TEST_F(AdsBackendTest, ThePlatformsBackendWritesItsRecordInTheDataFolder) {
    TempFolder folder;
    engine::Platform& platform = engine::Platform::Get();
    engine::PlatformSettings settings;
    settings.dataFolder = folder.Path();
    platform.Configure(std::move(settings));
    platform.ads().Initialize({kUnit, false, {}});
    StepFrames(1);
    platform.Configure({});                      // closes the store before the folder goes
    platform.ads().RequestRewardedVideo(kUnit);  // no folder, no file
    // The later request does not appear, so the reconfigured platform no longer writes into the
    // old folder.
    EXPECT_EQ(RecordedLines(folder.Path() / "ads.jsonl", nullptr),
              (std::vector<std::string>{"call Initialize " + std::string(kUnit),
                                        "event SdkInitialized " + std::string(kUnit)}));
}

// The answers of a backend destroyed with them on the way never run (the sanitizer build also
// checks that nothing touches the gone backend); a live backend's answers of the same frames do.
TEST_F(AdsBackendTest, AnswersStillOnTheWayAreDroppedWithTheBackend) {
    // A baseline, so the check at the end does not depend on what else is already waiting in the
    // scheduler.
    const size_t pendingBefore = engine::Scheduler::Get().PendingCount();
    int heardByGone = 0;
    {
        engine::AdsBackend gone;
        gone.Subscribe(E::SdkInitialized, [&](const AdsEvent&) { ++heardByGone; });
        gone.Initialize({kUnit, false, {}});
        gone.RequestRewardedVideo(kUnit);
        // Asked for in the same frame as the doomed backend's answer, so dropping that one must
        // not take this one with it.
        ads.Initialize({kUnit, false, {}});
    }
    StepFrames(5);
    EXPECT_EQ(heardByGone, 0);
    EXPECT_EQ(ads.DeliveredTypes(), std::vector<AdsSdkEvent>{E::SdkInitialized});
    // Back to the baseline means the dropped answer was removed from the scheduler too, not merely
    // left there without effect.
    EXPECT_EQ(engine::Scheduler::Get().PendingCount(), pendingBefore) << "no answer is left waiting";
}

}  // namespace
