#pragma once
// The free and busy treatment devices of each clinic. The device queues come with the patients;
// until then a newly owned device is noted by the department record alone, and no department has
// an unlocked device unless a department is marked.

#include <cstdint>

#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "hospital/DepartmentType.h"

class Nurse;
class RoleBase;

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

    // neutral until built
    // The first free device that is not broken; -1 when there is none.
    int32_t GetCanUseCureDeviceIndex(DepartmentType /*type*/) const { return -1; }
    bool IsCanUseCureDevice(DepartmentType /*type*/, int32_t /*index*/) const { return false; }
    bool UseCureDevice(DepartmentType /*type*/, int32_t /*index*/, RoleBase& /*role*/) { return false; }
    void RecycleCureDevice(DepartmentType /*type*/, int32_t /*index*/, RoleBase& /*role*/) {}
    bool IsUseingWorkbench(DepartmentType /*type*/, int32_t /*index*/) const { return false; }
    void NurseUseWorkbench(DepartmentType /*type*/, int32_t /*index*/, Nurse& /*nurse*/) {}
    void NurseWorkbenchFinish(DepartmentType /*type*/, int32_t /*index*/, Nurse& /*nurse*/) {}
};
