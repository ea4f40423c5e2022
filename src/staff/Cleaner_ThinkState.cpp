/*
 * Chooses an idle handyman's next state by fixed priority, with a random break when no duty calls
 * and he is not due a rest. It only decides and switches; the chosen state does the work and later
 * returns control here.
 */
#include "staff/Cleaner_ThinkState.h"

#include "characters/Role_EatState.h"
#include "core/CSUtils.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "incidents/GhostMgr.h"
#include "staff/Cleaner.h"
#include "staff/CleanerAI.h"
#include "staff/CleanerData.h"
#include "staff/Cleaner_CatchGhostState.h"
#include "staff/Cleaner_FixState.h"
#include "staff/DiningMgr.h"
#include "staff/StaffScoldedMgr.h"
#include "staff/Staff_RestState.h"
#include "staff/Staff_Scolded_State.h"

Cleaner_ThinkState::Cleaner_ThinkState(CleanerAI& ai) : Nurse_ThinkState(ai), cleanerAi(&ai) {}

// Must accept the same devices as Cleaner_FixState::SelectErrorDepartment. If it said yes where
// that search finds nothing, a handyman without a wrench would bounce between the two states.
bool Cleaner_ThinkState::GoToFix() const {
    const Cleaner* self = cleanerAi->Cleaner();
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    if (!self || data.ErrorDepartmentCount() < 1) return false;
    const DepartmentMgr& departments = DepartmentMgr::GetInstance();
    for (const DepartmentType type : data.GetAllErrorDepartment()) {
        const auto* devices = data.GetErrorDepartmentCureDeviceIndexs(type);
        if (!devices) continue;
        for (const int32_t device : *devices)
            if (departments.GetDepartmentErrorCleanerCount(type, device) <
                    Cleaner_FixState::kCleanersPerDevice ||
                departments.GetDepartmentErrorCleanerIndex(type, *self, device) >= 0)
                return true;
    }
    return false;
}

void Cleaner_ThinkState::EnterThink() {
    const Cleaner* self = cleanerAi->Cleaner();
    const CleanerData* data = self ? self->CleanerData() : nullptr;
    if (GoToFix() || (data && data->IsHaveTool())) {
        ChangeState<Cleaner_FixState>();
        return;
    }
    // A vacuum in hand is reason enough to enter the hunt with no ghost free, since the hunt is
    // where it gets returned.
    if (GhostMgr::GetInstance().IsNoCleanerCaughtGhost() || (data && data->IsHaveVacuum())) {
        ChangeState<Cleaner_CatchGhostState>();
        return;
    }
    if (IsCanRest()) {
        ChangeState<Staff_RestState>();
        return;
    }
    // A refused draw is simply made again, and the loop stops once this state is no longer
    // current.
    while (IsCurrentState())
        if (ChooseCleanerBreak(CSUtils::RandomInt(0, 100))) return;
}

// The bands are tested in rising order, so each starts just above the one before. A draw of 60 is
// past 55 and within 69, so it means eating, and is refused if the dining room can't take him; 90
// is past every band and means a drink.
bool Cleaner_ThinkState::ChooseCleanerBreak(int32_t number) {
    if (number <= CleanerCokeBand)
        ChangeCoke();
    else if (number <= CleanerChatBand)
        ChangeChat();
    else if (number <= CleanerToiletBand)
        ChangeToilet();
    else if (number <= CleanerWashBand)
        ChangeWash();
    else if (number <= CleanerEatBand) {
        if (!DiningMgr::GetInstance().IsCanEat()) return false;
        ChangeState<Role_EatState>();
    } else if (number <= CleanerScoldedBand) {
        if (!StaffScoldedMgr::GetInstance().IsStaffCanScolded()) return false;
        ChangeState<Staff_Scolded_State>();
    } else
        ChangeDrinking();
    return true;
}
