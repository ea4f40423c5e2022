#pragma once
// One entry of the hospital news log.

#include <cstdint>
#include <vector>

#include "engine/base/Value.h"
#include "services/LogEventType.h"

struct LogEvtData {
    // Local date and time the entry was added, in 100 ns ticks from the start of year 1.
    int64_t timestamp = 0;
    LogEventType type = LogEventType::CleanTrash;
    // The entry's values, by type: see LogEventMgr.
    std::vector<engine::Value> param;
};
