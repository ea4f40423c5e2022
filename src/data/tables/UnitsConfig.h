#pragma once
// Money-unit suffixes: row n ("0".."784") is the suffix for a factor of 1000^n, from none through
// K, M, B, T, "aa".."zz" to the doubled-letter block "aaa".."ddz".

#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class UnitsCell {
  public:
    explicit UnitsCell(std::string unit) : unit_(std::move(unit)) {}

    const std::string& unit() const { return unit_; }

  private:
    std::string unit_;
};

class UnitsConfig : public ConfigTable<UnitsConfig, UnitsCell> {
    friend class ConfigTable<UnitsConfig, UnitsCell>;
    UnitsConfig() : ConfigTable(785) {}
    void InitData();
};

}  // namespace Config
