#pragma once
// The free and busy treatment devices of each clinic. The device queues come with the patients;
// until then a newly owned device is noted by the department record alone.

#include "hospital/DepartmentType.h"

class CureDeviceQueueCtrl {
  public:
    static void UpdateCanUseCureDevice(DepartmentType) {}
};
