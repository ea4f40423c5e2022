/*
 * Turns taps into work seconds: the run listens for ClickRepairBtn from construction until Stop,
 * and remembers which life of the handyman it started in.
 */
#include "hospital/DepartmentFixRun.h"

#include "core/GameEvent.h"
#include "staff/Cleaner.h"

DepartmentFixRun::DepartmentFixRun(DepartmentType departmentType, int32_t cureDeviceIndex, Cleaner& cleaner)
    : departmentType(departmentType),
      cureDeviceIndex(cureDeviceIndex),
      cleaner(&cleaner),
      cleanerLife(engine::ObjectLife::Of(&cleaner)) {
    QEventSystem::RegisterEvent(GameEvent::ClickRepairBtn, this, &DepartmentFixRun::OnClickRepairBtn);
}

// The key and arguments are not looked at, so each live run gains 2 seconds per event.
void DepartmentFixRun::OnClickRepairBtn(int32_t, const QEventSystem::Args&) {
    t += kTapSeconds;
}

void DepartmentFixRun::Stop() {
    update.Dispose();
    QEventSystem::UnRegisterEvent(GameEvent::ClickRepairBtn, this, &DepartmentFixRun::OnClickRepairBtn);
}

Cleaner* DepartmentFixRun::Worker() const {
    return cleanerLife.Alive() ? cleaner.Get() : nullptr;
}
