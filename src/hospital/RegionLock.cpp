/*
 * Runs the marker that stands on an area: it registers with RegionMgr, shows one of two effects or
 * none, and tells whether a point lies on its ground. RegionMgr drives it through IsShowLockState
 * and SetState, while gold and diamond events check the price again for a marker that already
 * shows an effect. SetState makes each change of effect and stores the new state last; that stored
 * state decides whether later money events count.
 */
#include "hospital/RegionLock.h"

#include <glm/geometric.hpp>

#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/RegionDataMgr.h"
#include "hospital/RegionMgr.h"
#include "localisation/LanguageMgr.h"

void RegionLock::Awake() {
    boxCollider = engine::Ref<engine::BoxCollider>(gameObject().GetComponent<engine::BoxCollider>());
    if (engine::Transform* caption = transform().Find("Text"))
        textMesh = engine::Ref<engine::TextMesh>(caption->gameObject().GetComponent<engine::TextMesh>());
    WriteCaption();
    // Registering comes after the collider and caption are fetched: AddRegionLock may apply the
    // area's state at once, and SetState then shows or hides the caption.
    RegionMgr::GetInstance().AddRegionLock(regionID, *this);
    QEventSystem::RegisterEvent(GameEvent::GoldChanged, this, &RegionLock::UpdateUnLockState);
    QEventSystem::RegisterEvent(GameEvent::DiamondChanged, this, &RegionLock::UpdateUnLockState);
    QEventSystem::RegisterEvent(GameEvent::SwitchLanguage, this, &RegionLock::OnSwitchLanguage);
}

float RegionLock::BoxMagnitude() const {
    return boxCollider != nullptr ? glm::length(boxCollider->size()) : 0.0f;
}

bool RegionLock::IsInRegion(const engine::Vector3& pos) const {
    if (boxCollider == nullptr) return false;
    const engine::Bounds bounds = boxCollider->bounds();
    // The box's own centre height replaces the point's, so only x and z decide.
    return bounds.Contains({pos.x, bounds.center.y, pos.z});
}

void RegionLock::IsShowLockState(bool isShow) {
    if (isShow && ShowUnLock)
        UpdateUnLockState();
    else
        SetState(LockStateType::UnLock);
}

void RegionLock::UpdateUnLockState() {
    const auto row = getRegionCell();
    if (!row) return;
    const PlayerMgr& player = PlayerMgr::GetInstance();
    // All three limits are inclusive: a row asking 3 departments, 500 gold and 0 diamonds is met
    // by exactly 3 departments and 500 gold.
    const bool enough =
        DepartmentMgr::GetInstance().GetAllTpyesUnlockedDepartmentCount() >= row->unLockDepartmentNum() &&
        player.Gold() >= row->money() && player.Diamond() >= row->diamond();
    SetState(enough ? LockStateType::CanUnLock : LockStateType::Lock);
}

void RegionLock::UpdateUnLockState(int32_t, const QEventSystem::Args&) {
    // A marker without an effect ignores money events; otherwise earning gold would bring an
    // effect back over an open or building area.
    if (ShowUnLock && (lockStateType == LockStateType::Lock || lockStateType == LockStateType::CanUnLock))
        UpdateUnLockState();
}

void RegionLock::SetState(LockStateType stateType) {
    // With ShowUnLock off nothing changes, not even lockStateType, so money events stay ignored as
    // well.
    if (!ShowUnLock) return;
    switch (stateType) {
        case LockStateType::CanUnLock:
            RecycleUnLockObj();
            TurnEffect(CanUnLockObj());
            ShowCaption(true);
            break;
        case LockStateType::UnLock:
            RecycleUnLockObj();
            RecycleCanUnLockObj();
            ShowCaption(false);
            break;
        case LockStateType::Lock:
            TurnEffect(UnLockObj());
            RecycleCanUnLockObj();
            ShowCaption(true);
            break;
        default:
            engine::log::Error("RegionLock {}: no marker for the state {}", regionID,
                               engine::ToString(stateType));
            // Leaves before the state is stored, so the marker keeps its previous one.
            return;
    }
    WriteCaption();
    lockStateType = stateType;
}

void RegionLock::OnSwitchLanguage(int32_t, const QEventSystem::Args&) {
    WriteCaption();
}

Config::RegionConfig::CellPtr RegionLock::getRegionCell() const {
    // Only a found row is kept; a miss is looked up again on the next call.
    if (!regionCell) regionCell = RegionDataMgr::GetInstance().GetRegionCell(regionID);
    return regionCell;
}

float RegionLock::GetUnLockScale() const {
    const auto row = getRegionCell();
    return row ? row->unlockScale() : 1.0f;
}

// Hidden or not: whatever shows the caption later shows it in the player's language.
void RegionLock::WriteCaption() {
    if (textMesh != nullptr) textMesh->text(LanguageMgr::GetInstance().GetLanguageText(kCaptionKey));
}

void RegionLock::ShowCaption(bool show) {
    if (textMesh != nullptr) textMesh->gameObject().SetActive(show);
}

void RegionLock::TurnEffect(engine::GameObject* effect) {
    const auto row = getRegionCell();
    // The rotation is set, not added, so an effect that is turned again on each state change keeps
    // the same angle.
    if (effect && row)
        effect->transform().SetLocalRotation(
            engine::math::Euler(0.0f, static_cast<float>(row->UnLockAngles()), 0.0f));
}
