#pragma once
// Holds the bundle index, by bundle id.

#include <cstdint>
#include <optional>

#include "data/AssetBundleInfoCfg.h"
#include "data/CfgMgrBase.h"

class AssetBundleInfoCfgMgr : public CfgMgrBase<AssetBundleInfoCfgMgr, AssetBundleInfoCfg> {
  public:
    // The record with that id, or none.
    std::optional<AssetBundleInfoCfg> GetDataByid(int32_t id) const { return Find(id); }

    static int32_t KeyOf(const AssetBundleInfoCfg& record) { return record.id(); }

  private:
    friend class CfgMgrBase<AssetBundleInfoCfgMgr, AssetBundleInfoCfg>;
    AssetBundleInfoCfgMgr() = default;
};
