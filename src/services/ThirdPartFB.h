#pragma once
// The social SDK's app events. The SDK is not part of the desktop game: every event is dropped.

#include <string>

class ThirdPartFB {
  public:
    // The app event "UnlockDepart_" + the department's member name.
    static void UnlockDepartEvent(const std::string&) {}
};
