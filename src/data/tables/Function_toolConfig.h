#pragma once
// Tool room furniture levels: types 1 to 14 of 12 levels, keys "1" to "168" in type and level order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Function_toolCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Function_toolConfig : public ConfigTable<Function_toolConfig, Function_toolCell> {
    friend class ConfigTable<Function_toolConfig, Function_toolCell>;
    Function_toolConfig() : ConfigTable(168) {}
    void InitData();
};

}  // namespace Config
