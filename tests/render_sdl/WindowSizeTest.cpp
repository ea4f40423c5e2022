// The window's size and place for the portrait screen, from the usable area of a display.

#include <gtest/gtest.h>

#include "engine/render/sdl/Viewport.h"

namespace {

using engine::sdl::FitWindow;
using engine::sdl::WindowRect;

TEST(FitWindow, TheLargestPortraitWindowBelowATitleBarCentredInTheUsableArea) {
    struct Case {
        WindowRect usable;
        WindowRect window;
        const char* what;
    };
    // The expected values keep their arithmetic visible. On the laptop screen a 40 high title bar
    // leaves 760 of 800; 760 / 16 gives 47 whole units, so the window is 47 * 9 = 423 by 47 * 16 =
    // 752. In the last case the smallest window is larger than the area, so centring gives the
    // negative place -22, -78.
    const Case cases[] = {
        {{0, 0, 1280, 800}, {0 + (1280 - 423) / 2, 40 + (760 - 752) / 2, 423, 752}, "a laptop screen"},
        {{0, 27, 1920, 1053}, {0 + (1920 - 567) / 2, 67 + (1013 - 1008) / 2, 567, 1008}, "below a top panel"},
        {{1920, 0, 600, 1200},
         {1920 + (600 - 594) / 2, 40 + (1160 - 1056) / 2, 594, 1056},
         "a narrow display beside another: the width decides"},
        {{0, 0, 2560, 1440}, {(2560 - 783) / 2, 40 + (1400 - 1392) / 2, 783, 1392}, "a large screen"},
        {{0, 0, 100, 100}, {(100 - 144) / 2, (100 - 256) / 2, 144, 256}, "too small: the smallest window"},
    };
    for (const Case& c : cases) {
        const WindowRect w = FitWindow(c.usable, 1080, 1920);
        EXPECT_EQ(w, c.window) << c.what << ": got " << w.x << "," << w.y << " " << w.width << "x"
                               << w.height;
        // The product is compared exactly, which holds because both sides are whole multiples of 9
        // and 16.
        EXPECT_EQ(w.width * 16, w.height * 9) << c.what;
    }
}

}  // namespace
