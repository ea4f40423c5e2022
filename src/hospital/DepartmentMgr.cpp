#include "hospital/DepartmentMgr.h"

#include <stdexcept>
#include <string>

#include "engine/base/Log.h"

void DepartmentMgr::Init() {
    InitDepartmentTransform();
}

void DepartmentMgr::InitDepartmentTransform() {
    const auto& table = Config::DepartmentConfig::getInstace();
    for (const std::string& key : table.GetKeys()) {
        Config::DepartmentConfig::CellPtr row = table.getCell(key);
        const auto type = static_cast<DepartmentType>(row->type());
        // Each department has one row; a second one is a fault in the table.
        if (!departmentSceneInfoCells.Add(type, row))
            throw std::logic_error("department table holds type " + engine::ToString(type) + " twice");
    }
}

Config::DepartmentConfig::CellPtr DepartmentMgr::GetDepartmentSceneInfoCell(
    DepartmentType departmentType) const {
    if (const auto* row = departmentSceneInfoCells.Find(departmentType)) return *row;
    engine::log::Error("{}", engine::ToString(departmentType));
    return nullptr;
}
