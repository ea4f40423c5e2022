/*
 * Reads a level and a role number from a packet and keeps them as one record.
 */
#pragma once
// A row of the publicity configuration bundle.

#include <cstdint>

#include "data/DynamicPacket.h"

class PublicityCfg {
  public:
    int32_t level() const { return level_; }
    void level(int32_t value) { level_ = value; }
    float roleNum() const { return roleNum_; }
    void roleNum(float value) { roleNum_ = value; }

    // The reads must follow the packet's order, level before roleNum, or the fields get the wrong
    // bytes.
    void Deserialize(DynamicPacket& packet) {
        level_ = packet.PackReadInt32();
        roleNum_ = packet.PackReadFloat();
    }

  private:
    int32_t level_ = 0;
    float roleNum_ = 0.0f;
};
