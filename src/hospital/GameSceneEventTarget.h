#pragma once
// The registry of the scene's interaction points (queues, seats, beds, devices ...), through which
// characters reserve and free points. The points come with the hospital structure.

#include <cstdint>

#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "hospital/DepartmentType.h"

class GameSceneEventTarget : public Strake::Common::Singleton<GameSceneEventTarget> {
  public:
    void Init() override {}

    // The patients in the department's first waiting queue; 0 without one.
    int32_t WaitQueueLength(DepartmentType type) const {
        const int32_t* length = waitQueueLengths.Find(type);
        return length ? *length : 0;
    }

    // The length of each department's first waiting queue.
    engine::Dictionary<DepartmentType, int32_t> waitQueueLengths;
};
