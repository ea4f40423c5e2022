#pragma once
// The collection book of patients, departments and staff.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/IllusDepartRoleConfig.h"
#include "hospital/DepartmentType.h"

class IllustrateMgr : public Strake::Common::Singleton<IllustrateMgr> {
  public:
    void Init() override {}

    // The patient ids newly entered in the book: nothing is collected yet.
    const std::vector<int32_t>& NewIllustrateIdList() const { return newIllustrateIdList; }

    // Entering a department or staff row in the book comes with the book; until then it keeps nothing.
    void AddIllustrate(int32_t) {}
    void AddIllustrate(const std::string&) {}

  private:
    std::vector<int32_t> newIllustrateIdList;

  public:
    // neutral until built
    // The row is in the collection book.
    bool IsHaveIllustrate(int32_t configID) const;
    // The book's department scene rows whose type is the department, in table order; empty when none.
    std::vector<Config::IllusDepartRoleConfig::CellPtr> GetIllusDepartRoleCell(
        DepartmentType departType) const;
};
