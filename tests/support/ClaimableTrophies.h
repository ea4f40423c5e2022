#pragma once
// Trophy rewards waiting in the save record: the first `count` trophies of the list have their
// first level completed and unpaid, every other trophy has nothing. For tests of what reads how
// many rewards wait.

#include <cstdint>

#include "core/PlayerMgr.h"
#include "progression/TrophyMgr.h"

namespace testing_support {

inline void ClaimableTrophies(int32_t count) {
    TrophyMgr& trophies = TrophyMgr::GetInstance();
    auto& records = PlayerMgr::GetInstance().GetTrophyData();
    for (int32_t index = 0; index < trophies.GetShowTrophyCount(); ++index) {
        const TrophyItem* item = trophies.GetTrophyDictItem(index);
        TrophyData& record = records[trophies.GetTrophyKey(index)];
        record.claimedLevel = 0;
        record.count = index < count ? item->levelList.front().condition : 0;
    }
}

}  // namespace testing_support
