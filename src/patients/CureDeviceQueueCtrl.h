#pragma once
// The treatment devices of each clinic: which owned devices are free, which a patient is using,
// and which device workbench a nurse is working at. Built from the saved owned devices; nothing
// of it is saved, so after a restart every owned device starts free. A broken device stays on the
// free list and is skipped when one is chosen.

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "hospital/DepartmentType.h"

class Nurse;
class RoleBase;

class CureDeviceQueueCtrl : public Strake::Common::Singleton<CureDeviceQueueCtrl> {
  public:
    void Init() override;

    // After a purchase: every owned device neither in use nor free becomes free.
    void UpdateCanUseCureDevice(DepartmentType type);

    // A free working device; also true for a department that owns no device at all, whose desk
    // is never held up by devices.
    bool IsHaveCanUseCureDevice(DepartmentType type) const;
    // The first free device that is not broken; -1 when there is none.
    int32_t GetCanUseCureDeviceIndex(DepartmentType type) const;
    bool IsCanUseCureDevice(DepartmentType type, int32_t index) const;
    // Takes a free device for the patient; false (and nothing changes) when it is not free.
    bool UseCureDevice(DepartmentType type, int32_t index, RoleBase& role);
    // The patient gives its device back; the clinic's desk is told again, so that the first
    // waiting patient finds the device free.
    void RecycleCureDevice(DepartmentType type, int32_t index, RoleBase& role);
    // A patient that is gone gives back the device it still holds, so that its clinic is not
    // held up for good.
    void RecycleRoleCureDevice(RoleBase& role);

    bool IsUseingWorkbench(DepartmentType type, int32_t index) const;
    void NurseUseWorkbench(DepartmentType type, int32_t index, Nurse& nurse);
    void NurseWorkbenchFinish(DepartmentType type, int32_t index, Nurse& nurse);

    engine::Dictionary<DepartmentType, std::vector<int32_t>> UseingCureDevice;
    std::vector<engine::Ref<RoleBase>> UseingCurerole;
    // Free devices, in the order they became free.
    engine::Dictionary<DepartmentType, std::vector<int32_t>> CanUseCureDevice;
    engine::Dictionary<DepartmentType, engine::Dictionary<int32_t, engine::Ref<Nurse>>> CureDeviceNurses;

  private:
    struct Held {
        engine::Ref<RoleBase> role;
        DepartmentType type;
        int32_t index;
    };
    std::vector<Held> heldBy;

    static bool IsBroken(DepartmentType type, int32_t index);
    static bool OwnsAnyDevice(DepartmentType type);
};
