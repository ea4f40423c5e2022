/*
 * Sends the spy to a random scene point and hands over to Spy_ObserveState when the walk ends.
 * Enter opens a new visit on the tool, then starts the walk and a time limit together. The limit
 * only stops the walk; the state change itself hangs on the walk-end callback. Exit cancels the
 * timer.
 */
#include "incidents/Spy_WanderState.h"

#include <cstddef>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleEventBehaviour.h"
#include "core/CSUtils.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/SpyAI.h"
#include "incidents/Spy_ObserveState.h"

Spy_WanderState::Spy_WanderState(SpyAI& ai) : tool(*this, ai), spyAi(&ai) {}

RoleEventBehaviour* Spy_WanderState::RandomWanderPoint() {
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!points) return nullptr;
    // The draw only sets where the loop starts, and the modulo wraps it: a draw of 2 tries kinds
    // 2, 0 and 1.
    const auto drawn =
        static_cast<size_t>(CSUtils::RandomInt(0, static_cast<int32_t>(WanderEventType.size()) - 1));
    for (size_t i = 0; i < WanderEventType.size(); ++i)
        if (RoleEventBehaviour* point = points->GetRandomSceneEventPos(
                WanderEventType[(drawn + i) % WanderEventType.size()], nullptr, -1))
            return point;
    return nullptr;
}

void Spy_WanderState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    Start();
}

void Spy_WanderState::Start() {
    iDisposable.Dispose();
    iDisposable = tool.After(kWanderSeconds, [this] {
        iDisposable = {};
        spyAi->StopMove();
    });
    // Waits a frame, so that with no point to walk to the state is not left while Enter is still
    // running.
    const RoleStateTool::Action observe = [this] {
        tool.NextFrame([this] { ChangeState<Spy_ObserveState>(); });
    };
    RoleEventBehaviour* point = RandomWanderPoint();
    if (!point) {
        // Nowhere to go: it observes where it stands.
        observe();
        return;
    }
    spyAi->SetNormalSpeed();
    spyAi->Move(point->Pos(), point->Orientation(), tool.OnWalkEnd([observe](bool) { observe(); }), true, -1);
    spyAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Spy_WanderState::Exit() {
    tool.NewVisit();
    spyAi->StopMove();
    iDisposable.Dispose();
    iDisposable = {};
    StateBase::Exit();
}
