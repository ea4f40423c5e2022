#pragma once
// The number each animation clip passes to its end-of-clip callbacks, keyed by clip name.
// Clips are numbered per character model.

#include <cstdint>

#include "data/ConfigTable.h"

namespace Config {

class AnimationEventParameterCell {
  public:
    AnimationEventParameterCell(int32_t parameter) : parameter_(parameter) {}

    int32_t parameter() const { return parameter_; }

  private:
    int32_t parameter_;
};

class AnimationEventParameterConfig
    : public ConfigTable<AnimationEventParameterConfig, AnimationEventParameterCell> {
    friend class ConfigTable<AnimationEventParameterConfig, AnimationEventParameterCell>;
    AnimationEventParameterConfig() : ConfigTable(132) {}
    void InitData();
};

}  // namespace Config
