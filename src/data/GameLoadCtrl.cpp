#include "data/GameLoadCtrl.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "data/AssetBundleInfoCfgMgr.h"
#include "data/AssetbundleLoadMgr.h"

namespace {

// The smallest id from `from` to the index's last id that has a row; ids without a row are skipped.
std::optional<int32_t> NextIndexedId(const AssetBundleInfoCfgMgr& index, int32_t from) {
    const int32_t last = index.GetMaxID();
    std::optional<int32_t> next;
    for (const auto& entry : index.Dict())
        if (entry.first >= from && entry.first <= last && (!next || entry.first < *next)) next = entry.first;
    return next;
}

}  // namespace

void GameLoadCtrl::Start() {
    AssetbundleLoadMgr& loader = AssetbundleLoadMgr::GetInstance();
    bool indexLoaded = false;
    loader.LoadGameConfig("AssetBundleInfo", [&](bool ok) { indexLoaded = ok; });
    const AssetBundleInfoCfgMgr& index = AssetBundleInfoCfgMgr::Instance();
    // Each load reports back before the next starts; a failed one does not stop the sequence.
    for (std::optional<int32_t> id = indexLoaded ? NextIndexedId(index, 0) : std::nullopt; id;
         id = *id == std::numeric_limits<int32_t>::max() ? std::nullopt : NextIndexedId(index, *id + 1)) {
        if (const auto row = index.GetDataByid(*id)) loader.LoadGameConfig(row->name(), nullptr);
    }
    finsh_ = true;
}
