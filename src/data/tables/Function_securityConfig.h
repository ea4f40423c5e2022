#pragma once
// Security room furniture levels: types 1 to 20 of 12 levels, keys "1" to "240" in type and level order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Function_securityCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Function_securityConfig : public ConfigTable<Function_securityConfig, Function_securityCell> {
    friend class ConfigTable<Function_securityConfig, Function_securityCell>;
    Function_securityConfig() : ConfigTable(240) {}
    void InitData();
};

}  // namespace Config
