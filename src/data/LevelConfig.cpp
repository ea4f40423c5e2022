#include "data/LevelConfig.h"

#include <algorithm>
#include <string>

namespace Config {

void LevelConfig::InitData() {
    // Experience of the first fourteen levels; from level 15 on it grows by 100 a level.
    constexpr int64_t kEarlyExp[] = {0, 10, 15, 20, 30, 40, 50, 70, 90, 120, 150, 200, 250, 300};
    constexpr int32_t kEarlyMoney[] = {5, 6, 7, 8};
    for (int32_t level = 1; level <= GetRowNum(); ++level) {
        const int64_t exp = level <= 14 ? kEarlyExp[level - 1] : 100 * int64_t{level - 11};
        const int32_t money = level <= 4 ? kEarlyMoney[level - 1] : level <= 14 ? 10 : level <= 29 ? 20 : 30;
        int32_t diamond = 2;
        if (level <= 21) diamond = level % 2 == 1 ? 0 : level <= 6 ? 1 : 2;
        const int32_t item = level % 2 == 1 ? 107 : -1;
        const int32_t ranklevel = std::min((level + 3) / 4, 11);
        AddRow(std::to_string(level), {exp, money, diamond, item, -1, ranklevel});
    }
}

}  // namespace Config
