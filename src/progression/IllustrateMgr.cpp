#include "progression/IllustrateMgr.h"

#include "core/PlayerMgr.h"

bool IllustrateMgr::IsHaveIllustrate(int32_t configID) const {
    const auto& book = PlayerMgr::GetInstance().GetData().IllustrateData;
    return book && book->IllustrateHashSet.Contains(configID);
}

std::vector<Config::IllusDepartRoleConfig::CellPtr> IllustrateMgr::GetIllusDepartRoleCell(
    DepartmentType departType) const {
    std::vector<Config::IllusDepartRoleConfig::CellPtr> rows;
    for (const auto& [key, row] : Config::IllusDepartRoleConfig::getInstace().AllData)
        if (row->type() == static_cast<int32_t>(departType)) rows.push_back(row);
    return rows;
}
