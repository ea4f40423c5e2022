#pragma once
// The command line of the hospital executable.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AdsBackend.h"

namespace app {

struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> minutes;
    uint32_t seed = 1;
    std::string saveDir;
    std::string screenshot;  // draw a frame into this PNG and exit
    // The window's inner size; none fits the window to the screen it opens on.
    std::optional<std::pair<int32_t, int32_t>> window;
    bool debugPoints = false;  // the window and the screenshot show the interaction points
    bool openLinks = false;    // store and web links are opened, not only recorded
    // How the ads SDK's rewarded videos load and play (--ads, --ad-length).
    engine::RewardedScript ads;
    // --guide skip: no tutorial runs (the game's tutorial switch is off for the run).
    bool skipGuide = false;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is valid
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// The frames of `minutes` of game time at 60 frames a second, rounded; none when the count is not
// a whole number from 0 to the largest int64_t.
std::optional<int64_t> FramesOfMinutes(double minutes);
std::string HelpText();

}  // namespace app
