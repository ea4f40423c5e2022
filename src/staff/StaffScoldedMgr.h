#pragma once
// The dean and the one member of staff being scolded now. Only one is scolded at a time, and only
// while the dean is free to do it.

#include "core/Singleton.h"
#include "engine/base/Ref.h"

class Dean;
class Nurse;

class Dean;

class StaffScoldedMgr : public Strake::Common::Singleton<StaffScoldedMgr> {
  public:
    void Init() override {}

    void SetDean(Dean* dean);
    // A dean is free to scold and nobody is being scolded.
    bool IsStaffCanScolded() const;
    void AddScoldedStaff(Nurse& nurse);
    // Ends the scolding of this member only; a late call for anyone else is ignored.
    void StaffScoldedFinish(Nurse& nurse);
    bool IsScoldedIng() const { return staff.Get() != nullptr; }
    Nurse* Staff() const { return staff.Get(); }

  private:
    engine::Ref<Dean> m_dean;
    engine::Ref<Nurse> staff;
};
