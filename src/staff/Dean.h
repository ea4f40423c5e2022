#pragma once
// The dean of the dean's office: sits at his desk, rests on his sofa, drinks, looks for things,
// quarrels with staff idling for a chat and scolds the member of staff who comes to be scolded.

#include <cstdint>

#include "engine/base/Ref.h"
#include "staff/Nurse.h"

class DeanAI;
class DeanData;

class Dean : public Nurse {
  public:
    using Nurse::Init;
    void RegisterComponent() override;
    // Also makes him the hospital's dean for scolding.
    void Init(int32_t roleID, int32_t configID, DepartmentType departmentType) override;
    // Free to take a member of staff to be scolded: busy with nothing that cannot be left.
    bool IsCanStaffScolded() const;

    ::DeanData* DeanData() const;
    DeanAI* DeanAi() const;

  protected:
    engine::Ref<::DeanData> deanData;
    engine::Ref<DeanAI> deanai;
};
