#pragma once
// Opening a page by its name where the page may not be built yet: a tap or a game event that
// would open one says "coming soon" in a toast instead of asking the page manager for a class it
// does not know.

#include <string>

#include "engine/base/Value.h"

class PageOpener {
  public:
    // The toast of a page not built yet, the same wherever it is asked for.
    static constexpr const char* kComingSoonTip = "h_tip01";

    // Shows the page and returns true, or shows the "coming soon" toast and returns false.
    static bool ShowOrComingSoon(const std::string& pageName, engine::Value pageData = {});
    static void ShowComingSoon();
};
