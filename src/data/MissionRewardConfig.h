/*
 * Describes a reward chest as a row with its type, order, active_exp figure, icon and five item
 * slots, and declares the table that holds the ten rows. A row gets its values from the
 * constructor and is read through getters; it has no setters.
 */
#pragma once
// The five reward chests of the daily and of the weekly missions.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class MissionRewardCell {
  public:
    // The five item arguments sit side by side with the same type, so a swap compiles silently.
    // The first chest of type 1 passes 100, -1, -1, -1, -1: one item, then filler.
    MissionRewardCell(int32_t reward_type, int32_t reward_order, int32_t active_exp, std::string itemicon,
                      int32_t reward_items01, int32_t reward_items02, int32_t reward_items03,
                      int32_t reward_items04, int32_t reward_items05)
        : reward_type_(reward_type),
          reward_order_(reward_order),
          active_exp_(active_exp),
          itemicon_(std::move(itemicon)),
          reward_items01_(reward_items01),
          reward_items02_(reward_items02),
          reward_items03_(reward_items03),
          reward_items04_(reward_items04),
          reward_items05_(reward_items05) {}

    int32_t reward_type() const { return reward_type_; }
    int32_t reward_order() const { return reward_order_; }
    int32_t active_exp() const { return active_exp_; }
    const std::string& itemicon() const { return itemicon_; }
    int32_t reward_items01() const { return reward_items01_; }
    int32_t reward_items02() const { return reward_items02_; }
    int32_t reward_items03() const { return reward_items03_; }
    int32_t reward_items04() const { return reward_items04_; }
    int32_t reward_items05() const { return reward_items05_; }

  private:
    int32_t reward_type_;
    int32_t reward_order_;
    int32_t active_exp_;
    std::string itemicon_;
    int32_t reward_items01_;
    int32_t reward_items02_;
    int32_t reward_items03_;
    int32_t reward_items04_;
    int32_t reward_items05_;
};

class MissionRewardConfig : public ConfigTable<MissionRewardConfig, MissionRewardCell> {
    friend class ConfigTable<MissionRewardConfig, MissionRewardCell>;
    // Ten is two reward types times five chests; a row added in InitData changes this count too.
    MissionRewardConfig() : ConfigTable(10) {}
    void InitData();
};

}  // namespace Config
