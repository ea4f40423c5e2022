#include "tutorial/GuideFingerMgr.h"

#include "engine/base/Log.h"

void GuideFingerMgr::StopAllFingers() {
    engine::log::Info("GuideFingerMgr::StopAllFingers: no fingers yet");
}
