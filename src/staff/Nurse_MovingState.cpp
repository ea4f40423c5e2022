/*
 * Walks a staff member to the move target stored in its data and starts work there if the target
 * is of the kind GetDefault names. Enter starts the walk, whose callback ends in MoveFinish; that
 * method picks the next state and resets the speed. The same kind test also decides on entry
 * whether the walk is sped up.
 */
#include "staff/Nurse_MovingState.h"

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/RoleTitleMgr.h"
#include "engine/base/Log.h"
#include "services/CrashlyticsMgr.h"
#include "staff/NurseAI.h"
#include "staff/NurseData.h"

namespace {
constexpr int32_t kHurryEmoji = 14;
}

Nurse_MovingState::Nurse_MovingState(NurseAI& ai) : tool(*this, ai), nurseAi(&ai) {}

void Nurse_MovingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleBase* role = tool.Role();
    NurseData* data = nurseAi->GetNurseData();
    RoleEventBehaviour* target = data ? data->MoveTargetEventBehaviour() : nullptr;
    if (!role || !target) return;
    CrashlyticsMgr::Reported([&] {
        nurseAi->StopMove();
        // The speed goes back to the kind's own even when the walk is cut short or outlived.
        std::weak_ptr<int> self = alive;
        // The state may be gone when the walk ends. The callback therefore tests its own copy of
        // the token first and reads this plain pointer only while the owner still exists.
        const RoleStateTool* guard = &tool;
        nurseAi->Move(
            target->Pos(), target->Orientation(),
            [this, self, guard](bool finish) {
                if (self.expired() || !guard->Alive()) return;
                MoveFinish(finish);
            },
            true, 0);
        nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Run, {});
        if (target->GetSceneEventType() == GetDefault()) {
            if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SpeedUpMaking();
            RoleTitleMgr::GetInstance().AddEmojiEvent(role, kHurryEmoji);
        }
    });
}

void Nurse_MovingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Nurse_MovingState::MoveFinish(bool finish) {
    if (finish && tool.IsCurrent()) {
        // The target is read again here, so one replaced during the walk is judged by its new
        // kind, not by the kind it had on entry.
        NurseData* data = nurseAi->GetNurseData();
        const RoleEventBehaviour* target = data ? data->MoveTargetEventBehaviour() : nullptr;
        if (target && target->GetSceneEventType() == GetDefault())
            nurseAi->ChangeWorking();
        else
            engine::log::Error(" 护士去哪");
    }
    if (RoleBase* role = tool.Role())
        if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->DefaultSpeedMaking();
}
