#pragma once
// The scene side of the hospital's departments. Created before the furniture index, which reads the
// department rows filed here: every row of the department table, of either hospital, under its type.

#include "core/Singleton.h"
#include "data/DepartmentConfig.h"
#include "engine/base/Dictionary.h"
#include "hospital/DepartmentType.h"

class DepartmentMgr : public Strake::Common::Singleton<DepartmentMgr> {
  public:
    void Init() override;
    void InitDepartmentTransform();

    // The department's table row; none, with the type in the error log, when the table has no row for it.
    Config::DepartmentConfig::CellPtr GetDepartmentSceneInfoCell(DepartmentType departmentType) const;

  private:
    engine::Dictionary<DepartmentType, Config::DepartmentConfig::CellPtr> departmentSceneInfoCells;
};
