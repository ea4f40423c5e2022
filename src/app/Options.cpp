/*
 * Turns the command line's words into an Options value, or into one message that says why they are
 * refused. ParseOptions walks the words once from left to right, and the helpers above it turn a
 * value's text into a checked number, size or ads script. A word that does not fit ends the walk
 * at once; clashes between options are judged after it, so their order does not matter.
 * FramesOfMinutes serves twice: here it decides whether --minutes is acceptable, and the
 * executable later calls it for the actual frame count.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

// Succeeds only when the whole text is one number: "12" passes, while "12x", " 12", "+12" and an
// empty text fail. A number too large for T fails as well, through ec. With an unsigned T a minus
// sign is refused, not wrapped round.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "540x960": both sides whole numbers from kMinWindowSide to kMaxWindowSide.
std::optional<std::pair<int32_t, int32_t>> ParseWindowSize(const std::string& text) {
    constexpr int32_t kMinWindowSide = 64;
    constexpr int32_t kMaxWindowSide = 16384;
    // The first 'x' splits the text, so "540x960x2" leaves "960x2" for the height, which
    // ParseNumber refuses.
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int32_t w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return std::nullopt;
    if (w < kMinWindowSide || h < kMinWindowSide || w > kMaxWindowSide || h > kMaxWindowSide)
        return std::nullopt;
    return std::pair{w, h};
}

// Seconds: a finite number above 0 that a float holds.
std::optional<float> ParseSeconds(const std::string& text) {
    float seconds = 0;
    // from_chars reads "inf" and "nan" as floats, so a successful parse alone does not make the
    // number finite.
    if (!ParseNumber(text, seconds) || !std::isfinite(seconds) || seconds <= 0) return std::nullopt;
    return seconds;
}

// "ready", "slow:S", "fail", "never", "close-early:S", "play-fail" or "expire:S"; the video's
// length is kept.
std::optional<engine::RewardedScript> ParseAdsScript(const std::string& text, float videoSeconds) {
    // Starts from a fresh script, so a repeated --ads replaces the earlier outcome whole: after
    // "slow:3" then "fail", no delay of 3 s remains.
    engine::RewardedScript script;
    script.videoSeconds = videoSeconds;
    const size_t colon = text.find(':');
    const std::string name = text.substr(0, colon);
    // Outcomes with and without a time are matched apart, so "slow" without seconds and "fail:3"
    // are both refused.
    if (colon == std::string::npos) {
        if (name == "ready") return script;
        if (name == "fail") {
            script.load = engine::RewardedLoad::Fail;
            return script;
        }
        if (name == "never") {
            script.load = engine::RewardedLoad::Never;
            return script;
        }
        if (name == "play-fail") {
            script.show = engine::RewardedShow::Fail;
            return script;
        }
        return std::nullopt;
    }
    // "slow:" hands over an empty text and "slow:2:3" hands over "2:3"; neither is a number.
    const std::optional<float> seconds = ParseSeconds(text.substr(colon + 1));
    if (!seconds) return std::nullopt;
    if (name == "slow") {
        script.readyAfterSeconds = *seconds;
    } else if (name == "close-early") {
        script.show = engine::RewardedShow::CloseEarly;
        script.closeEarlyAfterSeconds = *seconds;
    } else if (name == "expire") {
        script.expireAfterSeconds = *seconds;
    } else {
        return std::nullopt;
    }
    return script;
}

}  // namespace

std::optional<int64_t> FramesOfMinutes(double minutes) {
    if (!std::isfinite(minutes) || minutes < 0) return std::nullopt;
    // Halves round up: 1.5 minutes give 5400 frames, and 0.0001 minutes (0.36 of a frame) give 0.
    // A huge finite input can become infinite here, which the range test below also refuses.
    const double frames = std::floor(minutes * 60.0 * 60.0 + 0.5);
    // 2^63 is the first double past the int64_t range; a cast from it or beyond is undefined.
    if (!(frames < 0x1p63)) return std::nullopt;
    return static_cast<int64_t>(frames);
}

// The defaults are plain text here: the seed's 1 is set in Options and the screenshot's 5 in
// RunScreenshot, so a change there needs one here.
std::string HelpText() {
    return "Usage: hospital [options]\n"
           "  --headless       run without a window, as fast as possible (fixed 1/60 s frames)\n"
           "  --frames N       run N frames, then print a summary and exit\n"
           "  --minutes M      run M minutes of game time, then print a summary and exit\n"
           "  --seed S         seed of the shared random generator (default 1)\n"
           "  --save-dir DIR   folder of the save store (default $XDG_DATA_HOME/hospital)\n"
           "  --screenshot FILE  draw frame N (--frames, default 5) into FILE as a PNG and exit\n"
           "  --window WxH     open a window of W x H pixels (default: fit the screen, portrait)\n"
           "  --debug-points   show the interaction points in the window and the screenshot\n"
           "  --open-links     open store and web links with xdg-open (default: only logged)\n"
           "  --ads OUTCOME    how rewarded videos answer (default ready): ready, slow:S (ready after S s),\n"
           "                   fail (to load), never (loads), close-early:S (closed after S s, no reward),\n"
           "                   play-fail, expire:S (a loaded video expires after S s unshown)\n"
           "  --ad-length S    a rewarded video plays S seconds (default 15)\n"
           "  --guide skip     play without the tutorial (a new game does not wait at the welcome)\n"
           "  --help           show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    // Returns a copy of the result as filled so far, so callers must look at error before they use
    // the options.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i onto the value, so the loop's own step then passes it. The next word is taken
        // whatever it looks like: "--save-dir --headless" names a folder "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--debug-points") {
            o.debugPoints = true;
        } else if (arg == "--open-links") {
            o.openLinks = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad word behind it still gives an error.
            o.help = true;
        } else if (arg == "--frames") {
            int64_t n = 0;
            // value(v) has to come first, since it fills v for ParseNumber. The sign is tested
            // because int64_t also reads "-5".
            if (!value(v) || !ParseNumber(v, n) || n < 0)
                return fail("--frames needs a whole number of frames >= 0");
            o.frames = n;
        } else if (arg == "--minutes") {
            double m = 0;
            // Checked by the conversion itself, so the stored minutes are certain to give a frame
            // count later.
            if (!value(v) || !ParseNumber(v, m) || !FramesOfMinutes(m))
                return fail("--minutes needs a number of minutes from 0 to about 2.56e15");
            o.minutes = m;
        } else if (arg == "--seed") {
            uint32_t s = 0;
            if (!value(v) || !ParseNumber(v, s))
                return fail("--seed needs a whole number from 0 to 4294967295");
            o.seed = s;
        } else if (arg == "--save-dir") {
            if (!value(v) || v.empty()) return fail("--save-dir needs a folder");
            o.saveDir = v;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file");
            o.screenshot = v;
        } else if (arg == "--window") {
            if (!value(v)) return fail("--window needs a size WxH, e.g. 540x960");
            o.window = ParseWindowSize(v);
            if (!o.window) return fail("--window needs a size WxH with sides from 64 to 16384, e.g. 540x960");
        } else if (arg == "--ads") {
            // Passes on the length set so far, and --ad-length changes nothing else in the script,
            // so the two options work in either order.
            const auto script = value(v) ? ParseAdsScript(v, o.ads.videoSeconds) : std::nullopt;
            if (!script)
                return fail(
                    "--ads needs ready, slow:S, fail, never, close-early:S, play-fail or expire:S "
                    "(S: seconds > 0)");
            o.ads = *script;
        } else if (arg == "--guide") {
            if (!value(v) || v != "skip") return fail("--guide needs skip");
            o.skipGuide = true;
        } else if (arg == "--ad-length") {
            const auto seconds = value(v) ? ParseSeconds(v) : std::nullopt;
            if (!seconds) return fail("--ad-length needs a number of seconds > 0");
            o.ads.videoSeconds = *seconds;
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    // Tests whether the options were given, not their values: "--frames 0 --minutes 0" is refused
    // too.
    if (o.frames && o.minutes) return fail("--frames and --minutes cannot be combined");
    if (o.window && o.headless) return fail("--window and --headless cannot be combined");
    if (o.window && !o.screenshot.empty()) return fail("--window and --screenshot cannot be combined");
    return result;
}

}  // namespace app
