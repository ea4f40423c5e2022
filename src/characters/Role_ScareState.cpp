/*
 * Plays a fright as a chain of callbacks. Enter turns the character to the ghost and starts the
 * flinch, whose end calls TryRun; the run, or the lack of a reachable spot, leads on to PlayAni,
 * and the end of that clip to Finish. SetGhost has to come before Enter, since the facing chosen
 * there also sets the direction of the run.
 */
#include "characters/Role_ScareState.h"

#include "characters/RoleAI.h"
#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "data/GlobalConfig.h"

Role_ScareState& Role_ScareState::SetGhost(RoleBase* g) {
    ghost = engine::Ref<RoleBase>(g);
    return *this;
}

void Role_ScareState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    isMove = false;
    RoleAI* ai = tool.Ai();
    RoleBase* self = tool.Role();
    if (!ai || !self) return;
    ai->StopMove();
    // Without a ghost the character keeps its facing, and TryRun still runs backwards from it.
    if (RoleBase* g = ghost.Get()) RoleStateTool::FaceTo(*self, g->transform().position());
    RoleTitleMgr::GetInstance().AddEmojiEvent(self, 1);
    ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Terrify, tool.IfCurrent([this] { TryRun(); }));
    const int32_t mood = CSUtils::RandomInt(80, 100);
    RoleTitleMgr::GetInstance().AddStateTitle(self, AddStateType::AddHappy, mood,
                                              mood - Config::GlobalConfig::getInstace().Rest_reduce_ghost, 2);
}

void Role_ScareState::TryRun() {
    if (!tool.IsCurrent()) return;
    RoleAI* ai = tool.Ai();
    RoleBase* self = tool.Role();
    RoleNavMeshAgent* agent = self->GetNavMeshAgent();
    // Straight away from the ghost it faces.
    const engine::Vector3 centre = self->transform().position() - 3.0f * self->transform().forward();
    engine::Vector3 spot{};
    // At z = 10 facing +z, the centre is z = 7. Spots are drawn around it until one is reachable,
    // which sets isMove and ends the loop.
    for (int32_t i = 0; i < RunTries && !isMove; ++i) {
        spot = CSUtils::GetRandomPos(centre, 1);
        isMove = agent && agent->IsCanMovePos(spot);
    }
    if (!isMove) {
        ai->StopMove();
        PlayAni();
        return;
    }
    agent->SpeedUpMaking();
    ai->Move(spot, self->transform().forward(), tool.IfArrived([this] { MoveFinish(true); }), false, -1);
    ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Run, {});
    runTimer.Dispose();
    // Arrival and this timeout both end in MoveFinish. The first of them clears isMove, so PlayAni
    // runs once per flight.
    runTimer = tool.After(MaxRunSeconds, [this] {
        if (!isMove) return;
        tool.Ai()->StopMove();
        MoveFinish(true);
    });
}

void Role_ScareState::MoveFinish(bool finish) {
    if (!finish || !tool.IsCurrent() || !isMove) return;
    isMove = false;
    PlayAni();
}

void Role_ScareState::PlayAni() {
    if (!tool.IsCurrent()) return;
    RoleTitleMgr::GetInstance().AddEmojiEvent(tool.Role(), 8);
    tool.Ai()->SetRoleAnimatorState(RoleAnimatorState::Ani_HoldHead, tool.IfCurrent([this] { Finish(); }));
}

void Role_ScareState::Finish() {
    if (tool.IsCurrent()) tool.Ai()->ChangeThink();
}

void Role_ScareState::Exit() {
    tool.NewVisit();
    runTimer.Dispose();
    RoleBase* self = tool.Role();
    // Undoes the speed-up made in TryRun, also when the state is left in mid-run.
    if (RoleNavMeshAgent* agent = self ? self->GetNavMeshAgent() : nullptr) agent->DefaultSpeedMaking();
    RoleTitleMgr::GetInstance().RemoveTalkEvent(self);
    StateBase::Exit();
}
