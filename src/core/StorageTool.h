#pragma once
// The device's country code and the player's area.

#include <string>

#include "core/CountryCodes.h"
#include "core/Singleton.h"

namespace Tools {

class StorageTool {
  public:
    // What may be set by hand, held by one manager so that a reset empties it again.
    struct Settings : Strake::Common::Singleton<Settings> {
        void Init() override {}
        // A country text; empty from the start and set by nothing in the game.
        std::string g_Country;
    };
    static Settings& Current() { return Settings::GetInstance(); }

    static std::string AndroidGetCountry();
    // The device's country code, as the language choice reads it.
    static std::string CountryCode() { return AndroidGetCountry(); }
    static LocalAreaType GetLocalAreaType();
};

}  // namespace Tools
