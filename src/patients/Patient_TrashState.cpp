#include "patients/Patient_TrashState.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/TrashItem.h"
#include "incidents/TrashMgr.h"
#include "patients/PatientAI.h"
#include "patients/Patient_MovingState.h"

namespace {

RoleData* LitterData(RoleBase* role) {
    return role ? role->GetRoleData() : nullptr;
}

}  // namespace

// ---- Patient_TrashState ------------------------------------------------------------------------

Patient_TrashState::Patient_TrashState(PatientAI& ai)
    : RoleAi(&ai), rootTrashState(std::make_unique<FSMState>()) {
    rootTrashState->UniRxAddObj(&ai.gameObject());
    rootTrashState->AddState(std::make_unique<Patient_DropTrashState>(ai, [this] { TrashFinish(); }));
    rootTrashState->AddState(std::make_unique<Patient_MovingTrashState>(ai, [this] { TrashFinish(); }));
    rootTrashState->AddState(std::make_unique<Patient_ExitTrashState>(ai));
}

void Patient_TrashState::Enter() {
    StateBase::Enter();
    RoleData* data = LitterData(RoleAi->GetRole());
    if (data && data->TrashEventBehaviour()) {
        ChangeMovingWash();
        return;
    }
    TrashFinish();
}

void Patient_TrashState::ChangeMovingWash() {
    rootTrashState->ChangeState<Patient_MovingTrashState>();
}

void Patient_TrashState::ExitTrash() {
    if (!rootTrashState->IsCurrentState<Patient_ExitTrashState>())
        rootTrashState->ChangeState<Patient_ExitTrashState>();
}

void Patient_TrashState::TrashFinish() {
    ExitTrash();
    if (!IsCurrentState()) return;
    RoleAi->TryGoIdleDepartment();
    RoleData* data = LitterData(RoleAi->GetRole());
    FSMState* root = RoleAi->RootState();
    Patient_MovingState* moving = root ? root->GetState<Patient_MovingState>() : nullptr;
    if (!moving) return;
    moving->SetMovingEventBehaviour(data ? data->GetCurrent() : nullptr);
    root->ChangeState<Patient_MovingState>();
}

void Patient_TrashState::Exit() {
    ExitTrash();
    if (RoleData* data = LitterData(RoleAi->GetRole())) {
        // A spot with litter on it stays taken until the litter is cleaned; an empty one was only
        // reserved for this patient and goes back to the free spots.
        RoleEventBehaviour* spot = data->TrashEventBehaviour();
        GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
        if (spot && points && !TrashMgr::GetInstance().GetTrashItem(spot)) points->RecycleTrash(spot);
        data->TrashEventBehaviour(nullptr);
    }
    StateBase::Exit();
}

void Patient_TrashState::SetDebugInfo() {
    if (fsmState) rootTrashState->DebugInfo = fsmState->DebugInfo;
}

// ---- throwing the litter -----------------------------------------------------------------------

Patient_DropTrashState::Patient_DropTrashState(PatientAI& ai, std::function<void()> dropTrashFinish)
    : tool(*this, ai), roleAi(&ai), DropTrashFinish(std::move(dropTrashFinish)) {}

void Patient_DropTrashState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleBase* role = tool.Role();
    RoleData* data = LitterData(role);
    RoleEventBehaviour* spot = data ? data->TrashEventBehaviour() : nullptr;
    TrashItem* dropped = spot ? TrashMgr::GetInstance().DropTrash(role, *spot) : nullptr;
    const engine::Ref<TrashItem> piece(dropped);
    const RoleStateTool::Action finishIfCurrent = tool.IfCurrent([this] { DropTrashFinish(); });
    // The litter lands when the throw ends, whether or not the patient is still throwing then;
    // only a patient still throwing walks on.
    roleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_ThrowCoke, [finishIfCurrent, piece] {
        finishIfCurrent();
        // No piece thrown (the spot already held litter): nothing landed. A piece tapped away in
        // mid-air was still dropped, but gets no clean button over the pool it went back to.
        TrashItem* item = piece.Get();
        if (!item) return;
        QEventSystem::SendEvent(GameEvent::DropTrash, {engine::Value(item)});
        if (TrashMgr::GetInstance().IsLying(*item))
            RoleTitleMgr::GetInstance().AddCleanTrashClick(&item->transform());
    });
}

void Patient_DropTrashState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

// ---- walking to the spot -----------------------------------------------------------------------

Patient_MovingTrashState::Patient_MovingTrashState(PatientAI& ai, std::function<void()> giveUpLitter)
    : tool(*this, ai), roleAi(&ai), giveUp(std::move(giveUpLitter)) {}

void Patient_MovingTrashState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleData* data = LitterData(tool.Role());
    RoleEventBehaviour* spot = data ? data->TrashEventBehaviour() : nullptr;
    if (!spot) return;
    roleAi->Move(spot->Pos(), spot->Orientation(),
                 tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }), true, -1);
    roleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Patient_MovingTrashState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Patient_MovingTrashState::MoveFinish(bool finish) {
    // A walk cut off short drops nothing and walks on along the route.
    if (!finish) {
        giveUp();
        return;
    }
    ChangeState<Patient_DropTrashState>();
}
