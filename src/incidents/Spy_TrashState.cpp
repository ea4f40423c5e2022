#include "incidents/Spy_TrashState.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleAnimatorType.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/SpyAI.h"
#include "incidents/Spy_TrickyState.h"
#include "incidents/TrashItem.h"
#include "incidents/TrashMgr.h"

namespace {

RoleData* SpyLitterData(RoleBase* role) {
    return role ? role->GetRoleData() : nullptr;
}

// The spot goes back to the free ones unless litter lies on it.
void GiveBackSpyLitterSpot(RoleData& data) {
    RoleEventBehaviour* spot = data.TrashEventBehaviour();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (spot && points && !TrashMgr::GetInstance().GetTrashItem(spot)) points->RecycleTrash(spot);
    data.TrashEventBehaviour(nullptr);
}

}  // namespace

// ---- Spy_TrashState ----------------------------------------------------------------------------

Spy_TrashState::Spy_TrashState(SpyAI& ai, std::function<void()> trashFinish)
    : RoleAi(&ai), rootTrashState(std::make_unique<FSMState>()), m_trashFinish(std::move(trashFinish)) {
    rootTrashState->UniRxAddObj(&ai.gameObject());
    rootTrashState->AddState(std::make_unique<Spy_DropTrashState>(ai, [this] { TrashFinish(); }));
    rootTrashState->AddState(std::make_unique<Spy_MovingTrashState>(ai, [this] { TrashFinish(); }));
    rootTrashState->AddState(std::make_unique<Spy_ExitTrashState>(ai));
}

void Spy_TrashState::Enter() {
    StateBase::Enter();
    RoleData* data = SpyLitterData(RoleAi->GetRole());
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    RoleEventBehaviour* spot = points ? points->GetUseTrash() : nullptr;
    if (data) data->TrashEventBehaviour(spot);
    if (spot && data) {
        ChangeMovingTrash();
        return;
    }
    TrashFinish();
}

void Spy_TrashState::ChangeMovingTrash() {
    rootTrashState->ChangeState<Spy_MovingTrashState>();
}

void Spy_TrashState::ToExit() {
    if (!rootTrashState->IsCurrentState<Spy_ExitTrashState>())
        rootTrashState->ChangeState<Spy_ExitTrashState>();
}

void Spy_TrashState::TrashFinish() {
    ToExit();
    if (m_trashFinish) m_trashFinish();
}

void Spy_TrashState::Exit() {
    RoleData* data = SpyLitterData(RoleAi->GetRole());
    // A spot with no litter on it (still on its way, or the throw never began) was only reserved.
    if (data) GiveBackSpyLitterSpot(*data);
    ToExit();
    if (data) data->TrashEventBehaviour(nullptr);
    StateBase::Exit();
}

void Spy_TrashState::SetDebugInfo() {
    if (fsmState) rootTrashState->DebugInfo = fsmState->DebugInfo;
}

// ---- running to the spot -----------------------------------------------------------------------

Spy_MovingTrashState::Spy_MovingTrashState(SpyAI& ai, std::function<void()> giveUpLitter)
    : tool(*this, ai), roleAi(&ai), giveUp(std::move(giveUpLitter)) {}

void Spy_MovingTrashState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleData* data = SpyLitterData(tool.Role());
    RoleEventBehaviour* spot = data ? data->TrashEventBehaviour() : nullptr;
    if (!spot) return;
    // A tap that came as the trick began has abandoned it before the run: a run started now would
    // be cut off unheard by the flee and keep the spot for good.
    if (!roleAi->IsCurrentState<Spy_TrickyState>()) {
        GiveBackSpyLitterSpot(*data);
        return;
    }
    roleAi->SetTrickykRunSpeed();
    roleAi->Move(spot->Pos(), spot->Orientation(),
                 tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }), true, -1);
    roleAi->SetRunAnimatorState(static_cast<int32_t>(RoleAnimatorType::TeGong_Run), {});
}

void Spy_MovingTrashState::MoveFinish(bool finish) {
    if (finish) {
        roleAi->SetNormalSpeed();
        ChangeState<Spy_DropTrashState>();
        return;
    }
    // Cut short: the spot goes back. A tap abandons the trick; anything else ends it without
    // litter, counted like a trick that found no spot.
    if (RoleData* data = SpyLitterData(tool.Role())) GiveBackSpyLitterSpot(*data);
    if (roleAi->IsCurrentState<Spy_TrickyState>() && giveUp) giveUp();
}

void Spy_MovingTrashState::Exit() {
    tool.NewVisit();
    roleAi->SetNormalSpeed();
    StateBase::Exit();
}

// ---- throwing the litter -----------------------------------------------------------------------

Spy_DropTrashState::Spy_DropTrashState(SpyAI& ai, std::function<void()> dropTrashFinish)
    : tool(*this, ai), roleAi(&ai), DropTrashFinish(std::move(dropTrashFinish)) {}

void Spy_DropTrashState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleBase* role = tool.Role();
    RoleData* data = SpyLitterData(role);
    RoleEventBehaviour* spot = data ? data->TrashEventBehaviour() : nullptr;
    const engine::Ref<TrashItem> piece(spot ? TrashMgr::GetInstance().DropTrash(role, *spot) : nullptr);
    const RoleStateTool::Action finishIfCurrent = tool.IfCurrent([this] { DropTrashFinish(); });
    // The litter lands when the throw ends, whether or not the spy is still throwing then.
    roleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_ThrowCoke, [finishIfCurrent, piece] {
        finishIfCurrent();
        TrashItem* item = piece.Get();
        if (!item) return;
        QEventSystem::SendEvent(GameEvent::DropTrash, {engine::Value(item)});
        // A piece tapped away in mid-air gets no clean button over the pool it went back to.
        if (TrashMgr::GetInstance().IsLying(*item))
            RoleTitleMgr::GetInstance().AddCleanTrashClick(&item->transform());
    });
}

void Spy_DropTrashState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
