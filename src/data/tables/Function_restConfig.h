#pragma once
// Lounge furniture levels: types 1 to 21 of 12 levels, keys "1" to "252" in type and level order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Function_restCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Function_restConfig : public ConfigTable<Function_restConfig, Function_restCell> {
    friend class ConfigTable<Function_restConfig, Function_restCell>;
    Function_restConfig() : ConfigTable(252) {}
    void InitData();
};

}  // namespace Config
