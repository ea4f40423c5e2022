/*
 * Decides a sweeper's next state by trying duties in a fixed order: untaken litter, an unfinished
 * sweep, rest, then a random break. The first that applies changes the state and ends the
 * decision. Breaks that are not possible now are drawn again.
 */
#include "staff/RealCleaner_ThinkState.h"

#include "characters/Role_ChatState.h"
#include "characters/Role_CokeState.h"
#include "characters/Role_DrinkingState.h"
#include "characters/Role_EatState.h"
#include "characters/Role_ToiletState.h"
#include "characters/Role_WashState.h"
#include "core/CSUtils.h"
#include "incidents/TrashMgr.h"
#include "staff/DiningMgr.h"
#include "staff/RealCleanerAI.h"
#include "staff/RealCleanerData.h"
#include "staff/RealCleaner_SweepState.h"
#include "staff/RealCleaner_WipeState.h"
#include "staff/StaffScoldedMgr.h"
#include "staff/Staff_RestState.h"
#include "staff/Staff_Scolded_State.h"

void RealCleaner_ThinkState::Enter() {
    StateBase::Enter();
    const RealCleanerData* data = realCleanerAi->GetRealCleanerData();
    if (TrashMgr::GetInstance().GetNoCleanerTrashCount() > 0) {
        ChangeState<RealCleaner_SweepState>();
        return;
    }
    // Tools still in hand or a spot still held: finish sweeping and put the tools back first.
    if (data && (data->IsHaveBesom() || data->CleanerTrashEventBehaviour())) {
        ChangeState<RealCleaner_SweepState>();
        return;
    }
    // Both must hold; a tired sweeper facing a full lounge goes on to a break instead.
    if (data && data->Physical() <= NurseAI::RestPhysicalWhenIdle && realCleanerAi->LoungeHasRoom()) {
        ChangeState<Staff_RestState>();
        return;
    }
    // A refused draw is simply repeated. The loop ends because draws up to WipeBand are never
    // refused.
    while (IsCurrentState())
        if (ChooseBreak(CSUtils::RandomInt(0, 100))) return;
}

// Bands include their upper end: 11 is still a coke, 12 a chat. A draw of 65 means eating, and
// returns false while IsCanEat says no.
bool RealCleaner_ThinkState::ChooseBreak(int32_t number) {
    if (number <= CokeBand)
        ChangeState<Role_CokeState>();
    else if (number <= ChatBand)
        ChangeState<Role_ChatState>();
    else if (number <= ToiletBand)
        ChangeState<Role_ToiletState>();
    else if (number <= WashBand)
        ChangeState<Role_WashState>();
    else if (number <= WipeBand)
        ChangeState<RealCleaner_WipeState>();
    else if (number <= EatBand) {
        if (!DiningMgr::GetInstance().IsCanEat()) return false;
        ChangeState<Role_EatState>();
    } else if (number <= ScoldedBand) {
        if (!StaffScoldedMgr::GetInstance().IsStaffCanScolded()) return false;
        ChangeState<Staff_Scolded_State>();
    } else
        ChangeState<Role_DrinkingState>();
    return true;
}
