#pragma once
// The stretcher an ambulance carries, pushed by two bearers, with the patient on it (none when no
// clinic had room). It rolls its patient to the emergency bed claimed for it and back.

#include <cstdint>

#include "characters/RoleBase.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

class Patient;
class StretcherAI;
class StretcherAnimator;
class StretcherData;

class Stretcher : public RoleBase {
  public:
    using RoleBase::Init;
    // The patient is kept before the route is built: building it claims the patient's bed.
    void Init(int32_t roleID, int32_t configID, Patient* patient);
    void RegisterComponent() override;
    void StartAI() override;
    // A patient still on it goes too, which frees the bed claimed for it.
    void Recycle() override;
    void SetStretcherPatient(Patient* patient);
    void ClearStretcherPatient();
    Patient* GetPatient() const;
    StretcherAI* GetStretcherAI() const;
    ::StretcherData* StretcherData() const;
    StretcherAnimator* GetAnimator() const;

  private:
    engine::Ref<::StretcherData> _stretcherData;
    engine::Ref<StretcherAnimator> _stretcherAnimator;
    engine::Ref<StretcherAI> stretcherAi;
};
