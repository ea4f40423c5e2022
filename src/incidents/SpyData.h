#pragma once
// The spy's data: its walking speed, from its patient-table row.

#include <cstdint>

#include "characters/RoleData.h"

class SpyData : public RoleData {
  public:
    static constexpr float kDefaultSpeed = 0.26f;

    // A row-less configuration keeps the speed it had.
    void Init(int32_t configID, RoleBase* role) override;
    float Speed() const { return speed; }

  private:
    float speed = kDefaultSpeed;
};
