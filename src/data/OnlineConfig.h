/*
 * Represents an online-time chest as a row of time, icon and three item slots, and declares the
 * table that stores nine of them.
 */
#pragma once
// Online-time chests: minutes of play until each chest opens and its items.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class OnlineCell {
  public:
    OnlineCell(int32_t time, std::string icon, int32_t item_id01, int32_t item_id02, int32_t item_id03)
        : time_(time),
          icon_(std::move(icon)),
          item_id01_(item_id01),
          item_id02_(item_id02),
          item_id03_(item_id03) {}

    int32_t time() const { return time_; }
    const std::string& icon() const { return icon_; }
    int32_t item_id01() const { return item_id01_; }
    int32_t item_id02() const { return item_id02_; }
    int32_t item_id03() const { return item_id03_; }

  private:
    int32_t time_;
    std::string icon_;
    // Slots fill from this one on: a chest with one item has its id here and -1 in the other two.
    // A repeated id, as in 100, 100, 100, takes one slot per copy.
    int32_t item_id01_;
    int32_t item_id02_;
    int32_t item_id03_;
};

class OnlineConfig : public ConfigTable<OnlineConfig, OnlineCell> {
    friend class ConfigTable<OnlineConfig, OnlineCell>;
    OnlineConfig() : ConfigTable(9) {}
    void InitData();
};

}  // namespace Config
