/*
 * Keeps the marker over a department in one of four looks: locked, ready to open, being built and
 * open. Each setter returns early when the marker is already in that state, switches the masks,
 * swaps the two effects and records the new state last. Currency events ask
 * DepartmentMgr::DepartmentCanUnlock again and call the matching setter. When the department's
 * area opens, the recorded state is wiped first, because the setters would otherwise take the look
 * as already applied.
 */
#include "hospital/DepartmentLock.h"

#include <stdexcept>
#include <string>

#include "core/GameEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/RegionDataMgr.h"
#include "localisation/LanguageMgr.h"
#include "services/CrashlyticsMgr.h"

void DepartmentLock::Awake() {
    for (engine::Transform* child : transform().children())
        maskObjects.emplace_back(&child->gameObject());
    // The text is hidden with the masks until the marker shows; it is found all the same.
    textMesh = engine::Ref<engine::TextMesh>(gameObject().GetComponentInChildren<engine::TextMesh>(true));
    // UpdataAllDepartmentUnlock goes over registered markers only, so this must run before that
    // pass.
    DepartmentMgr::GetInstance().RegisterDepartmentLockMask(_departmentType, this);
    ShowText();
    QEventSystem::RegisterEvent(GameEvent::SwitchLanguage, this, &DepartmentLock::OnSwitchLanguage);
    QEventSystem::RegisterEvent(GameEvent::FinishUnlockRegion, this, &DepartmentLock::OnFinishUnlockRegion);
}

void DepartmentLock::Start() {
    QEventSystem::RegisterEvent(GameEvent::GoldChanged, this, &DepartmentLock::UpdateUnLockState);
    QEventSystem::RegisterEvent(GameEvent::DiamondChanged, this, &DepartmentLock::UpdateUnLockState);
}

// In a closed area the masks and the effect stay hidden, yet the state is still recorded as Lock.
// UnLockObj is the effect of this look and CanUnLockObj that of the next one, whatever their names
// suggest.
void DepartmentLock::Lock() {
    if (departmentLockType == LockStateType::Lock) return;
    const bool show = IsCanShow();
    ShowMasks(show);
    if (engine::GameObject* marker = UnLockObj()) marker->SetActive(show);
    RecycleCanUnLockObj();
    departmentLockType = LockStateType::Lock;
}

// The counterpart of Lock: the locked effect is given back before the ready one is taken, so the
// two are not held together.
void DepartmentLock::CanUnLock() {
    if (departmentLockType == LockStateType::CanUnLock) return;
    const bool show = IsCanShow();
    ShowMasks(show);
    RecycleUnLockObj();
    if (engine::GameObject* marker = CanUnLockObj()) marker->SetActive(show);
    departmentLockType = LockStateType::CanUnLock;
}

void DepartmentLock::UnLock() {
    if (departmentLockType == LockStateType::UnLock) return;
    ShowMasks(false);
    RecycleUnLockObj();
    RecycleCanUnLockObj();
    departmentLockType = LockStateType::UnLock;
}

// Hides the same things as UnLock; the countdown over the room is added by
// DepartmentMgr::StartUnlockDepartment.
void DepartmentLock::Building() {
    if (departmentLockType == LockStateType::Building) return;
    ShowMasks(false);
    RecycleUnLockObj();
    RecycleCanUnLockObj();
    departmentLockType = LockStateType::Building;
}

bool DepartmentLock::IsCanShow() const {
    const auto row = DepartmentDataMgr::GetInstance().GetDepartmentCell(_departmentType);
    return row && RegionDataMgr::GetInstance().IsUnlock(row->region());
}

float DepartmentLock::GetUnLockScale() const {
    const auto row = DepartmentDataMgr::GetInstance().GetDepartmentCell(_departmentType);
    return row ? row->unlockScale() : 1.0f;
}

int32_t DepartmentLock::RegionOfRow() const {
    const auto row = DepartmentDataMgr::GetInstance().GetDepartmentCell(_departmentType);
    return row ? row->region() : 0;
}

// An open marker stays open: the build countdown, not a currency change, opens the room.
void DepartmentLock::UpdateUnLockState(int32_t, const QEventSystem::Args&) {
    // Goes on only from states 0 to 3 other than UnLock, so gold dropping after a purchase cannot
    // lock an open room again.
    const auto current = static_cast<int32_t>(departmentLockType);
    if (departmentLockType == LockStateType::UnLock || current < 0 || current > 3) return;
    const LockStateType state = DepartmentMgr::GetInstance().DepartmentCanUnlock(_departmentType);
    if (state == departmentLockType) return;
    switch (state) {
        case LockStateType::Lock:
            Lock();
            break;
        case LockStateType::CanUnLock:
            CanUnLock();
            break;
        case LockStateType::Building:
            Building();
            break;
        default:
            break;
    }
}

void DepartmentLock::OnFinishUnlockRegion(int32_t, const QEventSystem::Args& param) {
    // Starts at -1 so that the report in the catch block shows whether the argument was read at
    // all.
    int32_t regionId = -1;
    try {
        regionId = param.at(0).AsInt();
        // Every marker hears every area's opening; only those whose row names this area go on.
        if (regionId != RegionOfRow()) return;
        // From no state, so that the masks and effects hidden while the area was locked show.
        departmentLockType = LockStateType::NULL_;
        DepartmentMgr& departments = DepartmentMgr::GetInstance();
        const LockStateType state = departments.DepartmentCanUnlock(_departmentType);
        if (state == LockStateType::Lock) {
            Lock();
        } else if (state == LockStateType::CanUnLock) {
            CanUnLock();
        } else if (state == LockStateType::UnLock) {
            // A room open before its area (a free one) takes its open look now, not at the next
            // start; its furniture is sorted after the open model has shown every piece.
            departments.DepartmentUnLock(_departmentType, LockStateType::UnLock);
            departments.UpdateDepartmentDevice(_departmentType);
        }
    } catch (const std::exception& e) {
        CrashlyticsMgr::GetInstance().LogException(e,
                                                   "_departmentType=   " + engine::ToString(_departmentType) +
                                                       "  _regionID = " + std::to_string(regionId));
        // The log entry adds the department and area; the error itself still travels on.
        throw;
    }
}

void DepartmentLock::OnSwitchLanguage(int32_t, const QEventSystem::Args&) {
    ShowText();
}

void DepartmentLock::ShowText() {
    if (textMesh != nullptr) textMesh->text(LanguageMgr::GetInstance().GetLanguageText(kTextKey));
}

// Masks whose object has been destroyed are skipped; the rest are still switched.
void DepartmentLock::ShowMasks(bool show) {
    for (const auto& mask : maskObjects)
        if (mask) mask->SetActive(show);
}
