/*
 * Tracks the dean and the one staff member being scolded, sending an event when a scolding starts
 * and when it ends.
 */
#include "staff/StaffScoldedMgr.h"

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "staff/Dean.h"

void StaffScoldedMgr::SetDean(Dean* dean) {
    m_dean = engine::Ref<Dean>(dean);
}

bool StaffScoldedMgr::IsStaffCanScolded() const {
    const Dean* dean = m_dean.Get();
    return dean && !IsScoldedIng() && dean->IsCanStaffScolded();
}

void StaffScoldedMgr::AddScoldedStaff(Nurse& nurse) {
    staff = engine::Ref<Nurse>(&nurse);
    QEventSystem::SendEvent(GameEvent::StartStaffScolded, {});
}

void StaffScoldedMgr::StaffScoldedFinish(Nurse& nurse) {
    if (staff.Get() != &nurse) return;
    // Cleared before the event, so listeners already find nobody being scolded.
    staff = {};
    QEventSystem::SendEvent(GameEvent::StaffScoldedFinish, {});
}
