#pragma once
// One trophy as the trophy table describes it: its texts, icon and the 20 levels in table order.

#include <cstdint>
#include <string>
#include <vector>

// One level: the count that completes it, its rarity and what it pays.
struct TrophyLevelItem {
    int32_t level = 0;
    int32_t rare = 0;
    int32_t condition = 0;
    int32_t money = -1;   // negative: none
    int32_t diamond = 0;  // 0 or negative: none
    int32_t item = 0;     // 0 or negative: none
};

struct TrophyItem {
    int32_t type = 0;
    int32_t subType = -1;
    std::string name;
    std::string icon;
    std::string desc;
    std::string desc2;
    std::vector<TrophyLevelItem> levelList;
};
