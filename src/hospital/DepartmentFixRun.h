#pragma once
// The work of one handyman on one broken device: work seconds done, the device's repair ring it
// fills, its per-frame update and its tap handler (each tap on a repair button adds 2 work
// seconds). Ending the run, or dropping it, stops both.

#include <cstdint>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Subscription.h"
#include "engine/ui/Image.h"
#include "hospital/DepartmentType.h"

class Cleaner;

class DepartmentFixRun {
  public:
    static constexpr float kTapSeconds = 2.0f;

    DepartmentFixRun(DepartmentType departmentType, int32_t cureDeviceIndex, Cleaner& cleaner);
    ~DepartmentFixRun() { Stop(); }
    DepartmentFixRun(const DepartmentFixRun&) = delete;
    DepartmentFixRun& operator=(const DepartmentFixRun&) = delete;

    void OnClickRepairBtn(int32_t key, const QEventSystem::Args& param);
    void Stop();
    // The handyman, while still in the life the run began in: a pooled handyman's next life did
    // none of this work.
    Cleaner* Worker() const;

    float t = 0;  // work seconds done
    DepartmentType departmentType;
    int32_t cureDeviceIndex;
    engine::Ref<Cleaner> cleaner;
    engine::ObjectLife cleanerLife;  // the handyman's life the run began in
    engine::Ref<engine::GameObject> device;
    engine::Ref<engine::Image> fillImage;
    bool hasRing = false;  // a ring was handed out; once it is gone or hidden the run is over
    engine::Subscription update;
};
