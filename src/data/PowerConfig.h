#pragma once
// Bonus kinds keyed by PowerUpType value: icon, description key and display priority.
// Row 36 describes a kind id that PowerUpType does not name.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class PowerCell {
  public:
    PowerCell(std::string name, std::string icon, std::string miniicon, std::string icondesc,
              int32_t priority)
        : name_(std::move(name)),
          icon_(std::move(icon)),
          miniicon_(std::move(miniicon)),
          icondesc_(std::move(icondesc)),
          priority_(priority) {}

    const std::string& name() const { return name_; }
    const std::string& icon() const { return icon_; }
    const std::string& miniicon() const { return miniicon_; }
    const std::string& icondesc() const { return icondesc_; }
    int32_t priority() const { return priority_; }

  private:
    std::string name_;
    std::string icon_;
    std::string miniicon_;
    std::string icondesc_;
    int32_t priority_;
};

class PowerConfig : public ConfigTable<PowerConfig, PowerCell> {
    friend class ConfigTable<PowerConfig, PowerCell>;
    PowerConfig() : ConfigTable(36) {}
    void InitData();
};

}  // namespace Config
