#include "progression/IllustrateMgr.h"

#include "core/PlayerMgr.h"

bool IllustrateMgr::IsHaveIllustrate(int32_t configID) const {
    const auto& book = PlayerMgr::GetInstance().GetData().IllustrateData;
    return book && book->IllustrateHashSet.Contains(configID);
}
