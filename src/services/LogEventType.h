#pragma once
// The kinds of hospital news-log entry; one log-event information row per kind.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class LogEventType : int32_t {
    CleanTrash = 1,
    FixEquipment = 2,
    CatchGhost = 3,
    UnlockDepart = 4,
    UpgradeDepart = 5,
    HidePatient = 6,
    MedicalIncident = 7,
    CureFailed = 8,
    DropTrash = 9,
    IllegalParking = 10,
};

const engine::EnumTable<LogEventType>& EnumNames(LogEventType);
