#pragma once
// The single random mission.

#include "core/Singleton.h"

class RandMissionMgr : public Strake::Common::Singleton<RandMissionMgr> {
  public:
    void Init() override {}
    void Clear() {}
};
