#include "StopSignals.h"

#include <atomic>

namespace playtest {
namespace {

std::atomic<int> g_signal{0};

void OnStop(int signal) { g_signal = signal; }

}  // namespace

StopSignals::StopSignals() {
    g_signal = 0;
    struct sigaction action {};
    action.sa_handler = OnStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a read waiting at the prompt returns at once
    sigaction(SIGINT, &action, &_savedInt);
    sigaction(SIGTERM, &action, &_savedTerm);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &_savedInt, nullptr);
    sigaction(SIGTERM, &_savedTerm, nullptr);
    g_signal = 0;
}

int StopSignals::signal() noexcept { return g_signal; }

}  // namespace playtest
