#include "services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX leaves it undeclared

namespace services {

namespace {

struct OpenerSlot {
    std::unique_ptr<IUrlOpener> opener = std::make_unique<RecordingUrlOpener>();
};

/// Opener processes started and not yet reaped. Every frame reaps those that have ended, never
/// waiting for one that runs: a browser may take its time, and the game must not.
struct OpenerProcesses {
    std::vector<pid_t> running;

    OpenerProcesses() {
        engine::Application::Current().OnStage(engine::Stage::Update, [this] { Reap(); });
    }
    void Reap() {
        std::erase_if(running, [](pid_t child) {
            int status = 0;
            const pid_t done = waitpid(child, &status, WNOHANG);
            if (done == child && WIFEXITED(status) && WEXITSTATUS(status) != 0)
                engine::Log::Warning("The browser opener ended with status {}", WEXITSTATUS(status));
            return done != 0;  // ended, or not ours to wait for
        });
    }
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWith(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWith(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // A host must follow, and nothing may break out of the argument the browser is given.
    if (rest.empty() || rest.front() == '/') return false;
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

bool SystemBrowserOpener::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        engine::Log::Warning("Not a web address, not opened: {}", url);
        return false;
    }
    std::string address(url);
    std::string program = "xdg-open";
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("No browser to open {}", url);
        return false;
    }
    engine::AppStore<OpenerProcesses>().running.push_back(child);
    return true;
}

bool RecordingUrlOpener::Open(std::string_view url) {
    if (!IsWebAddress(url)) return false;
    _opened.emplace_back(url);
    engine::Log::Info("Open URL: {}", url);
    return true;
}

IUrlOpener& UrlOpener() { return *engine::AppStore<OpenerSlot>().opener; }

void SetUrlOpener(std::unique_ptr<IUrlOpener> opener) {
    if (opener) engine::AppStore<OpenerSlot>().opener = std::move(opener);
}

}  // namespace services
