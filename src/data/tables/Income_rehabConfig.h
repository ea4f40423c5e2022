#pragma once
// Recovery-room furniture levels: 39 types of 12 levels, keys "1" to "468" in type and level order.

#include "data/ConfigTable.h"
#include "data/FurnitureDataCell.h"

namespace Config {

class Income_rehabCell final : public ::FurnitureDataCell {
  public:
    using FurnitureDataCell::FurnitureDataCell;
};

class Income_rehabConfig : public ConfigTable<Income_rehabConfig, Income_rehabCell> {
    friend class ConfigTable<Income_rehabConfig, Income_rehabCell>;
    Income_rehabConfig() : ConfigTable(468) {}
    void InitData();
};

}  // namespace Config
