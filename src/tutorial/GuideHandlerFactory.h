#pragma once
// Makes the handler of each tutorial.

#include <memory>

#include "tutorial/BaseGuideHandler.h"
#include "tutorial/GuideType.h"

class GuideHandlerFactory {
  public:
    // None for the types without a handler (None, RecruitCleaner, UnlockDepartWard, Finish) and
    // for the tutorials not written yet.
    static std::unique_ptr<BaseGuideHandler> CreateHandler(GuideType type);
};
