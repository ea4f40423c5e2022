// The null recorders keep a bounded history: a run of any length holds at most their bound, and
// the entries kept are the newest, oldest first.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/SocialEvents.h"
#include "support/EngineFixture.h"

namespace {

// Feeds each recorder seven entries more than its bound, named by their index, and checks which
// names are left. ExpectNewestKept does the shared check on a list of names in kept order; where a
// recorder returns whole records, the test first collects their names or messages. Recorders that
// need a start-up step are started and stepped one frame before anything is recorded.
class RecordBoundsTest : public testing_support::EngineTest {
  protected:
    // Entries past the bound in every case: the first this many are pushed out.
    static constexpr size_t kExtra = 7;

    // `names` are the kept entries' names in order; entry i was named std::to_string(i).
    template <class Names>
    static void ExpectNewestKept(const Names& names, size_t bound, const std::string& what) {
        // Has to come first: it leaves this function on a wrong size, and front() and back() on an
        // empty list would be undefined.
        ASSERT_EQ(names.size(), bound) << what << " keeps exactly its bound";
        // Entries 0 to 6 are pushed out, so the oldest kept is "7". With a bound of 100 the newest
        // would be "106".
        EXPECT_EQ(names.front(), std::to_string(kExtra))
            << what << ": the oldest kept follows the ones pushed out";
        EXPECT_EQ(names.back(), std::to_string(bound + kExtra - 1)) << what << ": the newest is kept";
    }
};

TEST_F(RecordBoundsTest, AnalyticsKeepsTheLatestCalls) {
    engine::AnalyticsRecorder analytics;
    const size_t bound = engine::AnalyticsRecorder::kMaxRecords;
    for (size_t i = 0; i < bound + kExtra; ++i)
        analytics.Track(std::to_string(i), {});
    std::vector<std::string> names;
    for (const engine::AnalyticsRecord& r : analytics.Records())
        names.push_back(r.name);
    ExpectNewestKept(names, bound, "analytics");
    // A lookup by name must agree with the kept records: entry 0 was the first pushed out, so it
    // counts as never seen.
    EXPECT_EQ(analytics.EventCount("0"), 0u);
    ASSERT_NE(analytics.LastEvent(std::to_string(bound + kExtra - 1)), nullptr);
}

TEST_F(RecordBoundsTest, SocialEventsKeepTheLatestAppEvents) {
    engine::SocialEvents social;
    social.Initialize([] {});
    // The recorder is checked as initialized only after a frame has run.
    StepFrames(1);
    ASSERT_TRUE(social.IsInitialized());
    const size_t bound = engine::SocialEvents::kMaxRecords;
    for (size_t i = 0; i < bound + kExtra; ++i)
        social.LogAppEvent(std::to_string(i), std::nullopt, {});
    ExpectNewestKept(social.AppEventNames(), bound, "social events");
}

TEST_F(RecordBoundsTest, CrashReporterKeepsTheLatestReports) {
    engine::CrashReporter reporter;
    reporter.CheckAndFixDependencies({});
    StepFrames(1);
    ASSERT_TRUE(reporter.IsReady());
    const size_t bound = engine::CrashReporter::kMaxReports;
    // The type is the same for every report, so the index goes into the message, which is what
    // gets compared.
    for (size_t i = 0; i < bound + kExtra; ++i)
        reporter.RecordException("std::runtime_error", std::to_string(i));
    std::vector<std::string> messages;
    for (const engine::CrashReport& r : reporter.Reports())
        messages.push_back(r.message);
    ExpectNewestKept(messages, bound, "crash reports");
}

TEST_F(RecordBoundsTest, NullAudioOutputKeepsTheLatestRequests) {
    engine::NullAudioOutput output;
    const size_t bound = engine::NullAudioOutput::kMaxEvents;
    for (size_t i = 0; i < bound + kExtra; ++i) {
        engine::AudioEvent event;
        event.clip = std::to_string(i);
        output.Submit(event);
    }
    // Played() is passed on directly, as its elements compare with the clip names.
    ExpectNewestKept(output.Played(), bound, "audio requests");
}

}  // namespace
