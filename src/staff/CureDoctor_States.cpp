/*
 * Holds the behaviour of the cure doctor's states, above all the cure visit. Entering the cure
 * state looks at the department: Frog plays the kiss and goes back to work when the animation's
 * callback comes, while the others go back at once. The heart runs on the global scheduler beside
 * the state, so leaving the state does not cancel it.
 */
#include "characters/RoleEventBehaviour.h"
#include "core/CSUtils.h"
#include "core/EffectName.h"
#include "core/ResourceMgr.h"
#include "engine/time/Scheduler.h"
#include "hospital/GameSceneEventTarget.h"
#include "staff/CureDoctor.h"
#include "staff/CureDoctorAI.h"
#include "staff/CureDoctor_CureState.h"
#include "staff/CureDoctor_MovingState.h"
#include "staff/CureDoctor_ThinkState.h"
#include "staff/CureDoctor_WorkingState.h"
#include "staff/NurseData.h"

void CureDoctor_ThinkState::ChangeMoving() {
    ChangeState<CureDoctor_MovingState>();
}

float CureDoctor_WorkingState::DetectionWorkingIntervalTime() const {
    // Drawn anew at each call, so doctors seated together do not keep the same beat.
    return CSUtils::RandomFloat(4.0f, 5.5f);
}

void CureDoctor_WorkingState::PlayWorkAni() {
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_DefaultSit, {});
}

CureDoctor_CureState::CureDoctor_CureState(CureDoctorAI& ai) : tool(*this, ai), cureDoctorAi(&ai) {}

void CureDoctor_CureState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    StartCure();
}

void CureDoctor_CureState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void CureDoctor_CureState::StartCure() {
    const NurseData* data = cureDoctorAi->GetNurseData();
    if (data && data->BelongDepartmentType() == DepartmentType::Frog) {
        StartForeCure();
        return;
    }
    // Only the Frog clinic's treatment needs the doctor; elsewhere nothing would end the visit.
    cureDoctorAi->ChangeWorking();
}

void CureDoctor_CureState::StartForeCure() {
    const CureDoctor* doctor = cureDoctorAi->GetDoctor();
    const NurseData* data = cureDoctorAi->GetNurseData();
    if (!doctor || !data) return;
    cureDoctorAi->SetRoleAnimatorState(RoleAnimatorState::Ani_KISS,
                                       tool.IfCurrent([this] { cureDoctorAi->ChangeWorking(); }));
    // The heart belongs to the device, not to the doctor: it shows and goes whatever she does.
    const DepartmentType department = data->BelongDepartmentType();
    // Copied out as plain values because the callback may run after the doctor has left this
    // state; it uses neither the state nor the doctor.
    const int32_t device = doctor->CureDeviceIndex();
    engine::Scheduler::Get().After(LoveDelay, [department, device] {
        // The point is looked up when the heart is due, not when the kiss starts. If it has gone
        // by then, no heart is shown.
        GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
        RoleEventBehaviour* point = points ? points->GetCureEventBehaviour(department, device) : nullptr;
        if (!point) return;
        engine::GameObject* love = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Love);
        if (!love) return;
        love->transform().SetParent(&point->transform(), false);
        love->transform().SetPosition(point->Pos() + engine::Vector3(0, 1, 0));
        love->transform().SetLocalScale(engine::Vector3(1, 1, 1));
        // Lets the second callback see whether the heart still exists before recycling it. Counted
        // from the kiss's start, the heart appears at 0.3 seconds and goes at about 1.3.
        const engine::Ref<engine::GameObject> held(love);
        engine::Scheduler::Get().After(LoveLife, [held] {
            if (held) ResourceMgr::GetInstance().Recycle(held.Get(), true);
        });
    });
}
