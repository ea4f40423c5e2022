#pragma once
// Poor clinic furniture levels: types 1 to 29 of 12 levels, keys "1" to "348" in type and level order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Cure_poorCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Cure_poorConfig : public ConfigTable<Cure_poorConfig, Cure_poorCell> {
    friend class ConfigTable<Cure_poorConfig, Cure_poorCell>;
    Cure_poorConfig() : ConfigTable(348) {}
    void InitData();
};

}  // namespace Config
