// The analytics stand-in: its JSON-lines file and the user and super properties.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/TempFolder.h"

namespace {

using engine::SdkProperties;
using engine::Value;
using json = nlohmann::json;

// Reopens the file on each call and splits it at newlines only, so a raw newline inside a written
// text would show up as an extra element. A file that can't be opened gives an empty vector,
// because the first getline fails.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(AnalyticsRecorder, EachCallIsOneJsonLineAndTextsSurviveQuotesNewlinesAndNonAscii) {
    TempFolder folder;
    // Nothing in the test creates the "data" folder, so the lines can only be read back if the
    // recorder makes the missing parent itself.
    const auto file = folder.Path() / "data" / "analytics.jsonl";
    engine::AnalyticsRecorder analytics;
    analytics.SetFile(file);

    // Mixes what JSON must escape (quotes, a backslash, a newline, a tab) with multi-byte UTF-8
    // sequences, which it may carry unchanged.
    const std::string tricky = "say \"hi\"\\ \n\tnext line \xE7\x97\x85\xE9\x99\xA2 \xE2\x9C\x93";
    analytics.Track("unlock_depart", SdkProperties{{"department", tricky},
                                                   {"key \"quoted\"\n", 1},
                                                   {"level", "3"},
                                                   {"pay_amount", 0.1f},
                                                   {"guide_duration", 2.25},
                                                   {"is_first_pay", true}});
    // The byte FF can't occur in valid UTF-8, and the JSON library's default dump throws on it.
    // The space after it also ends the hex escape, which would otherwise swallow the "b" of "byte"
    // as another digit.
    analytics.Track("broken", SdkProperties{{"text", "bad \xFF byte"}});
    analytics.UserSet(SdkProperties{{"channel", "GooglePlay"}});

    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u) << "one line per call; a raw newline in a text would split a line";
    const json first = json::parse(lines[0]);
    EXPECT_EQ(first["call"], "Track");
    EXPECT_EQ(first["name"], "unlock_depart");
    // A reference into first, which has to outlive it. On a const json, operator[] doesn't add a
    // missing key, so the names looked up here must be present.
    const json& p = first["properties"];
    EXPECT_EQ(p["department"], tricky);
    EXPECT_EQ(p["key \"quoted\"\n"], 1);
    EXPECT_EQ(p["level"], "3") << "a text amount stays a text";
    // Widening 0.1f to double gives about 0.10000000149, which is not equal to 0.1. The check
    // passes only if the line holds the text 0.1 and is parsed as a double from that.
    EXPECT_EQ(p["pay_amount"].get<double>(), 0.1) << "a float is written by its shortest text";
    EXPECT_EQ(p["guide_duration"].get<double>(), 2.25);
    EXPECT_EQ(p["is_first_pay"], true);
    EXPECT_NE(lines[0].find("\xE7\x97\x85\xE9\x99\xA2"), std::string::npos) << "non-ASCII is kept as UTF-8";

    const json second = json::parse(lines[1]);
    EXPECT_EQ(second["properties"]["text"], "bad \xEF\xBF\xBD byte")
        << "invalid UTF-8 is replaced, not fatal";
    EXPECT_EQ(json::parse(lines[2])["call"], "UserSet");
    EXPECT_EQ(analytics.Records().size(), 3u);
}

// A FIFO would block the first write until something reads it: it is refused once, with an error.
TEST(AnalyticsRecorder, AFifoInPlaceOfTheFileIsRefusedOnceAndTheRecordsStayInMemory) {
    TempFolder folder;
    const auto file = folder.Path() / "analytics.jsonl";
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    // The captured log outlives a single recorder, so it is emptied first and the count below
    // covers this test's lines only.
    engine::log::ClearCaptured();
    engine::AnalyticsRecorder analytics;
    analytics.SetFile(file);
    analytics.Track("first", {});
    analytics.Track("second", {});

    const auto& lines = engine::log::Captured();
    // Counts the error lines that name both this path and the word FIFO. Two events with one such
    // line show that the second event doesn't repeat the error.
    const auto refusals = std::count_if(lines.begin(), lines.end(), [&](const engine::log::Line& line) {
        return line.level == engine::log::Level::Error &&
               line.text.find(file.string()) != std::string::npos &&
               line.text.find("FIFO") != std::string::npos;
    });
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(analytics.Records().size(), 2u);
}

TEST(AnalyticsRecorder, UserAddSumsOntoTheUserProperties) {
    engine::AnalyticsRecorder analytics;
    analytics.UserSet(SdkProperties{{"diamond", 100}, {"pay", "none"}});
    analytics.UserAdd(SdkProperties{{"diamond", 50.0f}});
    // One call covers four cases: diamond goes from 150 to 145, pay replaces its text with 0 +
    // 1.5, count is missing and starts at 2, and name brings a text and is skipped.
    analytics.UserAdd(SdkProperties{{"diamond", -5.0f}, {"pay", 1.5f}, {"count", 2}, {"name", "x"}});
    analytics.UserAdd(SdkProperties{{"count", 3}});
    // Taken once and read again after UserSetOnce. The register check at the end holds only
    // because this refers to the recorder's live properties and not to a snapshot.
    const SdkProperties& user = analytics.UserProperties();
    EXPECT_EQ(user.At("diamond").AsDouble(), 145.0);
    EXPECT_EQ(user.At("pay").AsDouble(), 1.5) << "a text property counts as 0";
    // 2 + 3 is compared as an int64 Value, so a sum that had drifted into floating point would not
    // pass as the same kind of number.
    EXPECT_EQ(user.At("count"), Value(int64_t{5})) << "whole numbers stay whole";
    EXPECT_FALSE(user.ContainsKey("name")) << "adding a text is ignored";

    // UserSetOnce fills gaps only: diamond already has a value and stays 145, while register is
    // new and is stored.
    analytics.UserSetOnce(SdkProperties{{"diamond", 1}, {"register", "2024-01-01 10:00:00"}});
    EXPECT_EQ(user.At("diamond").AsDouble(), 145.0);
    EXPECT_EQ(user.At("register").AsString(), "2024-01-01 10:00:00");
}

TEST(AnalyticsRecorder, AnEventsOwnPropertyWinsOverSuperPropertiesAndTrackingOffDropsEvents) {
    engine::AnalyticsRecorder analytics;
    analytics.SetSuperProperties(SdkProperties{{"language", "English"}, {"channel", "GooglePlay"}});
    // Three layers are merged, later ones winning: fixed super properties, then this callback's
    // result, then the event's own. Channel goes from GooglePlay to dynamic, and language from
    // English to Japanese.
    analytics.SetDynamicSuperProperties([] { return SdkProperties{{"channel", "dynamic"}}; });
    analytics.Track("signIn", SdkProperties{{"language", "Japanese"}});
    const engine::AnalyticsRecord* e = analytics.LastEvent("signIn");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->properties.At("language").AsString(), "Japanese");
    EXPECT_EQ(e->properties.At("channel").AsString(), "dynamic");

    analytics.EnableTracking(false);
    analytics.Track("signIn", {});
    // The count stays at 1 because the event tracked while tracking was off was not recorded; the
    // earlier one is still kept.
    EXPECT_EQ(analytics.EventCount("signIn"), 1u);
}

}  // namespace
