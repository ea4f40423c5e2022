#pragma once
// Holds the nurse configuration rows, by level.

#include <cstdint>
#include <optional>

#include "data/CfgMgrBase.h"
#include "data/NurseCfg.h"

class NurseCfgMgr : public CfgMgrBase<NurseCfgMgr, NurseCfg> {
  public:
    // The record with that level, or none.
    std::optional<NurseCfg> GetDataBylevel(int32_t level) const { return Find(level); }

    static int32_t KeyOf(const NurseCfg& record) { return record.level(); }

  private:
    friend class CfgMgrBase<NurseCfgMgr, NurseCfg>;
    NurseCfgMgr() = default;
};
