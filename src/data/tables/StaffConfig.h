/*
 * Declares the row type for a staff card and the table that fills itself with such rows. A
 * StaffCell is set once by its constructor and then only read, and StaffConfig::InitData builds
 * the cells from the staff catalogue.
 */
#pragma once
// Staff cards: every hireable staff member at each level of its chain (ids 100..649, ten to a chain,
// last digit + 1 = level), plus the single ambulance, stretcher and security-room cards 10001..10003.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

// Departments, roles and bonus kinds are kept as plain numbers, cast from their enums by InitData.
class StaffCell {
  public:
    // Many neighbouring parameters share a type, so two swapped arguments would still compile;
    // keep calls in exactly this order. The texts are taken by value and moved into the members.
    StaffCell(int32_t hospital, int32_t department, int32_t roletype, int32_t type, int32_t level,
              std::string img, std::string model, std::string name, std::string desc01, std::string desc02,
              int32_t sexType, int32_t type01, float mount01, int32_t type02, float mount02, int32_t type03,
              float mount03, float money, int32_t diamond, int32_t item)
        : hospital_(hospital),
          department_(department),
          roletype_(roletype),
          type_(type),
          level_(level),
          img_(std::move(img)),
          model_(std::move(model)),
          name_(std::move(name)),
          desc01_(std::move(desc01)),
          desc02_(std::move(desc02)),
          sexType_(sexType),
          type01_(type01),
          mount01_(mount01),
          type02_(type02),
          mount02_(mount02),
          type03_(type03),
          mount03_(mount03),
          money_(money),
          diamond_(diamond),
          item_(item) {}

    int32_t hospital() const { return hospital_; }
    int32_t department() const { return department_; }
    int32_t roletype() const { return roletype_; }
    int32_t type() const { return type_; }
    int32_t level() const { return level_; }
    // The text getters return references into the cell, which are valid only as long as the cell
    // is.
    const std::string& img() const { return img_; }
    const std::string& model() const { return model_; }
    const std::string& name() const { return name_; }
    const std::string& desc01() const { return desc01_; }
    const std::string& desc02() const { return desc02_; }
    int32_t sexType() const { return sexType_; }
    // Each type goes with the mount of the same number. Test the type for -1 to find an unused
    // bonus, because real amounts can be negative too, such as -0.3.
    int32_t type01() const { return type01_; }
    float mount01() const { return mount01_; }
    int32_t type02() const { return type02_; }
    float mount02() const { return mount02_; }
    int32_t type03() const { return type03_; }
    float mount03() const { return mount03_; }
    // Level 1 carries the chain's own price, which may be 0; -1 means the level has no money
    // price, as for the dean from level 2.
    float money() const { return money_; }
    int32_t diamond() const { return diamond_; }
    int32_t item() const { return item_; }

  private:
    int32_t hospital_;
    int32_t department_;
    int32_t roletype_;
    int32_t type_;
    int32_t level_;
    std::string img_;
    std::string model_;
    std::string name_;
    std::string desc01_;
    std::string desc02_;
    int32_t sexType_;
    int32_t type01_;
    float mount01_;
    int32_t type02_;
    float mount02_;
    int32_t type03_;
    float mount03_;
    float money_;
    int32_t diamond_;
    int32_t item_;
};

class StaffConfig : public ConfigTable<StaffConfig, StaffCell> {
    // The constructor and InitData are private, and this lets the base class reach them.
    friend class ConfigTable<StaffConfig, StaffCell>;
    // 553 matches the rows InitData adds: 55 chains x 10 levels + 3 single cards. Adding a chain
    // or a card changes that sum.
    StaffConfig() : ConfigTable(553) {}
    void InitData();
};

}  // namespace Config
