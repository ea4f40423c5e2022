/*
 * Pairs a draw weight with three bonus fields in an immutable cell, and holds the cells in a
 * table.
 */
#pragma once
// Rewards for picking up litter, drawn by weight.

#include <cstdint>

#include "data/ConfigTable.h"

namespace Config {

class TrashbonusCell {
  public:
    TrashbonusCell(int32_t rate, float bonus_item01, int32_t bonus_item02, int32_t bonus_item03)
        : rate_(rate),
          bonus_item01_(bonus_item01),
          bonus_item02_(bonus_item02),
          bonus_item03_(bonus_item03) {}

    int32_t rate() const { return rate_; }
    float bonus_item01() const { return bonus_item01_; }
    int32_t bonus_item02() const { return bonus_item02_; }
    int32_t bonus_item03() const { return bonus_item03_; }

  private:
    // A relative weight: the rows hold 960, 30 and 10, which add up to 1000, so their shares are
    // 96, 3 and 1 percent.
    int32_t rate_;
    // A row sets one bonus field and leaves -1 in the others.
    float bonus_item01_;
    int32_t bonus_item02_;
    int32_t bonus_item03_;
};

class TrashbonusConfig : public ConfigTable<TrashbonusConfig, TrashbonusCell> {
    friend class ConfigTable<TrashbonusConfig, TrashbonusCell>;
    TrashbonusConfig() : ConfigTable(3) {}
    void InitData();
};

}  // namespace Config
