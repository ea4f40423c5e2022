#pragma once
// CosPlay clinic furniture levels: types 1 to 30 of 12 levels, keys "1" to "360" in type and level order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Cure_2ciyuanCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Cure_2ciyuanConfig : public ConfigTable<Cure_2ciyuanConfig, Cure_2ciyuanCell> {
    friend class ConfigTable<Cure_2ciyuanConfig, Cure_2ciyuanCell>;
    Cure_2ciyuanConfig() : ConfigTable(360) {}
    void InitData();
};

}  // namespace Config
