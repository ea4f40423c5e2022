/*
 * Answers whether a package is installed from the device's list and, through that same check,
 * chooses between a store page and a web page.
 */
#include "services/AndroidTool.h"

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

bool AndroidTool::GetApkInfo(std::string_view appName) {
    return engine::Platform::Get().device().IsInstalled(appName);
}

bool AndroidTool::IsHaveGooglePlay() {
    return GetApkInfo(GooglePlayName);
}

void AndroidTool::RateToOther(std::string_view appPkg, std::string_view marketPkg) {
    engine::Platform& platform = engine::Platform::Get();
    // A malformed id ends the call here, so not even the web page opens.
    if (!engine::StoreLinks::IsPackageId(appPkg)) {
        engine::log::Warning("store link refused: \"{}\" is not a package id", appPkg);
        return;
    }
    if (!GetApkInfo(marketPkg)) {
        platform.storeLinks().OpenWebPage(platform.device().StoreWebPage());
        return;
    }
    platform.storeLinks().OpenStorePage(appPkg, marketPkg);
}
