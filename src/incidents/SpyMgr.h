#pragma once
// The rival hospital's spy. Its handlers come with the incidents.

#include "core/Singleton.h"

class RoleBase;

class SpyMgr : public Strake::Common::Singleton<SpyMgr> {
  public:
    void Init() override {}

    // neutral until built
    void RemoveSpy(RoleBase*) {}
};
