#pragma once
// Big-head clinic furniture levels: types 1 to 28 of 12 levels, keys "1" to "336" in type and level order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Cure_bigheadCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Cure_bigheadConfig : public ConfigTable<Cure_bigheadConfig, Cure_bigheadCell> {
    friend class ConfigTable<Cure_bigheadConfig, Cure_bigheadCell>;
    Cure_bigheadConfig() : ConfigTable(336) {}
    void InitData();
};

}  // namespace Config
