#include "hospital/DepartmentPowerUpData.h"

#include <cmath>

#include "core/GameEvent.h"
#include "core/QEventSystem.h"

void DepartmentPowerUpData::Reset() {
    cachePowerUpDataDic = PowerUpDataDic;
    for (auto& [kind, total] : PowerUpDataDic)
        total = 0.0f;
    for (auto& [code, counter] : showPowerUpDataDic)
        counter = 0;
}

void DepartmentPowerUpData::SendUpdatePowerUp() const {
    if (cachePowerUpDataDic.Empty()) return;
    for (const auto& [kind, total] : PowerUpDataDic) {
        const float* before = cachePowerUpDataDic.Find(kind);
        if (before && std::fabs(*before - total) <= 0.00001f) continue;
        QEventSystem::SendEvent(GameEvent::UpdateDepartmentPowerUp,
                                {engine::Value(departmentType), engine::Value(kind), engine::Value(total)});
    }
}

void DepartmentPowerUpData::AddPowerUpType(int32_t type) {
    if (type > 0) allPowerUpType.Add(static_cast<::PowerUpType>(type));
}
