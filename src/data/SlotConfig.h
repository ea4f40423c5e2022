#pragma once
// The twelve fields of the prize wheel: the item won, its multiple and the draw weight.
// Key 111 was added after 103, and the order is kept.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class SlotCell {
  public:
    SlotCell(std::string name, int32_t itemId, int32_t num, int32_t weight)
        : name_(std::move(name)), itemId_(itemId), num_(num), weight_(weight) {}

    const std::string& name() const { return name_; }
    int32_t itemId() const { return itemId_; }
    int32_t num() const { return num_; }
    int32_t weight() const { return weight_; }

  private:
    std::string name_;
    int32_t itemId_;
    int32_t num_;
    int32_t weight_;
};

class SlotConfig : public ConfigTable<SlotConfig, SlotCell> {
    friend class ConfigTable<SlotConfig, SlotCell>;
    SlotConfig() : ConfigTable(12) {}
    void InitData();
};

}  // namespace Config
