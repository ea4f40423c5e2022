/*
 * Decides when the mini-map shows and feeds it with data. ShowMiniMap is meant to be called again
 * and again with the current wish, and it compares game times to delay both showing and hiding.
 * While showMap is set, Update collects the characters of each kind every frame, turns their
 * positions into map coordinates and passes them to MiniMapCtrl. Unlock events refresh the area
 * and department pictures. The control is held by reference and tested before use, so calls made
 * without one draw nothing.
 */
#include "core/MiniMapMgr.h"

#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "characters/RoleType.h"
#include "core/GameEvent.h"
#include "core/MiniMapCtrl.h"
#include "core/PlayerMgr.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/RegionDataMgr.h"
#include "hospital/RegionMgr.h"
#include "incidents/FightMgr.h"
#include "ui/PromptText.h"

namespace {

// The live characters of the kind in no particular department.
std::vector<engine::Ref<engine::Transform>> GetAllRoleTypeRole(RoleType type) {
    std::vector<engine::Ref<engine::Transform>> out;
    // A null list means there is nobody of this kind and gives an empty result, which clears the
    // icons of that kind.
    if (const auto* roles = RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::Unkown, type))
        for (const auto& [id, role] : *roles)
            if (role) out.emplace_back(&role->transform());
    return out;
}

float GameTime() {
    // Without an engine the time stays 0, which ShowMiniMap reads as no request begun, so neither
    // delay can run out.
    return engine::Engine::HasCurrent() ? static_cast<float>(engine::Time::GameTime()) : 0.0f;
}

}  // namespace

MiniMapMgr::~MiniMapMgr() {
    // The frame callback captures this, so it has to end before the object does; the same goes for
    // the two event handlers.
    m_update.Dispose();
    QEventSystem::UnRegisterEvent(GameEvent::FinishUnlockRegion, this, &MiniMapMgr::OnFinishUnlockRegion);
    QEventSystem::UnRegisterEvent(GameEvent::FinishUnlockDepartment, this,
                                  &MiniMapMgr::OnFinishUnlockDepartment);
}

void MiniMapMgr::Init() {
    QEventSystem::RegisterEvent(GameEvent::FinishUnlockRegion, this, &MiniMapMgr::OnFinishUnlockRegion);
    QEventSystem::RegisterEvent(GameEvent::FinishUnlockDepartment, this,
                                &MiniMapMgr::OnFinishUnlockDepartment);
    // Without an engine there is no frame callback, and the icons move only if Update is called
    // directly.
    if (engine::Engine::HasCurrent()) m_update = engine::Scheduler::Get().EveryFrame([this] { Update(); });
}

void MiniMapMgr::SetMiniMapCtrl(MiniMapCtrl* ctrl) {
    miniMapCtrl = ctrl;
}

void MiniMapMgr::InitMap() {
    UpdateRegionState();
    UpdateDepartment();
}

void MiniMapMgr::UpdateRegionState() {
    const int32_t count = RegionMgr::GetInstance().GetRegionCount();
    // Area ids run from 1 to count inclusive, matching the offset of 1 in
    // MiniMapCtrl::SetRegionState.
    for (int32_t regionID = 1; regionID <= count; ++regionID)
        SetRegionMap(regionID);
}

void MiniMapMgr::UpdateDepartment() {
    for (DepartmentType type : DepartmentMgr::GetInstance().GetDepartStateList())
        SetDepartmentMap(type);
}

void MiniMapMgr::SetRegionMap(int32_t regionID) {
    if (MiniMapCtrl* ctrl = miniMapCtrl.Get())
        ctrl->SetRegionState(regionID,
                             static_cast<int32_t>(RegionMgr::GetInstance().GetRegionState(regionID)));
}

void MiniMapMgr::SetDepartmentMap(DepartmentType departmentType) {
    if (MiniMapCtrl* ctrl = miniMapCtrl.Get())
        ctrl->SetDepartmentState(departmentType,
                                 DepartmentMgr::GetInstance().IsDepartmentUnlock(departmentType));
}

void MiniMapMgr::OnFinishUnlockRegion(int32_t, const QEventSystem::Args& args) {
    // All areas are read again, whatever the event carries; its first argument only decides
    // whether the hint about the map appears.
    UpdateRegionState();
    if (!args.empty() && args[0].IsInt() && args[0].AsInt() == ShowMapRegion)
        PromptText::CreatePromptText("h_tip30");
}

