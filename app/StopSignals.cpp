#include "app/StopSignals.h"

#include <signal.h>

#include <atomic>

namespace {

// The one piece of state a signal handler may touch: set by the handler, read by the run.
std::atomic<int> requested{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnSignal(int signal) {
    requested.store(signal);
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Once is enough: the next signal of the same kind takes the default way and ends the program.
    action.sa_flags = handler == SIG_DFL ? 0 : SA_RESETHAND;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void StopSignals::Install() {
    requested.store(0);
    Handle(SIGINT, OnSignal);
    Handle(SIGTERM, OnSignal);
}

void StopSignals::Uninstall() {
    Handle(SIGINT, SIG_DFL);
    Handle(SIGTERM, SIG_DFL);
}

int StopSignals::Requested() {
    return requested.load();
}

const char* StopSignals::Name(int signal) {
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal";
}
