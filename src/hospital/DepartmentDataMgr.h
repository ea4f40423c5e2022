#pragma once
// The saved department records of the current hospital: their furniture, devices and bonuses.
// Building the records comes with the hospital structure; the department list is read from the
// record already.

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "hospital/DepartmentType.h"

class DepartmentDataMgr : public Strake::Common::Singleton<DepartmentDataMgr> {
  public:
    void Init() override {}

    void InitDepartmentData() {}
    void InitDepartmentDeviceInfo() {}
    // The departments of the current hospital's record (looked up, never created).
    std::vector<DepartmentType> GetAllDepartmentTypes() const;
    // The language text of the department row's name; empty without a row.
    std::string GetDepartmentName(DepartmentType type) const;
    void Clear() {}
};
