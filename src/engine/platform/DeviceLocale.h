#pragma once
// The device's language and country, read from the locale of the desktop session the way the
// C library picks the locale of messages: LC_ALL, then LC_MESSAGES, then LANG.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace engine {

// Reads an environment variable; none when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

struct DeviceLocale {
    SystemLanguage language = SystemLanguage::English;
    // Upper case ("JP", "419"); empty when the locale names no country.
    std::string country;

    // "language[_COUNTRY][.codeset][@modifier]", e.g. "ja_JP.UTF-8" -> Japanese, "JP". "C", "POSIX"
    // and the empty name are English without a country; a language the platform does not name is
    // Unknown.
    static DeviceLocale Parse(std::string_view localeName);
    // The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
    static DeviceLocale FromEnvironment(const EnvironmentLookup& lookup);
    // The same from the process environment.
    static DeviceLocale FromEnvironment();

    friend bool operator==(const DeviceLocale&, const DeviceLocale&) = default;
};

// The process environment, as an EnvironmentLookup.
std::optional<std::string> ProcessEnvironment(const char* name);

}  // namespace engine
