#include "progression/TrophyMgr.h"

#include <string>

#include "core/PlayerMgr.h"

void TrophyMgr::AddTrophyCount(TrophyType type, int32_t department, int32_t count) {
    const std::string key = std::to_string(static_cast<int32_t>(type)) + "_" + std::to_string(department);
    int32_t& total = PlayerMgr::GetInstance().GetTrophyItem(key).count;
    total = SaturatingAdd(total, count);
}
