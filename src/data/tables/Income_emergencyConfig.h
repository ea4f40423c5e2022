#pragma once
// Emergency-room furniture levels: 29 types of 12 levels, keys "1" to "348" in type and level order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Income_emergencyCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Income_emergencyConfig : public ConfigTable<Income_emergencyConfig, Income_emergencyCell> {
    friend class ConfigTable<Income_emergencyConfig, Income_emergencyCell>;
    Income_emergencyConfig() : ConfigTable(348) {}
    void InitData();
};

}  // namespace Config
