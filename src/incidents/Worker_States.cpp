/*
 * Implements the worker's loop of choosing, walking and using a tool. The working state draws an
 * activity and switches at once; a walk or a tool visit returns to it when done. States share the
 * worker's data, above all its tool flags and target point. Each Enter and Exit starts a new
 * visit, so that callbacks wrapped by the tool helper belong to the visit that made them.
 */
#include <utility>

#include "characters/RoleEventBehaviour.h"
#include "core/CSUtils.h"
#include "hospital/RegionMgr.h"
#include "incidents/Worker.h"
#include "incidents/WorkerAI.h"
#include "incidents/WorkerData.h"
#include "incidents/Worker_ChainsawState.h"
#include "incidents/Worker_CigarState.h"
#include "incidents/Worker_HammerState.h"
#include "incidents/Worker_MovingState.h"
#include "incidents/Worker_WorkingState.h"

// ---- choosing ----

Worker_WorkingState::Worker_WorkingState(WorkerAI& ai) : tool(*this, ai) {
    using Stage = RoleAnimatorState;
    // Weights are stored as running sums: 60, 160, 260 and 340, the last also being MaxNum.
    // Changing the order moves the ranges, not the chances of the large entries.
    for (const auto& [stage, weight] :
         {std::pair{Stage::Ani_WorkerSmoking, 60}, std::pair{Stage::Ani_WorkerChainsaw, 100},
          std::pair{Stage::Ani_WorkerBuilding, 100}, std::pair{Stage::Ani_Move, 80}}) {
        MaxNum += weight;
        weights.emplace_back(stage, MaxNum);
    }
}

RoleAnimatorState Worker_WorkingState::Choose(int32_t draw) const {
    // Takes the first sum that reaches the draw: 60 is the cigar, 61 and 160 the chainsaw, 161 the
    // hammer, 261 the walk. A draw above 340 falls through to the last entry.
    for (const auto& [stage, sum] : weights)
        if (sum >= draw) return stage;
    return weights.back().first;
}

void Worker_WorkingState::Enter() {
    tool.NewVisit();
    // The stage serves only as a key for the activity; the chosen state plays its own clip.
    switch (Choose(CSUtils::RandomInt(0, MaxNum))) {
        case RoleAnimatorState::Ani_WorkerSmoking:
            ChangeState<Worker_CigarState>();
            break;
        case RoleAnimatorState::Ani_WorkerChainsaw:
            ChangeState<Worker_ChainsawState>();
            break;
        case RoleAnimatorState::Ani_WorkerBuilding:
            ChangeState<Worker_HammerState>();
            break;
        default:
            ChangeState<Worker_MovingState>();
            break;
    }
}

void Worker_WorkingState::Exit() {
    tool.NewVisit();
}

// ---- walking ----

Worker_MovingState::Worker_MovingState(WorkerAI& ai) : tool(*this, ai), workerAi(&ai) {}

void Worker_MovingState::Enter() {
    tool.NewVisit();
    const Worker* worker = workerAi->Worker();
    // With a tool in hand the walk waits for the hand-back clip; with empty hands it begins at
    // once.
    if (worker && worker->IsHaveTool())
        workerAi->GiveBackTool(tool.IfCurrent([this] { Walk(); }));
    else
        Walk();
}

void Worker_MovingState::Walk() {
    Worker* worker = workerAi->Worker();
    WorkerData* data = worker ? worker->GetWorkerData() : nullptr;
    if (!data) return;
    // The present point is passed along so that the lookup can offer a different one.
    RoleEventBehaviour* target = RegionMgr::GetInstance().GetRegionBuildingWorkerEventBehaviour(
        data->regionID, data->index, RoleType::Worker, data->moveTargetEventBehaviour.Get());
    if (!target) {
        // A group of one point: the worker stays and picks again.
        ChangeState<Worker_WorkingState>();
        return;
    }
    // Stored before the walk starts, so the next search begins from this point even if the walk
    // stops short.
    data->moveTargetEventBehaviour = engine::Ref<RoleEventBehaviour>(target);
    workerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
    // A walk that cannot end at the point ends where it stopped: the crew is decoration.
    workerAi->Move(target->Pos(), target->Orientation(), tool.OnWalkEnd([this](bool) {
        // Idle is set before the state changes; set afterwards, it could replace the clip of the
        // next activity.
        workerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
        ChangeState<Worker_WorkingState>();
    }),
                   true, 0);
}

void Worker_MovingState::Exit() {
    tool.NewVisit();
}

// ---- tool activities ----

Worker_CigarState::Worker_CigarState(WorkerAI& ai) : workerAi(&ai), tool(*this, ai) {}

// This method hides the class name inside the state, which is why the code here writes ::Worker
// for the type.
Worker* Worker_CigarState::Worker() const {
    return workerAi->Worker();
}

void Worker_CigarState::Enter() {
    tool.NewVisit();
    const ::Worker* worker = Worker();
    if (!worker) return;
    // A worker holding the hammer who draws the chainsaw gives back, takes, then works. One who
    // already holds the chainsaw skips both clips.
    if (IsHave()) {
        Work();
        return;
    }
    if (worker->IsHaveTool())
        workerAi->GiveBackTool(tool.IfCurrent([this] { Take(); }));
    else
        Take();
}

void Worker_CigarState::Take() {
    workerAi->TakeTool(tool.IfCurrent([this] {
        // The tool is shown, and its flag set, before the work clip starts; a later visit to the
        // same activity then finds it in hand.
        ShowTool();
        Work();
    }));
}

void Worker_CigarState::Work() {
    PlayerAni();
    // The 6 to 9 seconds count from the start of the work clip, not from Enter, so fetching the
    // tool adds to the visit.
    workTimer = tool.After(CSUtils::randomFloat(MinWorkSeconds, MaxWorkSeconds),
                           [this] { ChangeState<Worker_WorkingState>(); });
}

void Worker_CigarState::Exit() {
    tool.NewVisit();
    // An early exit, such as a recycle, must not leave a timer that would change the state later.
    workTimer.Dispose();
}

void Worker_CigarState::PlayerAni() {
    workerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_WorkerSmoking, {});
}

bool Worker_CigarState::IsHave() const {
    const ::Worker* worker = Worker();
    return worker && worker->GetWorkerData() && worker->GetWorkerData()->isHaveCigar;
}

void Worker_CigarState::ShowTool() {
    if (::Worker* worker = Worker()) worker->ShowCigar(true);
}

void Worker_HammerState::PlayerAni() {
    workerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_WorkerBuilding, {});
}

bool Worker_HammerState::IsHave() const {
    const ::Worker* worker = Worker();
    return worker && worker->GetWorkerData() && worker->GetWorkerData()->isHaveHammer;
}

void Worker_HammerState::ShowTool() {
    if (::Worker* worker = Worker()) worker->ShowHammer(true);
}

void Worker_ChainsawState::PlayerAni() {
    workerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_WorkerChainsaw, {});
}

bool Worker_ChainsawState::IsHave() const {
    const ::Worker* worker = Worker();
    return worker && worker->GetWorkerData() && worker->GetWorkerData()->isHaveChainsaw;
}

void Worker_ChainsawState::ShowTool() {
    if (::Worker* worker = Worker()) worker->ShowChainsaw(true);
}
