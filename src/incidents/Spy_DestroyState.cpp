/*
 * Runs the break-in trick on an inner machine of three states: run to the device, smash it, rest.
 * Spy_DestroyState draws the clinic and hands it to the run, which passes it on to the smashing
 * state on arrival; both steps forget their target when they exit. Both report to DestoryFinish,
 * which puts the inner machine to rest before telling the owner that the trick is over. The
 * breakdown itself is recorded when the smashing clip ends.
 */
#include "incidents/Spy_DestroyState.h"

#include <vector>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleAnimatorType.h"
#include "characters/RoleEventBehaviour.h"
#include "core/CSUtils.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/Spy.h"
#include "incidents/SpyAI.h"
#include "incidents/Spy_TrickyState.h"

bool IsSpyTargetDepartment(DepartmentType type) {
    return type != DepartmentType::Unkown && static_cast<int32_t>(type) != -1;
}

// ---- Spy_DestroyState --------------------------------------------------------------------------

Spy_DestroyState::Spy_DestroyState(SpyAI& ai, std::function<void()> destoryFinish)
    : RoleAi(&ai), rootDestoryState(std::make_unique<FSMState>()), m_destoryFinish(std::move(destoryFinish)) {
    rootDestoryState->UniRxAddObj(&ai.gameObject());
    rootDestoryState->AddState(std::make_unique<Spy_DestoryMachineState>(ai, [this] { DestoryFinish(); }));
    rootDestoryState->AddState(std::make_unique<Spy_MovingDestoryState>(ai, [this] { DestoryFinish(); }));
    rootDestoryState->AddState(std::make_unique<Spy_ExitDestoryState>(ai));
}

void Spy_DestroyState::Enter() {
    StateBase::Enter();
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    DepartmentType target = DepartmentType::Unkown;
    // With every clinic already broken, or an empty draw, target stays Unkown and the trick ends
    // below without a run.
    if (!departments.IsAllDepartmentDeviceError()) {
        const std::vector<DepartmentType> drawn =
            CSUtils::randomArrayItems(departments.GetNoDeviceErrorDepeartmentList(), 1);
        if (!drawn.empty()) target = drawn.front();
    }
    Spy_MovingDestoryState* moving = rootDestoryState->GetState<Spy_MovingDestoryState>();
    if (!IsSpyTargetDepartment(target) || !moving) {
        DestoryFinish();
        return;
    }
    // The target goes in before the change of state, because the run's Enter reads it.
    moving->SetTargetDepartment(target);
    rootDestoryState->ChangeState<Spy_MovingDestoryState>();
}

void Spy_DestroyState::ToExit() {
    // DestoryFinish may lead the owner to leave this state, and Exit calls ToExit again; the check
    // spares a second change to the resting state.
    if (!rootDestoryState->IsCurrentState<Spy_ExitDestoryState>())
        rootDestoryState->ChangeState<Spy_ExitDestoryState>();
}

void Spy_DestroyState::DestoryFinish() {
    ToExit();
    if (m_destoryFinish) m_destoryFinish();
}

void Spy_DestroyState::Exit() {
    ToExit();
    StateBase::Exit();
}

void Spy_DestroyState::SetDebugInfo() {
    if (fsmState) rootDestoryState->DebugInfo = fsmState->DebugInfo;
}

// ---- running to the device ---------------------------------------------------------------------

Spy_MovingDestoryState::Spy_MovingDestoryState(SpyAI& ai, std::function<void()> giveUpBreakIn)
    : tool(*this, ai), roleAi(&ai), giveUp(std::move(giveUpBreakIn)) {}

// An invalid type is dropped rather than stored, so the earlier target stays; between runs that is
// Unkown, which Enter refuses.
void Spy_MovingDestoryState::SetTargetDepartment(DepartmentType type) {
    if (IsSpyTargetDepartment(type)) m_targetDepart = type;
}

