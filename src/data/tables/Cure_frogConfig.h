#pragma once
// Frog clinic furniture levels: types 1 to 10 and 12 to 26 of 12 levels, keys "1" to "300" in type and
// level order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Cure_frogCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Cure_frogConfig : public ConfigTable<Cure_frogConfig, Cure_frogCell> {
    friend class ConfigTable<Cure_frogConfig, Cure_frogCell>;
    Cure_frogConfig() : ConfigTable(300) {}
    void InitData();
};

}  // namespace Config
