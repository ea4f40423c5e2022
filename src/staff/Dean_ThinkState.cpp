/*
 * Picks the dean's next activity and leaves for it within Enter, so thinking takes no time of its
 * own. Enter draws rolls and ChooseNext turns each into a state change or refuses it.
 */
#include "staff/Dean_ThinkState.h"

#include "core/CSUtils.h"
#include "incidents/ChatMgr.h"
#include "staff/DeanAI.h"
#include "staff/Dean_Drinking_State.h"
#include "staff/Dean_FindStaffScolded_State.h"
#include "staff/Dean_Find_State.h"
#include "staff/Dean_Sofa_State.h"
#include "staff/Dean_WorkingState.h"

Dean_ThinkState::Dean_ThinkState(DeanAI& ai) : tool(*this, ai), roleAi(&ai) {}

void Dean_ThinkState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    // A refused roll changes no state, so the loop draws again. With nobody waiting for a chat, 4
    // is refused each time and the other four activities share its chance.
    while (IsCurrentState())
        if (ChooseNext(CSUtils::RandomInt(1, 5))) return;
}

void Dean_ThinkState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

bool Dean_ThinkState::ChooseNext(int32_t roll) {
    switch (roll) {
        case 1:
            ChangeState<Dean_Sofa_State>();
            return true;
        case 2:
            ChangeState<Dean_Drinking_State>();
            return true;
        case 3:
            ChangeState<Dean_Find_State>();
            return true;
        case 4:
            if (!ChatMgr::GetInstance().IsHaveChatStaff()) return false;
            ChangeState<Dean_FindStaffScolded_State>();
            return true;
        case 5:
            ChangeState<Dean_WorkingState>();
            return true;
        default:
            return false;
    }
}
