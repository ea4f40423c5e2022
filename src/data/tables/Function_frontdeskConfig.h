#pragma once
// Reception furniture levels: types 1 to 20 of 12 levels, keys "1" to "240" in type and level order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Function_frontdeskCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Function_frontdeskConfig : public ConfigTable<Function_frontdeskConfig, Function_frontdeskCell> {
    friend class ConfigTable<Function_frontdeskConfig, Function_frontdeskCell>;
    Function_frontdeskConfig() : ConfigTable(240) {}
    void InitData();
};

}  // namespace Config
