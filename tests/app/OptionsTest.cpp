// The command line: what each option accepts, and the values that are turned away before a run
// could start with a frame count it cannot hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

using Args = std::vector<std::string>;

TEST(OptionsTest, ValidCommandLines) {
    const app::Options none = app::ParseOptions({}).options;
    EXPECT_FALSE(none.headless);
    EXPECT_FALSE(none.frames || none.minutes);
    EXPECT_EQ(none.seed, 1u);
    EXPECT_FALSE(none.debugPoints) << "points are hidden unless asked for";
    EXPECT_FALSE(none.openLinks) << "links are only recorded unless asked for";
    EXPECT_TRUE(app::ParseOptions({"--open-links"}).options.openLinks);

    const app::ParseResult r =
        app::ParseOptions({"--headless", "--minutes", "1.5", "--seed", "4294967295", "--save-dir", "s",
                           "--screenshot", "a.png", "--debug-points"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.minutes, 1.5);
    EXPECT_EQ(r.options.seed, 4294967295u);
    EXPECT_EQ(r.options.saveDir, "s");
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_TRUE(r.options.debugPoints);

    EXPECT_EQ(app::ParseOptions({"--frames", "9223372036854775807"}).options.frames, INT64_MAX);
    EXPECT_TRUE(app::ParseOptions({"-h"}).options.help);
}

TEST(OptionsTest, BadValuesAreRejectedWithTheirOption) {
    struct Case {
        Args args;
        std::string errorStart;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames needs"},
        {{"--frames", "ten"}, "--frames needs"},
        {{"--frames", "-1"}, "--frames needs"},
        {{"--frames", "1.5"}, "--frames needs"},
        {{"--frames", "9223372036854775808"}, "--frames needs"},
        {{"--minutes"}, "--minutes needs"},
        {{"--minutes", ""}, "--minutes needs"},
        {{"--minutes", "1.5x"}, "--minutes needs"},
        {{"--minutes", "-1"}, "--minutes needs"},
        {{"--minutes", "nan"}, "--minutes needs"},
        {{"--minutes", "-nan"}, "--minutes needs"},
        {{"--minutes", "inf"}, "--minutes needs"},
        {{"--minutes", "-inf"}, "--minutes needs"},
        {{"--minutes", "1e400"}, "--minutes needs"},
        // finite, but more frames than 64 bits hold: the run used to do none and succeed
        {{"--minutes", "1e300"}, "--minutes needs"},
        {{"--minutes", "2562047788015216"}, "--minutes needs"},
        {{"--seed", "4294967296"}, "--seed needs"},
        {{"--seed", "-1"}, "--seed needs"},
        {{"--save-dir", ""}, "--save-dir needs"},
        {{"--screenshot"}, "--screenshot needs"},
        {{"--frames", "1", "--minutes", "1"}, "--frames and --minutes"},
        {{"--fast"}, "unknown option '--fast'"},
    };
    for (const Case& c : cases) {
        const std::string& value = c.args.size() > 1 ? c.args[1] : std::string("(none)");
        SCOPED_TRACE(c.args[0] + " " + value);
        const std::string error = app::ParseOptions(c.args).error;
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "the error is one line";
    }
}

TEST(OptionsTest, MinutesBecomeFramesUpToTheLargestCount) {
    struct Case {
        double minutes;
        std::optional<int64_t> frames;
    };
    const Case cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {1.5, 5400},
        {1.0 / 7200.0, 1},  // half a frame rounds up
        {2562047788015216.0, std::nullopt},
        {1e300, std::nullopt},
        {-1e-9, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(app::FramesOfMinutes(c.minutes), c.frames);
    }
    const std::optional<int64_t> largest = app::FramesOfMinutes(2562047788015215.0);
    ASSERT_TRUE(largest.has_value()) << "the last whole minute below 2^63 frames";
    EXPECT_GT(*largest, INT64_C(9223372036000000000));
}

}  // namespace
