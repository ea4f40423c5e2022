#pragma once
// Installed applications and store links. The device answers from its list of installed
// packages (none on the desktop), so a store link falls back to the game's page on the store's
// web site, the device's configured address. Links are recorded, and opened only when asked.

#include <string_view>

#include "core/GameDefine.h"

class AndroidTool {
  public:
    // The store application's package id.
    static constexpr std::string_view GooglePlayName = GameDefine::GooglePlayPackName;

    // Whether an installed application has this package id.
    static bool GetApkInfo(std::string_view appName);
    static bool IsHaveGooglePlay();
    // The store page of appPkg in the store application marketPkg; the web page when that is not
    // installed. A package id of other characters than letters, digits, dots and underscores is
    // refused.
    static void RateToOther(std::string_view appPkg, std::string_view marketPkg);
};
