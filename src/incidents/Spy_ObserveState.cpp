/*
 * Plays one observation, a look around or a phone call, and picks the next state when its clip
 * ends. The count lives on the SpyAI and so outlasts a visit. The first observation makes it 1 and
 * leads back to Spy_WanderState; the second makes it 2, resets it to 0 and leads to
 * Spy_TrickyState.
 */
#include "incidents/Spy_ObserveState.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "core/CSUtils.h"
#include "incidents/SpyAI.h"
#include "incidents/Spy_TrickyState.h"
#include "incidents/Spy_WanderState.h"

Spy_ObserveState::Spy_ObserveState(SpyAI& ai) : tool(*this, ai), spyAi(&ai) {}

void Spy_ObserveState::ShowPhone(bool show) {
    if (RoleBase* role = tool.Role()) role->ShowPhone(show);
}

void Spy_ObserveState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    spyAi->ObserveCount(spyAi->ObserveCount() + 1);
    // A draw of 51 looks around, a draw of 50 telephones.
    const RoleAnimatorState stage = CSUtils::RandomInt(0, 100) > kPhoneBound ? RoleAnimatorState::Ani_Observe
                                                                             : RoleAnimatorState::Ani_Phone;
    ShowPhone(stage == RoleAnimatorState::Ani_Phone);
    spyAi->SetRoleAnimatorState(stage, tool.IfCurrent([this] {
        ShowPhone(false);
        if (spyAi->ObserveCount() < kObservationsPerTrick) {
            ChangeState<Spy_WanderState>();
            return;
        }
        spyAi->ObserveCount(0);
        ChangeState<Spy_TrickyState>();
    }));
}

void Spy_ObserveState::Exit() {
    tool.NewVisit();
    // When the state is left in mid-clip the guarded callback no longer acts, so the phone is put
    // away here too.
    ShowPhone(false);
    StateBase::Exit();
}