void Spy_MovingDestoryState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    if (!IsSpyTargetDepartment(m_targetDepart)) return;
    // A tap that came as the trick began has abandoned it before the run.
    if (!roleAi->IsCurrentState<Spy_TrickyState>()) return;
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    const GameSceneEventTarget::PointList* spots =
        points ? points->GetDepartmentFixEventBehaviours(m_targetDepart, Spy_DestroyState::kTargetDevice)
               : nullptr;
    // A missing manager, a missing or empty list and an expired first reference all come out as a
    // null spot.
    RoleEventBehaviour* spot = spots && !spots->empty() ? spots->front().Get() : nullptr;
    if (!spot) {
        // A device without a repair spot cannot be reached: the break-in ends without effect.
        tool.NextFrame([this] { MoveFinish(false); });
        return;
    }
    roleAi->SetTrickykRunSpeed();
    roleAi->Move(spot->Pos(), spot->Orientation(),
                 tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }), true, -1);
    roleAi->SetRunAnimatorState(static_cast<int32_t>(RoleAnimatorType::TeGong_Run), {});
}

void Spy_MovingDestoryState::MoveFinish(bool finish) {
    if (finish) {
        roleAi->SetNormalSpeed();
        FSMState* machine = GetFSMState();
        // The target is handed over before the change of state: this state's Exit sets
        // m_targetDepart to Unkown, and the smashing state's Enter needs it.
        if (auto* breaking = machine ? machine->GetState<Spy_DestoryMachineState>() : nullptr)
            breaking->SetTargetDepartment(m_targetDepart);
        ChangeState<Spy_DestoryMachineState>();
        return;
    }
    // Cut short: a tap abandons the trick; anything else ends it without a breakdown, counted.
    if (roleAi->IsCurrentState<Spy_TrickyState>() && giveUp) giveUp();
}

void Spy_MovingDestoryState::Exit() {
    tool.NewVisit();
    // Covers the ways out that skip the arrival, so that the trick's run speed does not carry
    // over.
    roleAi->SetNormalSpeed();
    m_targetDepart = DepartmentType::Unkown;
    StateBase::Exit();
}

// ---- breaking the device -----------------------------------------------------------------------

Spy_DestoryMachineState::Spy_DestoryMachineState(SpyAI& ai, std::function<void()> destoryMachineFinish)
    : tool(*this, ai), roleAi(&ai), DestoryMachineFinish(std::move(destoryMachineFinish)) {}

void Spy_DestoryMachineState::SetTargetDepartment(DepartmentType type) {
    if (IsSpyTargetDepartment(type)) m_targetDepart = type;
}

void Spy_DestoryMachineState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    const RoleStateTool::Action finishIfCurrent = tool.IfCurrent([this] { DestoryMachineFinish(); });
    if (!IsSpyTargetDepartment(m_targetDepart)) {
        // With no target the step still reports its finish, so the trick does not hang here.
        finishIfCurrent();
        return;
    }
    // A copy for the clip's callback: Exit resets m_targetDepart, so a spy tapped in mid-swing
    // would otherwise break Unkown instead of the drawn clinic.
    const DepartmentType target = m_targetDepart;
    const engine::Ref<Spy> spy(roleAi->GetSpy());
    if (Spy* self = spy.Get()) self->ShowHammer(true);
    // The blow lands when the clip ends, whether or not the spy is still at it then.
    roleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Destory, [finishIfCurrent, target, spy] {
        DepartmentDataMgr::GetInstance().SetDepartmentDeviceError(target, Spy_DestroyState::kTargetDevice);
        // A spy object that is gone by now has no hammer to hide; the breakdown above is recorded
        // all the same.
        if (Spy* self = spy.Get()) self->ShowHammer(false);
        finishIfCurrent();
    });
}

void Spy_DestoryMachineState::Exit() {
    tool.NewVisit();
    m_targetDepart = DepartmentType::Unkown;
    StateBase::Exit();
}
