#include "hospital/DepartmentDataMgr.h"

#include "core/PlayerMgr.h"
#include "hospital/DepartmentMgr.h"
#include "localisation/LanguageMgr.h"

std::vector<DepartmentType> DepartmentDataMgr::GetAllDepartmentTypes() const {
    const PlayerData& data = PlayerMgr::GetInstance().GetData();
    if (!data.HospitalAllData) return {};
    const HospitalData* hospital = data.HospitalAllData->Find(data.CurrentHospitalID);
    if (!hospital || !hospital->DepartmentDataDic) return {};
    return hospital->DepartmentDataDic->Keys();
}

std::string DepartmentDataMgr::GetDepartmentName(DepartmentType type) const {
    const auto row = DepartmentMgr::GetInstance().GetDepartmentSceneInfoCell(type);
    return row ? LanguageMgr::GetInstance().GetLanguageText(row->name()) : std::string();
}
