#pragma once
// The happiness and cleanliness ratings. Their handlers and 1 s tick come with the incidents.

#include "core/Singleton.h"

class CleanHappyMgr : public Strake::Common::Singleton<CleanHappyMgr> {
  public:
    void Init() override {}
};
