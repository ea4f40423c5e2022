/*
 * Stamps the version only once: a value already present stays.
 */
#include "core/PlayerData.h"

void PlayerData::CheckData(std::string_view appVersion) {
    if (GameVersion.empty()) GameVersion = std::string(appVersion);
}
