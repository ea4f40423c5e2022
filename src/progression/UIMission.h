#pragma once
// The missions page; what the reward bubble asks of it.

#include <string>

class UIMission {
  public:
    // The box of the bubble the page's experience strip shows; none until the page has a strip.
    static std::string GetBuubleRewardBoxId() { return {}; }
};
