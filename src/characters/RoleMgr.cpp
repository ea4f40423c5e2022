#include "characters/RoleMgr.h"

#include "characters/RoleBase.h"
#include "core/ResourceMgr.h"
#include "data/PatientConfig.h"
#include "engine/base/Log.h"

Patient* RoleMgr::ClickCreatePatient() {
    engine::log::Info("RoleMgr::ClickCreatePatient: no characters yet");
    return nullptr;
}

Patient* RoleMgr::CreateCameraFollowPatient() {
    engine::log::Info("RoleMgr::CreateCameraFollowPatient: no characters yet");
    return nullptr;
}

void RoleMgr::CreateRandomOfflinePatients(int32_t count) {
    engine::log::Info("RoleMgr::CreateRandomOfflinePatients {}: no characters yet", count);
}

bool RoleMgr::IsHidePatient(int32_t configId) const {
    const auto row = Config::PatientConfig::getInstace().getCell(configId);
    return row && row->hide() == 1;
}

void RoleMgr::Recycle(RoleBase* role) {
    if (role) ResourceMgr::GetInstance().Recycle(&role->gameObject(), false);
}
