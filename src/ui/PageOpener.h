#pragma once
// Opening a page by its name where the page may not be built yet: a tap that would open one says
// "coming soon" in a toast; a page the game opens by itself (at login, on a level-up) is skipped
// with one info line, since the player asked for nothing.

#include <string>

#include "engine/base/Value.h"

class PageOpener {
  public:
    // The toast of a page not built yet, the same wherever it is asked for.
    static constexpr const char* kComingSoonTip = "h_tip01";

    // Shows the page and returns true, or shows the "coming soon" toast and returns false.
    static bool ShowOrComingSoon(const std::string& pageName, engine::Value pageData = {});
    static void ShowComingSoon();
    // Shows the page and returns true, or notes that it is not built yet and returns false.
    static bool ShowIfBuilt(const std::string& pageName, engine::Value pageData = {});
};
