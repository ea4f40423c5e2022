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

// The first block pins the defaults of an empty command line; the second passes many options at
// once, so each must keep its own value beside the others.
TEST(OptionsTest, ValidCommandLines) {
    const app::Options none = app::ParseOptions({}).options;
    EXPECT_FALSE(none.headless);
    EXPECT_FALSE(none.frames || none.minutes);
    EXPECT_EQ(none.seed, 1u);
    EXPECT_FALSE(none.debugPoints) << "points are hidden unless asked for";
    EXPECT_FALSE(none.openLinks) << "links are only recorded unless asked for";
    EXPECT_TRUE(app::ParseOptions({"--open-links"}).options.openLinks);
    EXPECT_FALSE(none.skipGuide) << "the tutorial runs unless skipped";
    EXPECT_TRUE(app::ParseOptions({"--headless", "--guide", "skip"}).options.skipGuide);

    const app::ParseResult r =
        app::ParseOptions({"--headless", "--minutes", "1.5", "--seed", "4294967295", "--save-dir", "s",
                           "--screenshot", "a.png", "--debug-points"});
    // Stops the test here if parsing failed, as the option checks below would only add noise.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.minutes, 1.5);
    // 2^32 - 1 is the largest seed accepted; the table of bad values holds the next number,
    // 4294967296.
    EXPECT_EQ(r.options.seed, 4294967295u);
    EXPECT_EQ(r.options.saveDir, "s");
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_TRUE(r.options.debugPoints);

    // The largest signed 64-bit value must come through exactly; one more is rejected in the next
    // test.
    EXPECT_EQ(app::ParseOptions({"--frames", "9223372036854775807"}).options.frames, INT64_MAX);
    EXPECT_TRUE(app::ParseOptions({"-h"}).options.help);
}

TEST(OptionsTest, BadValuesAreRejectedWithTheirOption) {
    // Only the start of the message is compared, so each case pins which option is blamed and
    // leaves the rest of the wording free.
    struct Case {
        Args args;
        std::string errorStart;
    };
    // Several cases sit just past a limit. 1e400 overflows a double, and 2562047788015216 minutes
    // at 3600 frames each make 9223372036854777600, above 2^63 - 1. 1e40 fits a double but not a
    // float, whose largest value is about 3.4e38. Others pin the form: words are case-sensitive,
    // ready takes no number, slow requires a positive one, and --frames and --minutes exclude each
    // other even when both are valid.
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
        {{"--ads"}, "--ads needs"},
        {{"--ads", "sometimes"}, "--ads needs"},
        {{"--ads", "READY"}, "--ads needs"},
        {{"--ads", "ready:5"}, "--ads needs"},
        {{"--ads", "slow"}, "--ads needs"},
        {{"--ads", "slow:"}, "--ads needs"},
        {{"--ads", "slow:0"}, "--ads needs"},
        {{"--ads", "slow:-2"}, "--ads needs"},
        {{"--ads", "close-early:nan"}, "--ads needs"},
        {{"--ads", "expire:inf"}, "--ads needs"},
        {{"--ads", "expire:1e40"}, "--ads needs"},
        {{"--ads", "slow:3s"}, "--ads needs"},
        {{"--ad-length"}, "--ad-length needs"},
        {{"--ad-length", "0"}, "--ad-length needs"},
        {{"--ad-length", "-15"}, "--ad-length needs"},
        {{"--ad-length", "long"}, "--ad-length needs"},
        {{"--guide"}, "--guide needs"},
        {{"--guide", "off"}, "--guide needs"},
        {{"--guide", "SKIP"}, "--guide needs"},
        {{"--fast"}, "unknown option '--fast'"},
    };
    for (const Case& c : cases) {
        // The two branches yield a temporary string, which the const reference keeps alive for the
        // rest of the loop body.
        const std::string& value = c.args.size() > 1 ? c.args[1] : std::string("(none)");
        SCOPED_TRACE(c.args[0] + " " + value);
        const std::string error = app::ParseOptions(c.args).error;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. An empty error gives npos and fails, which catches a bad value that was
        // accepted.
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "the error is one line";
    }
}

