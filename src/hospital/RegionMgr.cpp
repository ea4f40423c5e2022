#include "hospital/RegionMgr.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "hospital/RegionLock.h"

void RegionMgr::ShowRegionClickPopup(RegionLock& lock) {
    engine::log::Info("RegionMgr::ShowRegionClickPopup {} (area {}): no area pages yet",
                      lock.gameObject().name(), lock.regionID);
}
