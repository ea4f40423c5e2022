#pragma once
// Pharmacy furniture levels: 21 types of 12 levels, keys "1" to "252" in type and level order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Income_pharmacyCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Income_pharmacyConfig : public ConfigTable<Income_pharmacyConfig, Income_pharmacyCell> {
    friend class ConfigTable<Income_pharmacyConfig, Income_pharmacyCell>;
    Income_pharmacyConfig() : ConfigTable(252) {}
    void InitData();
};

}  // namespace Config
