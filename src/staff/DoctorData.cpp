/*
 * Runs the nurse's setup first, so that the CureDoctor type is written last and stands.
 */
#include "staff/DoctorData.h"

#include "characters/RoleType.h"
#include "data/OtherRoleConfig.h"

void DoctorData::Init(int32_t configID, RoleBase* role) {
    NurseData::Init(configID, role);
    if (Config::OtherRoleConfig::getInstace().getCell(configID)) RoleType(::RoleType::CureDoctor);
}
