// The crash-reporter stand-in: readiness from the dependency check, what it keeps, and the
// engine's exception boundary feeding it.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/CrashReporter.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TempFolder.h"
#include "engine/time/Scheduler.h"
#include "support/EngineFixture.h"

namespace {

using engine::CrashReporter;
using engine::DependencyStatus;

// Adds nothing to EngineTest; it gives these tests their own suite name and access to StepFrames,
// which drives the asynchronous dependency check.
class CrashReporterTest : public testing_support::EngineTest {};

// Makes two calls that set state and two that record something, which a reporter that isn't ready
// treats differently. The log line comes before the exception so that the report can carry it.
void FeedEverything(CrashReporter& reporter) {
    reporter.SetUserId("player");
    reporter.SetCustomKey("Button0", "Start");
    reporter.Log("saved");
    reporter.RecordException("std::runtime_error", "boom");
}

TEST_F(CrashReporterTest, SettingsWaitForReadinessWhileLogLinesAndReportsAreDropped) {
    CrashReporter reporter;
    // The number is the count of frames before the answer: 3 here, so two steps leave the check
    // pending and the next one completes it.
    reporter.SetDependencyScript({DependencyStatus::Available, 3});
    // Stays empty until the callback runs, which tells "no answer yet" apart from every status
    // value.
    std::optional<DependencyStatus> answer;
    reporter.CheckAndFixDependencies([&](DependencyStatus s) { answer = s; });
    FeedEverything(reporter);
    StepFrames(2);
    EXPECT_FALSE(answer) << "the check answers asynchronously, three frames later";
    EXPECT_FALSE(reporter.IsReady());
    EXPECT_EQ(reporter.CustomKeys().Count(), 0u) << "keys wait until the reporter is ready";
    reporter.SetCustomKey("Button0", "Settings");  // the latest value before readiness wins
    reporter.SetCustomKey("CountryCode", "JP");

    StepFrames(1);
    EXPECT_EQ(answer, DependencyStatus::Available);
    EXPECT_TRUE(reporter.IsReady());
    EXPECT_EQ(reporter.UserId(), "player");
    // Three keys were set but two are listed, because the second Button0 replaced the pending
    // "Start" instead of adding an entry.
    EXPECT_EQ(reporter.CustomKeys().Keys(), (std::vector<std::string>{"Button0", "CountryCode"}));
    EXPECT_EQ(*reporter.CustomKey("Button0"), "Settings");
    // Becoming ready applies the waiting settings but does not replay log lines or reports.
    EXPECT_TRUE(reporter.LogLines().empty());
    EXPECT_TRUE(reporter.Reports().empty());
    EXPECT_EQ(reporter.DroppedCalls(), 2) << "one log line and one report";
    for (const engine::log::Line& line : engine::log::Captured())
        EXPECT_EQ(line.text.find("custom key"), std::string::npos)
            << "no warning for a kept key: " << line.text;

    // The same four calls now take effect: Button0 returns to "Start", and the report holds the
    // user id, keys and log as they stood when it was recorded.
    FeedEverything(reporter);
    ASSERT_EQ(reporter.Reports().size(), 1u);
    const engine::CrashReport& report = reporter.Reports()[0];
    EXPECT_EQ(report.userId, "player");
    EXPECT_EQ(*report.keys.Find("Button0"), "Start");
    EXPECT_EQ(report.log, std::vector<std::string>{"saved"});
}

TEST_F(CrashReporterTest, UnavailableDependenciesLeaveTheReporterNotReady) {
    CrashReporter reporter;
    reporter.SetDependencyScript({DependencyStatus::UnavailableMissing, 1});
    std::optional<DependencyStatus> answer;
    reporter.CheckAndFixDependencies([&](DependencyStatus s) { answer = s; });
    StepFrames(1);
    EXPECT_EQ(answer, DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(reporter.IsReady());
    FeedEverything(reporter);
    // The check has finished by now, so an answer alone is not enough: with this status the report
    // is still dropped.
    EXPECT_TRUE(reporter.Reports().empty());
}

TEST_F(CrashReporterTest, TheLogKeepsOnlyTheLatestLines) {
    CrashReporter reporter;
    // An empty callback is accepted, and without a script the check makes the reporter ready
    // within one frame, so the lines logged below are kept.
    reporter.CheckAndFixDependencies({});
    StepFrames(1);
    // Writes the numbers 0 to kMaxLogLines + 9. The ten oldest, 0 to 9, are pushed out, which
    // leaves "10" at the front.
    for (size_t i = 0; i < CrashReporter::kMaxLogLines + 10; ++i)
        reporter.Log(std::to_string(i));
    EXPECT_EQ(reporter.LogLines().size(), CrashReporter::kMaxLogLines);
    EXPECT_EQ(reporter.LogLines().front(), "10");
    // The log has a byte limit besides its line limit. This line is 100 bytes over it, so it is
    // cut to kMaxLogBytes and then leaves no room for any other line.
    reporter.Log(std::string(CrashReporter::kMaxLogBytes + 100, 'x'));
    ASSERT_EQ(reporter.LogLines().size(), 1u) << "a huge line pushes the older ones out";
    EXPECT_EQ(reporter.LogLines().front().size(), CrashReporter::kMaxLogBytes);
}

TEST_F(CrashReporterTest, AnExceptionCaughtAtAnEngineBoundaryBecomesAReportInMemoryAndInTheFile) {
    TempFolder folder;
    // Platform is shared by the whole process, so the settings applied here last beyond this test
    // unless they are replaced at its end.
    engine::Platform& platform = engine::Platform::Get();
    engine::PlatformSettings settings;
    settings.dataFolder = folder.Path();
    platform.Configure(std::move(settings));
    CrashReporter& reporter = platform.crashReporter();
    reporter.CheckAndFixDependencies({});
    StepFrames(1);
    reporter.SetUserId(platform.device().LocalId());

    // The lambda throws inside the scheduler's next frame. The exception is caught there, so
    // StepFrames returns normally and the report is the way to observe it.
    engine::Scheduler::Get().NextFrame([] { throw std::out_of_range("no such department"); });
    StepFrames(1);
    ExpectError("exception in next frame: no such department");

    ASSERT_EQ(reporter.Reports().size(), 1u);
    const engine::CrashReport& report = reporter.Reports()[0];
    // The readable C++ name is expected, not the raw typeid name, which GCC and Clang give in
    // mangled form.
    EXPECT_EQ(report.type, "std::out_of_range");
    EXPECT_EQ(report.message, "no such department");
    EXPECT_FALSE(report.where.empty());
    std::ifstream in(folder.Path() / CrashReporter::kFileName);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    // One line of the file parses as a complete JSON object, so each report can be read without
    // the rest of the file.
    const auto parsed = nlohmann::json::parse(line);
    EXPECT_EQ(parsed["message"], "no such department");
    EXPECT_EQ(parsed["userId"], platform.device().LocalId());
    platform.Configure({});  // closes the store before the folder goes
}

}  // namespace
