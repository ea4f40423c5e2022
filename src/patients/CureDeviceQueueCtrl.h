#pragma once
// The treatment devices of each department that patients take in turn. The devices come with the
// patients; until then no department has an unlocked device.

#include "core/Singleton.h"
#include "hospital/DepartmentType.h"

class CureDeviceQueueCtrl : public Strake::Common::Singleton<CureDeviceQueueCtrl> {
  public:
    void Init() override {}

    // A free working device, or no unlocked device at all: with none unlocked, always true.
    bool IsHaveCanUseCureDevice(DepartmentType) const { return true; }
};
