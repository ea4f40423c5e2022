/*
 * Holds one immutable row per trophy level and the table that collects them. InitData builds each
 * cell complete from the catalogue, and readers then see it through const accessors only. Strings
 * are handed out by reference, so a reference lasts no longer than its cell.
 */
#pragma once
// Trophy levels: 27 trophies of 20 levels each, keys 100..639 in trophy order; a trophy is the run of
// rows sharing logic and type, each row the count that completes a level, its rarity and its reward.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class TrophyCell {
  public:
    // Strings come by value and are moved into place. The ten integers share one type, so swapped
    // arguments compile without a complaint; keep callers in exactly this order.
    TrophyCell(std::string name, std::string name_lan, std::string desc_lan, std::string desc02_lan,
               std::string icon, int32_t logic, int32_t type, int32_t level, int32_t rare, int32_t cond01,
               int32_t cond02, int32_t cond03, int32_t money, int32_t diamond, int32_t item)
        : name_(std::move(name)),
          name_lan_(std::move(name_lan)),
          desc_lan_(std::move(desc_lan)),
          desc02_lan_(std::move(desc02_lan)),
          icon_(std::move(icon)),
          logic_(logic),
          type_(type),
          level_(level),
          rare_(rare),
          cond01_(cond01),
          cond02_(cond02),
          cond03_(cond03),
          money_(money),
          diamond_(diamond),
          item_(item) {}

    const std::string& name() const { return name_; }
    const std::string& name_lan() const { return name_lan_; }
    const std::string& desc_lan() const { return desc_lan_; }
    const std::string& desc02_lan() const { return desc02_lan_; }
    const std::string& icon() const { return icon_; }
    int32_t logic() const { return logic_; }
    int32_t type() const { return type_; }
    int32_t level() const { return level_; }
    int32_t rare() const { return rare_; }
    // The only condition InitData fills, with the ladder entry at level - 1, so level 1 reads
    // index 0.
    int32_t cond01() const { return cond01_; }
    int32_t cond02() const { return cond02_; }
    int32_t cond03() const { return cond03_; }
    int32_t money() const { return money_; }
    // Holds -1 on every row of the trophy that pays no diamonds.
    int32_t diamond() const { return diamond_; }
    int32_t item() const { return item_; }

  private:
    std::string name_;
    std::string name_lan_;
    std::string desc_lan_;
    std::string desc02_lan_;
    std::string icon_;
    int32_t logic_;
    int32_t type_;
    int32_t level_;
    int32_t rare_;
    int32_t cond01_;
    int32_t cond02_;
    int32_t cond03_;
    int32_t money_;
    int32_t diamond_;
    int32_t item_;
};

// The base is given this class as a template argument, and friendship lets it reach the private
// constructor and InitData.
class TrophyConfig : public ConfigTable<TrophyConfig, TrophyCell> {
    friend class ConfigTable<TrophyConfig, TrophyCell>;
    // 540 is 27 trophies times 20 levels, the number of rows InitData adds; change it together
    // with the catalogue.
    TrophyConfig() : ConfigTable(540) {}
    void InitData();
};

}  // namespace Config
