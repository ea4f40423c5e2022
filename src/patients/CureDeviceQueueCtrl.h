#pragma once
// The treatment devices of each department that patients take in turn. The devices come with the
// patients; until then no department has an unlocked device, unless a department is marked busy.

#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "hospital/DepartmentType.h"

class CureDeviceQueueCtrl : public Strake::Common::Singleton<CureDeviceQueueCtrl> {
  public:
    void Init() override {}

    // A free working device, or no unlocked device at all.
    bool IsHaveCanUseCureDevice(DepartmentType type) const {
        const bool* free = canUseCureDevice.Find(type);
        return free ? *free : true;
    }

    // Per department, whether a working device is free; unmarked departments have none unlocked.
    engine::Dictionary<DepartmentType, bool> canUseCureDevice;
};
