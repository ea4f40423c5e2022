#pragma once
// The free and busy treatment devices of each clinic. The device queues come with the patients;
// until then a newly owned device is noted by the department record alone, and no department has
// an unlocked device unless a department is marked.

#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "hospital/DepartmentType.h"

class CureDeviceQueueCtrl : public Strake::Common::Singleton<CureDeviceQueueCtrl> {
  public:
    void Init() override {}

    static void UpdateCanUseCureDevice(DepartmentType) {}

    // A free working device, or no unlocked device at all.
    bool IsHaveCanUseCureDevice(DepartmentType type) const {
        const bool* free = canUseCureDevice.Find(type);
        return free ? *free : true;
    }

    // Per department, whether a working device is free; unmarked departments have none unlocked.
    engine::Dictionary<DepartmentType, bool> canUseCureDevice;
};
