#pragma once
// The bonus totals of furniture, staff and unlocked departments, per department and for the whole
// hospital (DepartmentType::All). Summing the bonuses comes with the hospital structure; until
// then the totals hold nothing.

#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "hospital/DepartmentType.h"
#include "hospital/PowerUpType.h"

class PowerUpMgr : public Strake::Common::Singleton<PowerUpMgr> {
  public:
    void Init() override {}

    // 0 for a kind without a total.
    float GetDepartmentPowerUp(DepartmentType department, PowerUpType type) const;
    void Clear() { departmentPowerUps.Clear(); }

    engine::Dictionary<DepartmentType, engine::Dictionary<PowerUpType, float>> departmentPowerUps;
};
