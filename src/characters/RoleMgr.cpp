#include "characters/RoleMgr.h"

#include "data/PatientConfig.h"

bool RoleMgr::IsHidePatient(int32_t configId) const {
    const auto row = Config::PatientConfig::getInstace().getCell(configId);
    return row && row->hide() == 1;
}
