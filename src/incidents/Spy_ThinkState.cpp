#include "incidents/Spy_ThinkState.h"

#include "incidents/SpyAI.h"
#include "incidents/Spy_LeavingState.h"
#include "incidents/Spy_WanderState.h"

Spy_ThinkState::Spy_ThinkState(SpyAI& ai) : tool(*this, ai), spyAi(&ai) {}

void Spy_ThinkState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    tool.NextFrame([this] {
        // A trick that completed while a tap was handled counted without sending the spy on.
        if (spyAi->IsOverMaxTrickyCount())
            ChangeState<Spy_LeavingState>();
        else
            ChangeState<Spy_WanderState>();
    });
}

void Spy_ThinkState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
