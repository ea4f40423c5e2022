#pragma once
// The rival hospital's spy. Its handlers come with the incidents.

#include "core/Singleton.h"

class SpyMgr : public Strake::Common::Singleton<SpyMgr> {
  public:
    void Init() override {}
};
