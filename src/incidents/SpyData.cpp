/*
 * Sets up the base data first, then takes the speed from the configuration row and marks the role
 * as a spy.
 */
#include "incidents/SpyData.h"

#include "data/PatientConfig.h"

void SpyData::Init(int32_t configID, RoleBase* role) {
    RoleData::Init(configID, role);
    if (const auto row = Config::PatientConfig::getInstace().getCell(configID)) speed = row->speed();
    RoleType(::RoleType::Spy);
}
