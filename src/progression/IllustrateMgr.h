#pragma once
// The collection book of patients, departments and staff.

#include <cstdint>
#include <vector>

#include "core/Singleton.h"

class IllustrateMgr : public Strake::Common::Singleton<IllustrateMgr> {
  public:
    void Init() override {}

    // The patient ids newly entered in the book: nothing is collected yet.
    const std::vector<int32_t>& NewIllustrateIdList() const { return newIllustrateIdList; }

  private:
    std::vector<int32_t> newIllustrateIdList;
};
