/*
 * Runs the dig, tip and drive cycle. Animation ends, a timer and the end of a walk push it
 * forward, and each state starts a new visit on entry and on exit so that callbacks from an
 * earlier visit do not act. The point driven to is kept in the machine's data, which outlasts the
 * visit.
 */
#include "characters/RoleEventBehaviour.h"
#include "core/CSUtils.h"
#include "hospital/RegionMgr.h"
#include "incidents/Excavator.h"
#include "incidents/ExcavatorAI.h"
#include "incidents/Excavator_MovingState.h"
#include "incidents/Excavator_WorkingState.h"
#include "incidents/WorkerData.h"

// ---- digging ----

Excavator_WorkingState::Excavator_WorkingState(ExcavatorAI& ai) : tool(*this, ai), excavatorAi(&ai) {}

void Excavator_WorkingState::Enter() {
    tool.NewVisit();
    // With a draw of 2, the first tip brings workNum to 1 and digging goes on; the second brings
    // it to 2 and the machine drives off.
    workMaxNum = CSUtils::RandomInt(2, 3);
    workNum = 0;
    Dig();
}

void Excavator_WorkingState::Dig() {
    if (!tool.IsCurrent()) return;
    excavatorAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Dig, tool.IfCurrent([this] { Topple(); }));
    // The handle is kept so that Exit can cancel an effect that is still waiting for its delay.
    effectTimer = tool.After(EffectDelaySeconds, [this] {
        if (!excavatorAi->gameObject().activeInHierarchy()) return;
        if (Excavator* excavator = excavatorAi->Excavator()) excavator->PlayerEffect();
    });
}

void Excavator_WorkingState::Topple() {
    excavatorAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Topple,
                                      tool.IfCurrent([this] { ToppleFinish(); }));
}

void Excavator_WorkingState::ToppleFinish() {
    // The next dig begins with the last tip and is cut short by the move.
    Dig();
    ++workNum;
    if (workNum >= workMaxNum) ChangeState<Excavator_MovingState>();
    // Runs after every tip, also after the state has changed. The dig begun above shows its effect
    // only after the delay, so hiding here does not cancel it.
    if (Excavator* excavator = excavatorAi->Excavator()) excavator->HideEffect();
}

void Excavator_WorkingState::Exit() {
    tool.NewVisit();
    effectTimer.Dispose();
}

// ---- moving on ----

Excavator_MovingState::Excavator_MovingState(ExcavatorAI& ai) : tool(*this, ai), excavatorAi(&ai) {}

void Excavator_MovingState::Enter() {
    tool.NewVisit();
    Excavator* excavator = excavatorAi->Excavator();
    ExcavatorData* data = excavator ? excavator->GetExcavatorData() : nullptr;
    if (!data) return;
    // The point it stands at is passed along with the group, so that the draw can yield another
    // one.
    RoleEventBehaviour* target = RegionMgr::GetInstance().GetRegionBuildingWorkerEventBehaviour(
        data->regionID, data->index, RoleType::Excavator, data->moveTargetEventBehaviour.Get());
    if (!target) {
        // A group of one point: it digs again where it stands.
        ChangeState<Excavator_WorkingState>();
        return;
    }
    // Stored before the drive, so the next draw starts from this point.
    data->moveTargetEventBehaviour = engine::Ref<RoleEventBehaviour>(target);
    excavatorAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
    // The flag given at the end of the walk is ignored: digging starts whatever it says.
    excavatorAi->Move(target->Pos(), target->Orientation(),
                      tool.OnWalkEnd([this](bool) { ChangeState<Excavator_WorkingState>(); }), true, 0);
}

void Excavator_MovingState::Exit() {
    tool.NewVisit();
}
