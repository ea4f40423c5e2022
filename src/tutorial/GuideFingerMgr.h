#pragma once
// The tutorial's pointing fingers.

#include "core/Singleton.h"

class GuideFingerMgr : public Strake::Common::Singleton<GuideFingerMgr> {
  public:
    void Init() override {}
    // Hides every finger: there are none yet.
    void StopAllFingers() {}
};
