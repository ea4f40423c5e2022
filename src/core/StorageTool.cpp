/*
 * Decides the player's area from a country text set by hand or, when that is empty, from the
 * device's country code.
 */
#include "core/StorageTool.h"

#include "core/CSUtils.h"
#include "engine/base/Log.h"

namespace Tools {

std::string StorageTool::AndroidGetCountry() {
    return CSUtils::AndroidGetCountry();
}

LocalAreaType StorageTool::GetLocalAreaType() {
    const std::string& country = Current().g_Country;
    // A substring is enough, so a longer text containing the name also counts.
    if (!country.empty())
        return country.find("中国") != std::string::npos ? LocalAreaType::China : LocalAreaType::Other;
    engine::log::Info("Check Language or Country: ");
    return CountryCode().find("CN") != std::string::npos ? LocalAreaType::China : LocalAreaType::Other;
}

}  // namespace Tools
