#pragma once
// Makes the handler of each kind of red dot.

#include <memory>

#include "progression/RedDotHandler.h"
#include "progression/RedDotType.h"

class RedDotHandlerFactory {
  public:
    // None for Unkonwn and for values outside the kinds.
    static std::unique_ptr<RedDotHandler> CreateHandler(RedDotType type);
};
