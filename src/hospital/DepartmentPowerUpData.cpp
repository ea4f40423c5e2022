/*
 * Recomputes bonus totals in two steps around the caller's additions: Reset keeps a copy and
 * zeroes the totals, and SendUpdatePowerUp later sends one event for each total that differs from
 * the copy.
 */
#include "hospital/DepartmentPowerUpData.h"

#include <cmath>
#include <utility>
#include <vector>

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
    // Collected first: a listener may add totals of other keys, which moves this record.
    std::vector<std::pair<::PowerUpType, float>> changed;
    for (const auto& [kind, total] : PowerUpDataDic) {
        const float* before = cachePowerUpDataDic.Find(kind);
        // The tolerance hides float rounding: 5.0 against 5.000001 is no change.
        if (!before || std::fabs(*before - total) > 0.00001f) changed.emplace_back(kind, total);
    }
    // Copied because this record may move while listeners run.
    const DepartmentType key = departmentType;
    for (const auto& [kind, total] : changed)
        QEventSystem::SendEvent(GameEvent::UpdateDepartmentPowerUp,
                                {engine::Value(key), engine::Value(kind), engine::Value(total)});
}

void DepartmentPowerUpData::AddPowerUpType(int32_t type) {
    if (type > 0) allPowerUpType.Add(static_cast<::PowerUpType>(type));
}
