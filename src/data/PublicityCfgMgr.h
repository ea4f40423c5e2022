#pragma once
// Holds the publicity configuration rows, by level.

#include <cstdint>
#include <optional>

#include "data/CfgMgrBase.h"
#include "data/PublicityCfg.h"

class PublicityCfgMgr : public CfgMgrBase<PublicityCfgMgr, PublicityCfg> {
  public:
    // The record with that level, or none.
    std::optional<PublicityCfg> GetDataBylevel(int32_t level) const { return Find(level); }

    static int32_t KeyOf(const PublicityCfg& record) { return record.level(); }

  private:
    friend class CfgMgrBase<PublicityCfgMgr, PublicityCfg>;
    PublicityCfgMgr() = default;
};
