#pragma once
// Loads the single configuration file: an int32 payload length, then the payload, which holds the
// bundle index, the nurse and the publicity tables back to back.

#include <string>

#include "data/DynamicPacket.h"

class ConfigManager {
  public:
    ConfigManager() = default;

    // False, with an error logged, when the file is missing or damaged; tables read before a
    // damaged one stay loaded.
    static bool LoadConfig(const std::string& cfgdatapath);
    // The three tables in order; throws DynamicPacketError on short or bad data.
    static void Deserialize(DynamicPacket& dynamicPacket);
};
