/*
 * Declares an immutable seven-column row and its table, which ConfigTable builds on the first
 * getInstace call and serves by key.
 */
#pragma once
// Battle-pass steps: points needed and up to three rewards; nothing in the game reads them.

#include <cstdint>

#include "data/ConfigTable.h"

namespace Config {

class BpMainCell {
  public:
    // Arguments are positional and all of type int32_t, so two swapped columns would still
    // compile; keep the order of the rows in InitData.
    BpMainCell(int32_t need_exp, int32_t bpreward_items01, int32_t itemmount01, int32_t bpreward_items02,
               int32_t itemmount02, int32_t bpreward_items03, int32_t itemmount03)
        : need_exp_(need_exp),
          bpreward_items01_(bpreward_items01),
          itemmount01_(itemmount01),
          bpreward_items02_(bpreward_items02),
          itemmount02_(itemmount02),
          bpreward_items03_(bpreward_items03),
          itemmount03_(itemmount03) {}

    int32_t need_exp() const { return need_exp_; }
    int32_t bpreward_items01() const { return bpreward_items01_; }
    int32_t itemmount01() const { return itemmount01_; }
    int32_t bpreward_items02() const { return bpreward_items02_; }
    int32_t itemmount02() const { return itemmount02_; }
    int32_t bpreward_items03() const { return bpreward_items03_; }
    int32_t itemmount03() const { return itemmount03_; }

  private:
    int32_t need_exp_;
    int32_t bpreward_items01_;
    int32_t itemmount01_;
    int32_t bpreward_items02_;
    int32_t itemmount02_;
    int32_t bpreward_items03_;
    int32_t itemmount03_;
};

class BpMainConfig : public ConfigTable<BpMainConfig, BpMainCell> {
    // Lets the base template reach the private constructor and InitData.
    friend class ConfigTable<BpMainConfig, BpMainCell>;
    // GetRowNum reports this 31 without counting rows, so it has to change together with the rows
    // added.
    BpMainConfig() : ConfigTable(31) {}
    void InitData();
};

}  // namespace Config
