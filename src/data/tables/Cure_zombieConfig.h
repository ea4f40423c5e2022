#pragma once
// Zombie clinic furniture levels: types 1 to 13 and 15 to 19 of 12 levels, keys "1" to "216" in type and
// level order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Cure_zombieCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Cure_zombieConfig : public ConfigTable<Cure_zombieConfig, Cure_zombieCell> {
    friend class ConfigTable<Cure_zombieConfig, Cure_zombieCell>;
    Cure_zombieConfig() : ConfigTable(216) {}
    void InitData();
};

}  // namespace Config
