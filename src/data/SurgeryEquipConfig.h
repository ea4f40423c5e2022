/*
 * Defines an immutable cell for one tool and the table of such cells, which derives from
 * ConfigTable with itself as template argument.
 */
#pragma once
// Surgical tools; nothing in the game reads them.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class SurgeryEquipCell {
  public:
    SurgeryEquipCell(std::string img, std::string name, int32_t type)
        : img_(std::move(img)), name_(std::move(name)), type_(type) {}

    const std::string& img() const { return img_; }
    const std::string& name() const { return name_; }
    int32_t type() const { return type_; }

  private:
    // Zero-padded text such as "01", while type_ holds the plain number.
    std::string img_;
    std::string name_;
    int32_t type_;
};

class SurgeryEquipConfig : public ConfigTable<SurgeryEquipConfig, SurgeryEquipCell> {
    friend class ConfigTable<SurgeryEquipConfig, SurgeryEquipCell>;
    // Seven equals the number of rows InitData adds.
    SurgeryEquipConfig() : ConfigTable(7) {}
    void InitData();
};

}  // namespace Config
