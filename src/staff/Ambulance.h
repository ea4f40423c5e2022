#pragma once
// The ambulance that brings an emergency patient on its stretcher: it drives to the emergency
// parking, opens its rear doors and lets the stretcher out, and once the stretcher is back it
// closes them and drives away.

#include <cstdint>

#include "characters/RoleBase.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

class AmbulanceAI;
class AmbulanceAnimator;
class AmbulanceData;
class Stretcher;

class Ambulance : public RoleBase {
  public:
    void Init(int32_t roleID, int32_t configID) override;
    void RegisterComponent() override;
    void StartAI() override;
    // Taken off before its stretcher came back (a scene reset): the stretcher goes with it.
    void Recycle() override;
    void SetStretcher(Stretcher* stretcher);
    void ClearStretcher();
    Stretcher* GetStretcher() const;
    // Its stretcher is still out, in the life it was handed over in; a recycled one back in its
    // pool is not (a pooled object still resolves).
    bool IsStretcherOut() const;
    AmbulanceAI* GetAmbulanceAI() const;
    ::AmbulanceData* AmbulanceData() const;
    AmbulanceAnimator* GetAnimator() const;

  private:
    engine::Ref<::AmbulanceData> _ambulanceData;
    engine::Ref<AmbulanceAnimator> _ambulanceAnimator;
    engine::Ref<AmbulanceAI> ambulanceAi;
};
