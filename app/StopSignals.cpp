#include "app/StopSignals.h"

#include <signal.h>

#include <atomic>

namespace {

// The one piece of state a signal handler may touch: set by the handler, read by the run.
std::atomic<int> requested{0};
static_assert(std::atomic<int>::is_always_lock_free);

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    // Neither stop signal interrupts the handler; one that comes meanwhile waits and finds the default.
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaction(signal, &action, nullptr);
}

void OnSignal(int signal) {
    requested.store(signal);
    // Once is enough: a second stop signal of either kind takes the default way and ends the program.
    Handle(SIGINT, SIG_DFL);
    Handle(SIGTERM, SIG_DFL);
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
