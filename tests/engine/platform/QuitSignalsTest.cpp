// Termination signals noted as a request to quit, each in a child process of its own.

#include "engine/platform/QuitSignals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>

namespace {

// Runs the body in a child process, which exits with what it returns; the child's wait status.
int StatusOfChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// The first signal is noted and the process goes on (another kind too); the same kind again ends
// it, so a shutdown that hangs can still be stopped.
TEST(QuitSignals, TheFirstSignalIsNotedAndTheSameKindAgainEndsTheProcess) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const int other = signal == SIGTERM ? SIGINT : SIGTERM;
        const int status = StatusOfChild([signal, other] {
            engine::QuitSignals::Install();
            if (engine::QuitSignals::Requested()) return 1;
            raise(signal);
            if (engine::QuitSignals::Received() != signal) return 2;
            raise(other);
            if (engine::QuitSignals::Received() != signal) return 3;
            raise(signal);
            return 4;
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child exited with " << WEXITSTATUS(status)
                                         << " (1: noted before any signal, 2: not noted, 3: the "
                                            "second kind replaced the first, 4: the repeat was caught)";
        EXPECT_EQ(WTERMSIG(status), signal);
    }
}

// A run started with nohup, or as a shell's background job, keeps ignoring what it was told to.
TEST(QuitSignals, ASignalIgnoredAtStartStaysIgnored) {
    const int status = StatusOfChild([] {
        ::signal(SIGHUP, SIG_IGN);
        engine::QuitSignals::Install();
        raise(SIGHUP);
        return engine::QuitSignals::Requested() ? 1 : 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the ignored signal was taken as a request to quit";
}

}  // namespace
