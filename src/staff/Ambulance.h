#pragma once
// The ambulance that brings an emergency patient on its stretcher. Its run comes with the staff;
// until then it waits where it arrived, its run unfinished.

#include <cstdint>

#include "characters/RoleBase.h"
#include "engine/base/Ref.h"

class Stretcher;

class Ambulance : public RoleBase {
  public:
    void Init(int32_t roleID, int32_t configID) override;
    void SetStretcher(Stretcher* stretcher);
    Stretcher* GetStretcher() const;

  private:
    engine::Ref<Stretcher> stretcher;
};
