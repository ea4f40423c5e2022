/*
 * Sets up the handyman's components, keeps his hand props in step with the flags in his data, and
 * passes breakdowns and repair taps on to his brain and his walk. The brain reads those flags to
 * decide what he can do next, so props are shown and hidden through ShowTool and ShowVacuum.
 * Handlers registered on setup are taken off again on recycling, together with the watches that
 * his brain and walk hold.
 */
#include "staff/Cleaner.h"

#include <vector>

#include "characters/RoleAnimator.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentMgr.h"
#include "staff/CleanerAI.h"
#include "staff/CleanerData.h"
#include "staff/CleanerNavMeshAgent.h"
#include "staff/Cleaner_FixState.h"

namespace {

// Reuses a component already on the object and adds one only when none is found, so a second
// registration makes no duplicate. The slot ends up pointing at whichever was used.
template <class T>
T* CleanerComponent(engine::GameObject& obj, engine::Ref<T>& slot) {
    T* found = obj.GetComponent<T>();
    if (!found) found = &obj.AddComponent<T>();
    slot = engine::Ref<T>(found);
    return found;
}

}  // namespace

void CleanerData::Init(int32_t configID, RoleBase* role) {
    NurseData::Init(configID, role);
    RoleType(::RoleType::Cleaners);
    if (const Config::StaffCell* row = StaffCell()) RoleSex(static_cast<::RoleSex>(row->sexType()));
    // A data object used for a new life must not start with the last one's props or repair job.
    // Clearing the job resets only the department, which is what HasAssignment tests; the device
    // index keeps its old number.
    isHaveTool = false;
    isHaveVacuum = false;
    ClearAssignment();
}

void Cleaner::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    // The staff registration finds these same components as the brain, data and navigation.
    CleanerComponent(obj, cleanerAi);
    CleanerComponent(obj, cleanerData);
    CleanerComponent(obj, cleanerNavMeshAgent);
    Nurse::RegisterComponent();
    // Both registrations have their counterpart in UnregisterHandlers; an event added here needs
    // one there too.
    QEventSystem::RegisterEvent(GameEvent::DepartmentDeviceError, this,
                                &Cleaner::OnDepartmentDeviceErrorState);
    QEventSystem::RegisterEvent(GameEvent::ClickRepairBtn, this, &Cleaner::OnClickRepairBtn);
}

void Cleaner::Recycle() {
    RoleBase::Recycle();
    LeaveRepairLists();
    UnregisterHandlers();
    ShowTool(false);
    ShowVacuum(false);
}

void Cleaner::LeaveRepairLists() {
    // Without a department manager there are no lists to leave, and GetInstance is not called.
    if (!DepartmentMgr::HasInstance()) return;
    for (auto& [type, lists] : DepartmentMgr::GetInstance().departmentErrorCleaners)
        for (auto& [device, list] : lists)
            std::erase_if(list, [this](const engine::Ref<Cleaner>& listed) { return listed.Get() == this; });
}

void Cleaner::UnregisterHandlers() {
    QEventSystem::UnRegisterEvent(GameEvent::DepartmentDeviceError, this,
                                  &Cleaner::OnDepartmentDeviceErrorState);
    QEventSystem::UnRegisterEvent(GameEvent::ClickRepairBtn, this, &Cleaner::OnClickRepairBtn);
    // The brain and the walk registered their own handlers in Init, so each takes its own off
    // here.
    if (CleanerAI* ai = cleanerAi.Get()) ai->EndGhostWatch();
    if (::CleanerNavMeshAgent* agent = cleanerNavMeshAgent.Get()) agent->EndPowerUpWatch();
}

::CleanerData* Cleaner::CleanerData() const {
    return cleanerData.Get();
}
::CleanerNavMeshAgent* Cleaner::CleanerNavMeshAgent() const {
    return cleanerNavMeshAgent.Get();
}
CleanerAI* Cleaner::CleanerAi() const {
    return cleanerAi.Get();
}

engine::GameObject* Cleaner::ToolObj() {
    return Prop(toolObj, "BanShou_R", false);
}

