/*
 * Keeps a sweeper's claim on litter in step on both sides, the spot held here and the cleaner
 * noted on the piece. UpdateTrashEventBehaviour makes the claim and CleanFinish undoes it.
 */
#include "staff/RealCleanerData.h"

#include "characters/RoleBase.h"
#include "incidents/TrashItem.h"
#include "incidents/TrashMgr.h"

void RealCleanerData::Init(int32_t configID, RoleBase* role) {
    NurseData::Init(configID, role);
    // Set after the base Init, so that this role type is the one that stands.
    RoleType(RoleType::RealCleaners);
    if (const Config::StaffCell* row = StaffCell()) RoleSex(static_cast<::RoleSex>(row->sexType()));
    isHaveBesom = false;
    wipeTargetEventBehaviour = nullptr;
    cleanerTrashEventBehaviour = nullptr;
}

bool RealCleanerData::UpdateTrashEventBehaviour() {
    if (!cleanerTrashEventBehaviour)
        cleanerTrashEventBehaviour = PointRef(TrashMgr::GetInstance().GetNoCleanerTrashRoleEventBehaviour());
    if (::TrashItem* piece = TrashItem()) piece->SetCleaner(gameObject().GetComponent<RoleBase>());
    return cleanerTrashEventBehaviour != nullptr;
}

::TrashItem* RealCleanerData::TrashItem() const {
    RoleEventBehaviour* spot = cleanerTrashEventBehaviour.Get();
    return spot ? TrashMgr::GetInstance().GetTrashItem(spot) : nullptr;
}

void RealCleanerData::CleanFinish() {
    // The piece is found through the held spot, so it has to be freed before the spot is
    // forgotten.
    if (::TrashItem* piece = TrashItem()) piece->SetCleaner(nullptr);
    cleanerTrashEventBehaviour = nullptr;
}
