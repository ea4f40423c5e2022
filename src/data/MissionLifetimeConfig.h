/*
 * Pairs a row type that has getters but no setters with the table class that stores its rows under
 * string ids.
 */
#pragma once
// Lifetime missions; nothing in the game reads them yet.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class MissionLifetimeCell {
  public:
    MissionLifetimeCell(int32_t task_type, int32_t complete_condition, std::string task_desc)
        : task_type_(task_type), complete_condition_(complete_condition), task_desc_(std::move(task_desc)) {}

    int32_t task_type() const { return task_type_; }
    int32_t complete_condition() const { return complete_condition_; }
    const std::string& task_desc() const { return task_desc_; }

  private:
    // Goes with the text key, 1 with h_missionname_04; in MissionsCell that text belongs to
    // task_subtype 4, and task_type separates the two mission sets.
    int32_t task_type_;
    int32_t complete_condition_;
    std::string task_desc_;
};

class MissionLifetimeConfig : public ConfigTable<MissionLifetimeConfig, MissionLifetimeCell> {
    // The constructor and InitData are private, so the base template can reach them only through
    // this friendship.
    friend class ConfigTable<MissionLifetimeConfig, MissionLifetimeCell>;
    MissionLifetimeConfig() : ConfigTable(6) {}
    void InitData();
};

}  // namespace Config
