#pragma once
// Toilet furniture levels: types 1 to 26 of 5 levels and 27 to 30 of 12, keys "1" to "178" in type and
// level order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Function_toiletCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Function_toiletConfig : public ConfigTable<Function_toiletConfig, Function_toiletCell> {
    friend class ConfigTable<Function_toiletConfig, Function_toiletCell>;
    Function_toiletConfig() : ConfigTable(178) {}
    void InitData();
};

}  // namespace Config
