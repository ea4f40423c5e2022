#include "progression/HistoryMgr.h"

#include <optional>

#include "core/PlayerMgr.h"
#include "engine/base/Dictionary.h"

namespace {
template <class K>
int32_t& Counter(std::optional<engine::Dictionary<K, int32_t>>& map, K key) {
    if (!map) map.emplace();
    return (*map)[key];
}
}  // namespace

int32_t HistoryMgr::GetHistoryCount(HistoryType type) {
    return Counter(PlayerMgr::GetInstance().GetData().achieve.allAchieve, type);
}

int32_t HistoryMgr::AddHistoryCount(HistoryType type, int32_t addCount) {
    int32_t& count = Counter(PlayerMgr::GetInstance().GetData().achieve.allAchieve, type);
    count = SaturatingAdd(count, addCount);
    return count;
}

int32_t HistoryMgr::GetCurePatientsCount(DepartmentType type) {
    auto& cures = PlayerMgr::GetInstance().GetData().achieve.departCure;
    if (type != DepartmentType::All) return Counter(cures, type);
    int32_t total = 0;
    if (cures)
        for (const auto& [department, count] : *cures)
            total = SaturatingAdd(total, count);
    return total;
}

int32_t HistoryMgr::GetCreatePatientsCount(DepartmentType type) {
    return Counter(PlayerMgr::GetInstance().GetData().achieve.departCreate, type);
}
