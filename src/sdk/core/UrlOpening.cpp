/*
 * Keeps one URL callback in the application store for OpenUrl to call; setting another replaces
 * it, and setting an empty function goes back to logging the address.
 */
#include "sdk/core/UrlOpening.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Quoril {
namespace {

struct OpenerSlot {
    std::function<void(const std::string&)> opener;
};

}  // namespace

void SetUrlOpener(std::function<void(const std::string&)> opener) {
    engine::AppStore<OpenerSlot>().opener = std::move(opener);
}

void OpenUrl(const std::string& url) {
    const auto& opener = engine::AppStore<OpenerSlot>().opener;
    if (opener)
        opener(url);
    else
        engine::Log::Info("open url (no opener): {}", url);
}

}  // namespace Quoril
