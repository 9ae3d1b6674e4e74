/*
 * Links component ticks to the engine's frame hooks. An enabled `MonoBase` adds its three tick
 * methods to the dispatcher's events and removes them when disabled; `MonoCallback` raises those
 * events from its own hooks and passes on application and scene notices.
 */
#include "framework/core/MonoCallback.h"

namespace LFramework {

void MonoBase::OnEnable() {
    MonoCallback* callback = MonoCallback::Instance();
    if (callback == nullptr) return;  // the dispatcher is gone after quitting
    // A pointer to a virtual method still calls the subclass's override. `OnDisable` must remove
    // the same three pairs, or a disabled component would go on ticking.
    callback->EventUpdate.Add(this, &MonoBase::Tick);
    callback->EventLateUpdate.Add(this, &MonoBase::LateTick);
    callback->EventFixedUpdate.Add(this, &MonoBase::FixedTick);
}

void MonoBase::OnDisable() {
    if (MonoSingleton<MonoCallback>::IsDestroyed()) return;
    MonoCallback* callback = MonoCallback::Instance();
    if (callback == nullptr) return;
    callback->EventUpdate.Remove(this, &MonoBase::Tick);
    callback->EventLateUpdate.Remove(this, &MonoBase::LateTick);
    callback->EventFixedUpdate.Remove(this, &MonoBase::FixedTick);
}

void MonoCallback::Awake() {
    MonoSingleton::Awake();
    engine::World::current->activeSceneChanged.Add(this, &MonoCallback::RelaySceneChanged);
}

void MonoCallback::OnDestroy() {
    MonoSingleton::OnDestroy();
    engine::World::current->activeSceneChanged.Remove(this, &MonoCallback::RelaySceneChanged);
}

void MonoCallback::Update() {
    if (!EventUpdate.empty()) EventUpdate.Raise();
}

void MonoCallback::LateUpdate() {
    if (!EventLateUpdate.empty()) EventLateUpdate.Raise();
}

void MonoCallback::FixedUpdate() {
    if (!EventFixedUpdate.empty()) EventFixedUpdate.Raise();
}

void MonoCallback::OnApplicationPause(bool paused) { EventApplicationPause.Raise(paused); }

void MonoCallback::OnApplicationFocus(bool focused) { EventApplicationFocus.Raise(focused); }

void MonoCallback::OnApplicationQuit() {
    // The base runs first, so handlers of the quit event already get null from `Instance`.
    MonoSingleton::OnApplicationQuit();
    EventApplicationQuit.Raise();
}

void MonoCallback::RelaySceneChanged(engine::Scene previous, engine::Scene current) {
    EventActiveSceneChanged.Raise(previous, current);
}

}  // namespace LFramework
