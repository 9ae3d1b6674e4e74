/*
 * Turns a return to the front, and the first app-open load during the splash, into requests to the
 * ad facade. The live instance and the first-load flag sit in one AppStore slot, so the flag
 * outlasts the component.
 */
#include "sdk/ads/QuorilAppOpenManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "sdk/core/LaunchState.h"
#include "sdk/remote/RemoteConfig.h"

namespace Quoril {
namespace {

struct AppOpenSlot {
    QuorilAppOpenManager* instance = nullptr;
    bool needShowAppOpenFirst = true;
};

AppOpenSlot& Slot() { return engine::AppStore<AppOpenSlot>(); }

}  // namespace

QuorilAppOpenManager* QuorilAppOpenManager::INSTANCE() { return Slot().instance; }
bool QuorilAppOpenManager::needShowAppOpenFirst() { return Slot().needShowAppOpenFirst; }

void QuorilAppOpenManager::Awake() {
    Slot().instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void QuorilAppOpenManager::OnDestroy() {
    // Clears the slot only if no newer instance has taken it.
    if (Slot().instance == this) Slot().instance = nullptr;
}

void QuorilAppOpenManager::OnApplicationPause(bool paused) {
    if (!paused) QuorilAdsSdk::ShowAppOpen(nullptr);
}

void QuorilAppOpenManager::CheckShowAppOpenFirst() {
    engine::Log::Info("CheckShowAppOpenFirst");
    // The first call spends the flag even if the checks below fail, so a later load cannot trigger
    // this ad.
    if (!std::exchange(Slot().needShowAppOpenFirst, false)) return;
    const auto& remote = RemoteConfig::CONFIG();
    if (remote && remote->IsShowAppOpenFirst() && LaunchState::Current().inSplash) QuorilAdsSdk::ShowAppOpen(nullptr);
}

}  // namespace Quoril
