/*
 * Keeps each log entry in a cell that is fixed at construction, and gathers the cells in one table
 * keyed by string.
 */
#pragma once
// News-log entries: the text and icon of each log event type.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class TopInfoCell {
  public:
    TopInfoCell(std::string info, int32_t type, std::string title, std::string desc, std::string icon)
        : info_(std::move(info)),
          type_(type),
          title_(std::move(title)),
          desc_(std::move(desc)),
          icon_(std::move(icon)) {}

    const std::string& info() const { return info_; }
    int32_t type() const { return type_; }
    // A language key such as h_info_title01, not the text to display; desc() is the same.
    const std::string& title() const { return title_; }
    const std::string& desc() const { return desc_; }
    const std::string& icon() const { return icon_; }

  private:
    std::string info_;
    int32_t type_;
    std::string title_;
    std::string desc_;
    std::string icon_;
};

class TopInfoConfig : public ConfigTable<TopInfoConfig, TopInfoCell> {
    // The constructor and InitData are private, so the base template needs this to reach them.
    friend class ConfigTable<TopInfoConfig, TopInfoCell>;
    TopInfoConfig() : ConfigTable(10) {}
    void InitData();
};

}  // namespace Config
