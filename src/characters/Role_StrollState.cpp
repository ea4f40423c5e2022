#include "characters/Role_StrollState.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "incidents/FightMgr.h"
#include "patients/PatientAI.h"

Role_StrollState::Role_StrollState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

RoleEventBehaviour* Role_StrollState::RanRomStrollEventBehaviour() const {
    return RoleStateTool::RandomStrollPoint(nullptr);
}

void Role_StrollState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    StartStroll();
    ShowEmoji();
}

void Role_StrollState::StartStroll() {
    RoleAI* ai = tool.Ai();
    RoleEventBehaviour* point = RanRomStrollEventBehaviour();
    roleEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
    if (!ai) return;
    // Nowhere to stroll: the patient only looks doubtful before it thinks again, so that a think
    // state that keeps sending it here does not spin.
    if (!point) {
        MoveFinish(false);
        return;
    }
    ai->Move(ReachableSpot(*point), point->Orientation(),
             tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }), true, -1);
    ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

// A spot the patient can walk to: one drawn off the floor would leave it standing at the end of a
// path that never gets there. The point itself when no draw is reachable.
engine::Vector3 Role_StrollState::ReachableSpot(const RoleEventBehaviour& point) const {
    RoleBase* self = tool.Role();
    RoleNavMeshAgent* agent = self ? self->GetNavMeshAgent() : nullptr;
    for (int32_t i = 0; i < SpotTries && agent; ++i) {
        const engine::Vector3 spot = CSUtils::GetRandomPos(point.Pos(), SpotRadius);
        if (agent->IsCanMovePos(spot)) return spot;
    }
    return point.Pos();
}

void Role_StrollState::ShowEmoji() {
    iDisposable.Dispose();
    RoleBase* self = tool.Role();
    if (!FightMgr::GetInstance().IsPrisoner(self)) return;
    iDisposable = tool.Every(PrisonerEmojiPeriod, [this] {
        RoleTitleMgr::GetInstance().AddEmojiEvent(tool.Role(), PrisonerEmoji);
    });
}

void Role_StrollState::MoveFinish(bool) {
    if (RoleAI* ai = tool.Ai())
        ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Doubt,
                                 tool.IfCurrent([this] { patientAi->ChangeThink(); }));
}

void Role_StrollState::CallQueueIndex() {
    RoleStateTool::PatientQueueCall(patientAi);
}

void Role_StrollState::Exit() {
    tool.NewVisit();
    iDisposable.Dispose();
    StateBase::Exit();
}