engine::GameObject* Cleaner::VacuumObj() {
    engine::GameObject* vacuum = Prop(vacuumObj, "XiChenQi_R", false);
    Prop(vacuumObj2, "XiChenQiBeiBao_Spine", false);
    // The suction effect is the vacuum's first child, looked up once and kept until the vacuum is
    // put away.
    if (vacuum && !vacuumEffectObj)
        if (engine::Transform* effect = vacuum->transform().GetChild(0))
            vacuumEffectObj = ObjRef(&effect->gameObject());
    return vacuum;
}

// Showing calls the other prop's hiding branch, and a hiding branch calls neither show method, so
// the two cannot loop. With the wrench in hand, ShowVacuum(true) first recycles the wrench and
// clears IsHaveTool, then shows the vacuum and sets IsHaveVacuum.
void Cleaner::ShowTool(bool show) {
    if (show) {
        ShowVacuum(false);
        if (engine::GameObject* wrench = ToolObj()) wrench->SetActive(true);
    } else {
        RecycleProp(toolObj);
    }
    if (::CleanerData* data = cleanerData.Get()) data->IsHaveTool(show);
}

void Cleaner::ShowVacuum(bool show) {
    if (show) {
        ShowTool(false);
        if (engine::GameObject* vacuum = VacuumObj()) vacuum->SetActive(true);
        // The backpack is read after VacuumObj because that call is what fills vacuumObj2.
        if (engine::GameObject* pack = vacuumObj2.Get()) pack->SetActive(true);
    } else if (vacuumObj) {
        // A vacuum goes back to its pool with its suction off.
        ShowVacuumEffect(false);
        // The effect belongs to the vacuum being returned; dropping the reference makes the next
        // vacuum look up its own child.
        vacuumEffectObj = nullptr;
        RecycleProp(vacuumObj);
        RecycleProp(vacuumObj2);
    }
    if (::CleanerData* data = cleanerData.Get()) data->IsHaveVacuum(show);
}

void Cleaner::ShowVacuumEffect(bool show) {
    if (engine::GameObject* effect = vacuumEffectObj.Get()) effect->SetActive(show);
}

bool Cleaner::IsCanCatchGhost() const {
    const ::CleanerData* data = cleanerData.Get();
    const CleanerAI* ai = cleanerAi.Get();
    return data && data->IsHaveVacuum() && ai && ai->IsCanCatchGhost();
}

bool Cleaner::IsCatchingGhost() const {
    const CleanerAI* ai = cleanerAi.Get();
    return ai && ai->IsCatchingGhost();
}

RoleAnimatorState Cleaner::Animation() const {
    const RoleAnimator* animator = GetAnimator();
    return animator ? animator->RoleAnimatorState() : RoleAnimatorState::Ani_Idle;
}

void Cleaner::OnDepartmentDeviceErrorState(int32_t, const QEventSystem::Args& args) {
    CleanerAI* ai = cleanerAi.Get();
    // A breakdown does not interrupt a repair already under way.
    if (args.empty() || !ai || ai->IsFixState()) return;
    ai->ChangeThink();
}

void Cleaner::OnClickRepairBtn(int32_t, const QEventSystem::Args&) {
    CleanerAI* ai = cleanerAi.Get();
    ::CleanerNavMeshAgent* agent = cleanerNavMeshAgent.Get();
    if (!ai || !agent || !ai->IsFixState()) return;
    // Only a walk to the repair can be hurried. The first tap changes the animation to Ani_Run, so
    // further taps stop here while he runs.
    if (Animation() != RoleAnimatorState::Ani_Move) return;
    ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Run, {});
    const engine::ObjectLife life(&gameObject());
    agent->ClickAddMoveSpeed([this, ai, life] {
        // The burst ends later, when he may have been recycled, left the repair or begun to work
        // on the device. Slowing to Ani_Move in those cases would overwrite the animation of
        // whatever he does by then, so all three are checked, his life first.
        if (life.Alive() && ai->IsFixState() && Animation() == RoleAnimatorState::Ani_Run)
            ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
    });
}
