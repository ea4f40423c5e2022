#pragma once
// Whether a hospital is owned, can be unlocked or is locked.

#include <cstdint>

#include "core/Singleton.h"

class HospitalMgr : public Strake::Common::Singleton<HospitalMgr> {
  public:
    static constexpr int32_t kLocked = 0;
    static constexpr int32_t kOwned = 1;
    static constexpr int32_t kCanUnlock = 2;

    void Init() override {}

    int32_t GetHospitalState(int32_t hospitalId) const;
};
