/*
 * Picks the next activity of an idle staff member and switches to it from within Enter. A waiting
 * patient comes first, then rest, then a break chosen by the draw. The single Change methods are
 * virtual, so a derived kind can replace one outcome and keep this order.
 */
#include "staff/Nurse_ThinkState.h"

#include "characters/Role_ChatState.h"
#include "characters/Role_CokeState.h"
#include "characters/Role_DrinkingState.h"
#include "characters/Role_ToiletState.h"
#include "characters/Role_WashState.h"
#include "core/CSUtils.h"
#include "staff/NurseAI.h"
#include "staff/NurseData.h"
#include "staff/Nurse_MovingState.h"
#include "staff/StaffScoldedMgr.h"
#include "staff/Staff_RestState.h"
#include "staff/Staff_Scolded_State.h"

void Nurse_ThinkState::Enter() {
    StateBase::Enter();
    EnterThink();
}

void Nurse_ThinkState::EnterThink() {
    if (nurseAi->IsHavePatient()) {
        // The target has to be stored before ChangeMoving, because Nurse_MovingState reads it on
        // entry.
        if (NurseData* data = nurseAi->GetNurseData())
            data->MoveTargetEventBehaviour(nurseAi->GetWorkEventBehaviour());
        ChangeMoving();
        return;
    }
    // Another pass comes only after ChooseBreak returned false, and rest is tested again before
    // the new draw counts.
    while (IsCurrentState()) {
        const int32_t number = CSUtils::RandomInt(0, 100);
        if (IsCanRest()) {
            ChangeState<Staff_RestState>();
            return;
        }
        if (ChooseBreak(number)) return;
    }
}

// The bands are tested in rising order, so each needs only its upper end: 15 gives coke, 16 to 31
// chat, 32 to 47 toilet, 48 to 63 wash, 64 to 79 scolding, and 80 upward drinking.
bool Nurse_ThinkState::ChooseBreak(int32_t number) {
    if (number <= CokeBand)
        ChangeCoke();
    else if (number <= ChatBand)
        ChangeChat();
    else if (number <= ToiletBand)
        ChangeToilet();
    else if (number <= WashBand)
        ChangeWash();
    else if (number <= ScoldedBand) {
        if (!StaffScoldedMgr::GetInstance().IsStaffCanScolded()) return false;
        ChangeState<Staff_Scolded_State>();
    } else
        ChangeDrinking();
    return true;
}

bool Nurse_ThinkState::IsCanRest() const {
    const NurseData* data = nurseAi->GetNurseData();
    return data && data->Physical() <= NurseAI::RestPhysicalWhenIdle && nurseAi->LoungeHasRoom();
}

void Nurse_ThinkState::ChangeMoving() {
    ChangeState<Nurse_MovingState>();
}
void Nurse_ThinkState::ChangeCoke() {
    ChangeState<Role_CokeState>();
}
void Nurse_ThinkState::ChangeChat() {
    ChangeState<Role_ChatState>();
}
void Nurse_ThinkState::ChangeWash() {
    ChangeState<Role_WashState>();
}
void Nurse_ThinkState::ChangeToilet() {
    ChangeState<Role_ToiletState>();
}
void Nurse_ThinkState::ChangeDrinking() {
    ChangeState<Role_DrinkingState>();
}
