#pragma once
// The lock marker of a hospital area in the scene.

#include <cstdint>

#include "engine/scene/Component.h"

class RegionLock : public engine::Component {
  public:
    int32_t regionID = 0;
};
