#pragma once
// The bonus totals of one department key (a department, or All for the hospital-wide ones), rebuilt
// at every start, and one bonus line for display. Maps keep the order kinds were first added.

#include "engine/base/Dictionary.h"
#include "hospital/DepartmentType.h"
#include "hospital/PowerUpType.h"

struct PowerUpData {
    ::PowerUpType PowerUpType = static_cast<::PowerUpType>(0);
    float DataNum = 0.0f;
};

class DepartmentPowerUpData {
  public:
    explicit DepartmentPowerUpData(DepartmentType type = DepartmentType::Unkown) : departmentType(type) {}

    // Keeps the totals as they were and zeroes the current ones (keys stay), before a recomputation.
    void Reset();
    // Announces every total that moved since Reset; the first computation of a key announces nothing.
    void SendUpdatePowerUp() const;
    // Kinds of 0 or less are none.
    void AddPowerUpType(int32_t type);
    void AddPowerUpType(::PowerUpType powerUpType) { allPowerUpType.Add(powerUpType); }
    bool IsHavePowerUpType(::PowerUpType powerUpType) const { return allPowerUpType.Contains(powerUpType); }

    DepartmentType departmentType;
    engine::Dictionary<::PowerUpType, float> cachePowerUpDataDic;
    engine::Dictionary<::PowerUpType, float> PowerUpDataDic;
    engine::Dictionary<::PowerUpType, int32_t> showPowerUpDataDic;  // by display code
    engine::HashSet<::PowerUpType> allPowerUpType;                  // what the furniture gives at level 1
};
