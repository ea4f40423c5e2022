#pragma once
// Ward furniture levels: types 1 to 27 of 12 levels and 28 to 31 of 5, keys "1" to "344" in type and level
// order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Income_wardCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Income_wardConfig : public ConfigTable<Income_wardConfig, Income_wardCell> {
    friend class ConfigTable<Income_wardConfig, Income_wardCell>;
    Income_wardConfig() : ConfigTable(344) {}
    void InitData();
};

}  // namespace Config
