#pragma once
// Restaurant furniture levels: types 1 to 13 and 15 to 22 of 12 levels, keys "1" to "252" in type and level
// order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Income_restaurantCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Income_restaurantConfig : public ConfigTable<Income_restaurantConfig, Income_restaurantCell> {
    friend class ConfigTable<Income_restaurantConfig, Income_restaurantCell>;
    Income_restaurantConfig() : ConfigTable(252) {}
    void InitData();
};

}  // namespace Config
