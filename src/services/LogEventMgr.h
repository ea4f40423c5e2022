#pragma once
// The in-game news log of hospital happenings.

#include "core/Singleton.h"

class LogEventMgr : public Strake::Common::Singleton<LogEventMgr> {
  public:
    void Init() override {}
    void Clear() {}
};
