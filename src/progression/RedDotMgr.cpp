#include "progression/RedDotMgr.h"

#include "engine/base/Log.h"

void RedDotMgr::UpdateRedDot(RedDotType type) {
    engine::log::Info("RedDotMgr::UpdateRedDot {}: no red dots yet", engine::ToString(type));
}
