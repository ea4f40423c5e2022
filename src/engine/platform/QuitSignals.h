#pragma once
// SIGTERM, SIGINT and SIGHUP as a request to quit. The handler only notes the signal; the run loops
// look at it between frames and end through the application's quit path, which saves. A second
// signal of the same kind ends the process at once, so a shutdown that hangs can still be stopped.

namespace engine {

struct QuitSignals {
    // From now on the three signals are noted instead of ending the process; one that the process
    // was started to ignore stays ignored.
    static void Install();
    // The signal that asked to quit; 0 while none has.
    static int Received();
    static bool Requested() { return Received() != 0; }
    // "SIGTERM", "SIGINT" or "SIGHUP"; "a signal" for any other.
    static const char* Name(int signal);
    // Back to the default actions, with no signal noted: for tests.
    static void Reset();
};

}  // namespace engine
