#include "services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX leaves it undeclared

namespace services {

namespace {

struct OpenerSlot {
    std::unique_ptr<IUrlOpener> opener = std::make_unique<RecordingUrlOpener>();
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
    // xdg-open hands over and exits at once; reaping it here keeps no zombie behind.
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
