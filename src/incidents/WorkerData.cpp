/*
 * Clears a crew member's data and takes its role type from the virtual Kind().
 */
#include "incidents/WorkerData.h"

void WorkerData::Init(int32_t configID, RoleBase* role) {
    RoleData::Init(configID, role);
    RoleType(Kind());
    regionID = 0;
    index = 0;
    moveTargetEventBehaviour = {};
    isHaveHammer = false;
    isHaveChainsaw = false;
    isHaveCigar = false;
}
