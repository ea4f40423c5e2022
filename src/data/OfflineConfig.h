/*
 * Models a time span by its lower bound, upper bound and revenue figure, and declares the table of
 * nine such spans.
 */
#pragma once
// Offline spans and their revenue figures; nothing in the game reads them.

#include <cstdint>

#include "data/ConfigTable.h"

namespace Config {

class OfflineCell {
  public:
    OfflineCell(int32_t min_time, int32_t max_time, int32_t revenue_multiple)
        : min_time_(min_time), max_time_(max_time), revenue_multiple_(revenue_multiple) {}

    int32_t min_time() const { return min_time_; }
    int32_t max_time() const { return max_time_; }
    int32_t revenue_multiple() const { return revenue_multiple_; }

  private:
    int32_t min_time_;
    // Except in the last row, equals min_time of the next one, so a value such as 60 touches two
    // spans and a reader must count it in just one.
    int32_t max_time_;
    int32_t revenue_multiple_;
};

class OfflineConfig : public ConfigTable<OfflineConfig, OfflineCell> {
    friend class ConfigTable<OfflineConfig, OfflineCell>;
    OfflineConfig() : ConfigTable(9) {}
    void InitData();
};

}  // namespace Config
