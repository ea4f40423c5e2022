/*
 * Forwards a brain's requests to the parts of its character: the agent for movement, the animator
 * for stages, the root machine for state changes. The role is looked up again on each call, and a
 * request that finds no role or no such part is dropped without running its callback.
 */
#include "characters/RoleAI.h"

#include "characters/RoleAnimator.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/Role_ScareState.h"
#include "core/SoundMgr.h"
#include "incidents/ChatMgr.h"

void RoleAI::Init(RoleBase* role) {
    m_role = engine::Ref<RoleBase>(role);
    // Replacing the machine destroys the previous life's states, so an Enter still pending for one
    // of them finds nothing to run.
    rootState = std::make_unique<FSMState>();
}

void RoleAI::Recycle() {
    if (RoleBase* role = m_role.Get()) role->Recycle();
}

void RoleAI::PlayDeathSound() {
    const RoleBase* role = m_role.Get();
    const RoleData* data = role ? role->GetRoleData() : nullptr;
    // A character without data gets the man's sound.
    const bool woman = data && data->RoleSex() == RoleSex::Woman;
    if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound(woman ? "death_woman" : "death_man", false);
}

void RoleAI::ChangeScary(RoleBase* ghost) {
    if (!rootState) return;
    Role_ScareState* scare = rootState->GetState<Role_ScareState>();
    if (!scare) return;
    // The ghost is set before the change, so the state already has it when its deferred Enter
    // runs. A machine without this state logs the miss in GetState and stays as it is.
    scare->SetGhost(ghost);
    rootState->ChangeState<Role_ScareState>();
}

void RoleAI::Move(const engine::Vector3& pos, const engine::Vector3& orientation, MoveFinish finish,
                  bool isTurn, float arriveDistance) {
    RoleBase* role = m_role.Get();
    if (RoleNavMeshAgent* agent = role ? role->GetNavMeshAgent() : nullptr)
        agent->Move(pos, orientation, std::move(finish), isTurn, arriveDistance, -1);
}

void RoleAI::MoveDistanceFinish(const engine::Vector3& pos, const engine::Vector3& orientation,
                                MoveFinish finish, float distance) {
    RoleBase* role = m_role.Get();
    // The -1 leaves the arrival distance at its default; the caller's distance goes in the last
    // argument, which Move fills with -1.
    if (RoleNavMeshAgent* agent = role ? role->GetNavMeshAgent() : nullptr)
        agent->Move(pos, orientation, std::move(finish), false, -1, distance);
}

void RoleAI::StopMove() {
    RoleBase* role = m_role.Get();
    if (RoleNavMeshAgent* agent = role ? role->GetNavMeshAgent() : nullptr) agent->StopMove();
}

void RoleAI::SetRoleAnimatorState(RoleAnimatorState state, Action action) {
    RoleBase* role = m_role.Get();
    if (RoleAnimator* animator = role ? role->GetAnimator() : nullptr)
        animator->SetStage(state, std::move(action));
}

bool RoleAI::IsCanStartChat() const {
    RoleBase* role = m_role.Get();
    const RoleData* data = role ? role->GetRoleData() : nullptr;
    RoleBase* partner = data ? data->ChatRole() : nullptr;
    // A partner is found only through the role's own data, so role is not null here.
    return partner && ChatMgr::GetInstance().IsCanStartChat(role, partner);
}

RoleBase* RoleAI::GetRole() const {
    return m_role.Get();
}
