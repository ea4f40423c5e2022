/*
 * Limits the ward's way of handing out spots by the number of hired nurses, through the two lists
 * the base class consults before it gives a spot.
 */
#include "patients/PharmacyWaitCtrl.h"

#include <algorithm>

#include "characters/RoleType.h"
#include "hospital/DepartmentDataMgr.h"

int32_t PharmacyWaitCtrl::NurseCount() {
    const auto* hired = DepartmentDataMgr::GetInstance().GetDepartmentRoleTypeIDs(::DepartmentType::Pharmacy,
                                                                                  RoleType::PharmacyNurse);
    return hired ? static_cast<int32_t>(hired->Count()) : 0;
}

WardWaitCtrl::PointList PharmacyWaitCtrl::DepartmentAllCureList() {
    const PointList& all = AllSpots();
    // Five counters and three nurses give the first three; extra nurses add nothing.
    const auto served = std::min<size_t>(all.size(), static_cast<size_t>(NurseCount()));
    return PointList(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(served));
}

WardWaitCtrl::PointList PharmacyWaitCtrl::CanUseCureList() {
    const PointList& free = FreeSpots();
    const auto inUse = static_cast<int32_t>(AllSpots().size() - free.size());
    // With five counters, three free and three nurses, two are in use and one may still be given.
    const int32_t left = std::clamp(NurseCount() - inUse, 0, static_cast<int32_t>(free.size()));
    return PointList(free.begin(), free.begin() + left);
}
