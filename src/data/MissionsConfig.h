/*
 * Models one mission as a row without setters and declares the table that InitData fills. A
 * subtype occurs once per type, so it takes both to tell missions apart: subtype 4 has the target
 * 30 under type 1 and 180 under type 2.
 */
#pragma once
// Daily and weekly missions: what each counts, its target, texts and the mission points it earns.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class MissionsCell {
  public:
    MissionsCell(int32_t task_type, int32_t task_subtype, int32_t complete_condition, std::string task_desc,
                 std::string task_icon, int32_t task_exp)
        : task_type_(task_type),
          task_subtype_(task_subtype),
          complete_condition_(complete_condition),
          task_desc_(std::move(task_desc)),
          task_icon_(std::move(task_icon)),
          task_exp_(task_exp) {}

    int32_t task_type() const { return task_type_; }
    int32_t task_subtype() const { return task_subtype_; }
    int32_t complete_condition() const { return complete_condition_; }
    const std::string& task_desc() const { return task_desc_; }
    const std::string& task_icon() const { return task_icon_; }
    int32_t task_exp() const { return task_exp_; }

  private:
    int32_t task_type_;
    int32_t task_subtype_;
    int32_t complete_condition_;
    std::string task_desc_;
    std::string task_icon_;
    int32_t task_exp_;
};

class MissionsConfig : public ConfigTable<MissionsConfig, MissionsCell> {
    friend class ConfigTable<MissionsConfig, MissionsCell>;
    // 26 is the thirteen rows of type 1 plus the thirteen of type 2.
    MissionsConfig() : ConfigTable(26) {}
    void InitData();
};

}  // namespace Config