// Each outcome sets its own fields of the script and keeps the video's length however the options
// are ordered.
TEST(OptionsTest, TheAdsOutcomeAndLengthBecomeTheRewardedScript) {
    using engine::RewardedLoad;
    using engine::RewardedShow;
    // The expected script in full, so a case also proves that the fields its option does not
    // concern keep their defaults: -1 for the ready and expire delays, 3 for the early close and
    // 15 for the video length.
    struct Case {
        Args args;
        RewardedLoad load;
        RewardedShow show;
        float readyAfterSeconds, closeEarlyAfterSeconds, expireAfterSeconds, videoSeconds;
    };
    // Two rows combine an outcome with a length in opposite orders. The last row repeats --ads,
    // and the later value, never, wins.
    const Case cases[] = {
        {{}, RewardedLoad::Ready, RewardedShow::RewardThenClose, -1, 3, -1, 15},
        {{"--ads", "ready"}, RewardedLoad::Ready, RewardedShow::RewardThenClose, -1, 3, -1, 15},
        {{"--ads", "slow:4.5"}, RewardedLoad::Ready, RewardedShow::RewardThenClose, 4.5f, 3, -1, 15},
        {{"--ads", "fail"}, RewardedLoad::Fail, RewardedShow::RewardThenClose, -1, 3, -1, 15},
        {{"--ads", "never"}, RewardedLoad::Never, RewardedShow::RewardThenClose, -1, 3, -1, 15},
        {{"--ads", "close-early:2"}, RewardedLoad::Ready, RewardedShow::CloseEarly, -1, 2, -1, 15},
        {{"--ads", "play-fail"}, RewardedLoad::Ready, RewardedShow::Fail, -1, 3, -1, 15},
        {{"--ads", "expire:30"}, RewardedLoad::Ready, RewardedShow::RewardThenClose, -1, 3, 30, 15},
        {{"--ad-length", "0.5"}, RewardedLoad::Ready, RewardedShow::RewardThenClose, -1, 3, -1, 0.5f},
        {{"--ad-length", "6", "--ads", "close-early:1"},
         RewardedLoad::Ready,
         RewardedShow::CloseEarly,
         -1,
         1,
         -1,
         6},
        {{"--ads", "slow:2", "--ad-length", "6"},
         RewardedLoad::Ready,
         RewardedShow::RewardThenClose,
         2,
         3,
         -1,
         6},
        {{"--ads", "fail", "--ads", "never"},
         RewardedLoad::Never,
         RewardedShow::RewardThenClose,
         -1,
         3,
         -1,
         15},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& arg : c.args)
            line += arg + " ";
        SCOPED_TRACE(line);
        const app::ParseResult r = app::ParseOptions(c.args);
        // A failed assertion leaves the whole test, so the cases after it are not run; the trace
        // above names the command line at fault.
        ASSERT_EQ(r.error, "");
        const engine::RewardedScript& s = r.options.ads;
        EXPECT_EQ(s.load, c.load);
        EXPECT_EQ(s.show, c.show);
        // Exact comparison of floats works here because the table uses only whole numbers and
        // halves, which binary floats hold without rounding.
        EXPECT_EQ(s.readyAfterSeconds, c.readyAfterSeconds);
        EXPECT_EQ(s.closeEarlyAfterSeconds, c.closeEarlyAfterSeconds);
        EXPECT_EQ(s.expireAfterSeconds, c.expireAfterSeconds);
        EXPECT_EQ(s.videoSeconds, c.videoSeconds);
    }
}

// The rate is 60 frames a second, 3600 a minute, so 1.5 minutes are 5400 frames. Negative zero
// counts as zero, while even a tiny negative number gives no count.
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
        // Compares the optionals themselves: both empty, or both set to the same number.
        EXPECT_EQ(app::FramesOfMinutes(c.minutes), c.frames);
    }
    // The exact product is 9223372036854774000, but doubles of this size are 1024 apart and cannot
    // hold it. The test therefore asks for a value and a lower bound instead of one exact count.
    const std::optional<int64_t> largest = app::FramesOfMinutes(2562047788015215.0);
    ASSERT_TRUE(largest.has_value()) << "the last whole minute below 2^63 frames";
    EXPECT_GT(*largest, INT64_C(9223372036000000000));
}

}  // namespace
