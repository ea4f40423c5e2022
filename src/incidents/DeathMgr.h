#pragma once
// The grim reaper. Its handlers come with the incidents.

#include "core/Singleton.h"

class DeathMgr : public Strake::Common::Singleton<DeathMgr> {
  public:
    void Init() override {}

    // neutral until built
    void Clear() {}
};
