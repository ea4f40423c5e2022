#include "engine/platform/QuitSignals.h"

#include <signal.h>

#include <atomic>

namespace engine {
namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the handler: it must be lock-free to be safe there.
std::atomic<int> receivedQuitSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void NoteQuitSignal(int signal) {
    int none = 0;
    receivedQuitSignal.compare_exchange_strong(none, signal);
}

void SetAction(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

void QuitSignals::Install() {
    for (const int signal : kQuitSignals) {
        // A signal the run was started to ignore stays ignored (nohup, a shell's background job).
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
        // The handler runs once per kind: the default action is back for the next one. Interrupted
        // system calls go on, so file writes under way are not cut short.
        SetAction(signal, NoteQuitSignal, SA_RESETHAND | SA_RESTART);
    }
}

int QuitSignals::Received() {
    return receivedQuitSignal.load();
}

const char* QuitSignals::Name(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

void QuitSignals::Reset() {
    for (const int signal : kQuitSignals)
        SetAction(signal, SIG_DFL, 0);
    receivedQuitSignal.store(0);
}

}  // namespace engine
