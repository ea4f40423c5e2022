#pragma once
// The characters' navigation agents over the hospital floor.

#include "core/Singleton.h"

class NavMeshMgr : public Strake::Common::Singleton<NavMeshMgr> {
  public:
    void Init() override {}
    void Clear() {}
};
