#pragma once
// The list of everything that forgets a process-wide instance (the managers, and the switches,
// tables and handlers they hold), so that a test can start again from a clean process. The
// running game never calls DestroyAll: managers live until the process ends.

#include <vector>

namespace Strake::Common {

class SingletonRegistry {
  public:
    using Reset = void (*)();

    // Remembers a reset to run at the next DestroyAll; the same reset is kept once.
    static void Add(Reset reset);
    // Runs every remembered reset, the one added last first, and forgets them.
    static void DestroyAll();

  private:
    static std::vector<Reset>& Resets();
};

}  // namespace Strake::Common