void MiniMapMgr::OnFinishUnlockDepartment(int32_t, const QEventSystem::Args& args) {
    // An event whose first argument is missing or not an enum is ignored.
    if (!args.empty() && args[0].IsEnum()) SetDepartmentMap(args[0].AsEnum<DepartmentType>());
}

bool MiniMapMgr::IsCanShowMiniMap() {
    return RegionDataMgr::GetInstance().IsUnlock(ShowMapRegion) &&
           PlayerMgr::GetInstance().IsMiniMapEnabled();
}

// Each call either starts a delay or checks it, so nothing happens between calls. With true at
// 10.0 s the wait begins, at 10.5 s it is too short, and at 10.8 s the map shows, as 0.8 is over
// 0.7. One call with false in between sets showTime back to 0 and the wait starts afresh.
void MiniMapMgr::ShowMiniMap(bool isShow) {
    if (!IsCanShowMiniMap()) {
        // A map that may no longer show (the setting was just turned off) goes at once.
        if (showMap) {
            if (MiniMapCtrl* ctrl = miniMapCtrl.Get()) ctrl->ShowMap(false);
            showMap = false;
        }
        return;
    }
    const float t = GameTime();
    if (isShow) {
        if (showTime == 0) {
            showTime = t;
        } else if (t - showTime > kShowDelay) {
            if (MiniMapCtrl* ctrl = miniMapCtrl.Get()) ctrl->ShowMap(true);
            showMap = true;
        }
        hideTime = 0;
    } else {
        if (hideTime == 0) {
            hideTime = t;
        } else if (t - hideTime > kHideDelay) {
            if (MiniMapCtrl* ctrl = miniMapCtrl.Get()) ctrl->ShowMap(false);
            showMap = false;
        }
        // Cleared on each call with false, even while the map is still up, so the next drag has to
        // last the full delay again.
        showTime = 0;
    }
}

// Swaps the axes as well as scaling. The point (0.4, 0, 12.6) gives v = (-70, 0, -70) and so the
// map position (70, -70, -70); centrePos itself lands on the origin.
engine::Vector3 MiniMapMgr::ToMapPos(const engine::Vector3& pos) const {
    const engine::Vector3 v = (centrePos - pos) * kMapScale;
    return {-v.z, v.x, v.z};
}

void MiniMapMgr::UpdateCameraPos(const engine::Vector3& pos) {
    if (MiniMapCtrl* ctrl = miniMapCtrl.Get()) ctrl->SetCameraPos(ToMapPos(pos));
}

void MiniMapMgr::Update() {
    // showMap is cleared when the fade-out begins, so the icons stand still while the map fades.
    if (!showMap) return;
    UpdateGhost();
    UpdateSpy();
    UpdateDeath();
    UpdateFight();
}

void MiniMapMgr::UpdateGhost() {
    SetMiniMapIcon(MiniMapIconType::map_ghost, GetAllRoleTypeRole(RoleType::Ghost));
}

void MiniMapMgr::UpdateSpy() {
    SetMiniMapIcon(MiniMapIconType::map_spy, GetAllRoleTypeRole(RoleType::Spy));
}

void MiniMapMgr::UpdateDeath() {
    SetMiniMapIcon(MiniMapIconType::map_death, GetAllRoleTypeRole(RoleType::Death));
}

void MiniMapMgr::UpdateFight() {
    SetMiniMapIcon(MiniMapIconType::map_fight, FightMgr::GetInstance().Fighters());
}

void MiniMapMgr::SetMiniMapIcon(MiniMapIconType miniMapIconType,
                                const std::vector<engine::Ref<engine::Transform>>& allRole) {
    MiniMapCtrl* ctrl = miniMapCtrl.Get();
    if (!ctrl) return;
    std::vector<engine::Vector3> positions;
    positions.reserve(allRole.size());
    // Characters destroyed since the list was made are skipped, and the control sizes its icon
    // list by the positions that remain.
    for (const auto& role : allRole)
        if (const engine::Transform* t = role.Get()) positions.push_back(ToMapPos(t->position()));
    ctrl->SetMiniMapIconDic(miniMapIconType, positions);
}
