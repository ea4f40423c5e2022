#pragma once
// The device's country code and the player's area.

#include <string>

#include "core/CountryCodes.h"

namespace Tools {

class StorageTool {
  public:
    // A country text set by hand; empty from the start and set by nothing in the game.
    static inline std::string g_Country;

    static std::string AndroidGetCountry();
    // The device's country code, as the language choice reads it.
    static std::string CountryCode() { return AndroidGetCountry(); }
    static LocalAreaType GetLocalAreaType();
};

}  // namespace Tools
