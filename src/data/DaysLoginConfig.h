#pragma once
// The seven-day sign-in: the item granted on each day.

#include <cstdint>

#include "data/ConfigTable.h"

namespace Config {

class DaysLoginCell {
  public:
    DaysLoginCell(int32_t day, int32_t itemId) : day_(day), itemId_(itemId) {}

    int32_t day() const { return day_; }
    int32_t itemId() const { return itemId_; }

  private:
    int32_t day_;
    int32_t itemId_;
};

class DaysLoginConfig : public ConfigTable<DaysLoginConfig, DaysLoginCell> {
    friend class ConfigTable<DaysLoginConfig, DaysLoginCell>;
    DaysLoginConfig() : ConfigTable(7) {}
    void InitData();
};

}  // namespace Config
