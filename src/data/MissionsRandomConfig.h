/*
 * Describes one random mission kind by its subtype, target, text, icon and three bonus values, and
 * declares the table that stores the kinds under string ids.
 */
#pragma once
// The kinds of the single random mission with their targets and rewards.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class MissionsRandomCell {
  public:
    MissionsRandomCell(int32_t task_subtype, int32_t complete_condition, std::string task_desc,
                       std::string task_icon, float bonus_item01, int32_t bonus_item02, int32_t bonus_item03)
        : task_subtype_(task_subtype),
          complete_condition_(complete_condition),
          task_desc_(std::move(task_desc)),
          task_icon_(std::move(task_icon)),
          bonus_item01_(bonus_item01),
          bonus_item02_(bonus_item02),
          bonus_item03_(bonus_item03) {}

    int32_t task_subtype() const { return task_subtype_; }
    int32_t complete_condition() const { return complete_condition_; }
    const std::string& task_desc() const { return task_desc_; }
    const std::string& task_icon() const { return task_icon_; }
    float bonus_item01() const { return bonus_item01_; }
    int32_t bonus_item02() const { return bonus_item02_; }
    int32_t bonus_item03() const { return bonus_item03_; }

  private:
    // Numbered apart from MissionsCell::task_subtype: h_missionname_04 goes with 3 here and with 4
    // there, so the two values can't be compared directly.
    int32_t task_subtype_;
    int32_t complete_condition_;
    std::string task_desc_;
    std::string task_icon_;
    // A float, while the next two are int32_t; code that handles all three alike has to convert.
    float bonus_item01_;
    int32_t bonus_item02_;
    int32_t bonus_item03_;
};

class MissionsRandomConfig : public ConfigTable<MissionsRandomConfig, MissionsRandomCell> {
    friend class ConfigTable<MissionsRandomConfig, MissionsRandomCell>;
    MissionsRandomConfig() : ConfigTable(5) {}
    void InitData();
};

}  // namespace Config
