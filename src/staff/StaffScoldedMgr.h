#pragma once
// The dean and the one member of staff being scolded. Scolding comes with the dean; until then
// nobody can be scolded.

#include "core/Singleton.h"

class Dean;

class StaffScoldedMgr : public Strake::Common::Singleton<StaffScoldedMgr> {
  public:
    void Init() override {}

    // neutral until built
    // A dean is free to scold and nobody is being scolded.
    bool IsStaffCanScolded() const { return false; }
    // The hospital's dean, who scolds.
    void SetDean(Dean* /*dean*/) {}
    // A member of staff is being scolded now.
    bool IsScoldedIng() const { return false; }
};
