#pragma once
// The lock marker of a hospital area in the scene: its box is the area's ground and takes taps.

#include <cstdint>

#include "hospital/LockBase.h"

class RegionLock : public LockBase {
  public:
    int32_t regionID = 0;
    bool ShowUnLock = true;
};
