#pragma once
// The overhead titles, talk bubbles and progress bars of characters. The titles page comes with
// the characters; until then no title is shown.

#include "core/Singleton.h"

class RoleBase;

class RoleTitleMgr : public Strake::Common::Singleton<RoleTitleMgr> {
  public:
    void Init() override {}
    void Clear() {}

    // neutral until built
    void RemoveTalkEvent(RoleBase*) {}
    void RemoveMoodEvent(RoleBase*) {}
    void AddSpyHpBar(RoleBase*) {}
};
