#pragma once
// Player levels: experience to reach each level, the level-up reward and the rank level.
// Row L is level L; the row count is the maximum player level.

#include <cstdint>

#include "data/ConfigTable.h"

namespace Config {

class LevelCell {
  public:
    LevelCell(int64_t exp, int32_t money, int32_t diamond, int32_t item, int32_t system, int32_t ranklevel)
        : exp_(exp), money_(money), diamond_(diamond), item_(item), system_(system), ranklevel_(ranklevel) {}

    int64_t exp() const { return exp_; }
    int32_t money() const { return money_; }
    int32_t diamond() const { return diamond_; }
    int32_t item() const { return item_; }
    int32_t system() const { return system_; }
    int32_t ranklevel() const { return ranklevel_; }

  private:
    int64_t exp_;
    int32_t money_;
    int32_t diamond_;
    int32_t item_;
    int32_t system_;
    int32_t ranklevel_;
};

class LevelConfig : public ConfigTable<LevelConfig, LevelCell> {
    friend class ConfigTable<LevelConfig, LevelCell>;
    LevelConfig() : ConfigTable(100) {}
    void InitData();
};

}  // namespace Config
