#pragma once
// A row of the nurse configuration bundle.

#include <cstdint>

#include "data/DynamicPacket.h"

class NurseCfg {
  public:
    int32_t level() const { return level_; }
    void level(int32_t value) { level_ = value; }

    void Deserialize(DynamicPacket& packet) { level_ = packet.PackReadInt32(); }

  private:
    int32_t level_ = 0;
};
