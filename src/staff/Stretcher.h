#pragma once
// The stretcher an ambulance carries, with the patient on it (none when no clinic had room).

#include <cstdint>

#include "characters/RoleBase.h"
#include "engine/base/Ref.h"

class Patient;

class Stretcher : public RoleBase {
  public:
    using RoleBase::Init;
    void Init(int32_t roleID, int32_t configID, Patient* patient);
    Patient* GetPatient() const;

  private:
    engine::Ref<Patient> patient;
};
