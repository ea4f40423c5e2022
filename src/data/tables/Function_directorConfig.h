#pragma once
// Dean's office furniture levels: types 1 to 16 of 12 levels, keys "1" to "192" in type and level order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Function_directorCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Function_directorConfig : public ConfigTable<Function_directorConfig, Function_directorCell> {
    friend class ConfigTable<Function_directorConfig, Function_directorCell>;
    Function_directorConfig() : ConfigTable(192) {}
    void InitData();
};

}  // namespace Config
