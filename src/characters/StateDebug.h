#pragma once
// A character's diagnostic list of state texts; the game writes nothing to it.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class StateDebug final : public engine::Component {
  public:
    void SetDebugInfo(const std::string&, const std::string&) {}
    void Clear() { stateInfo.clear(); }

    std::vector<std::string> stateInfo;
};
