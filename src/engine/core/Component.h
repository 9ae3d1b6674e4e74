#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Contact;

/// The hooks a component type overrides; the frame loop only visits components that have one.
enum HookBits : std::uint32_t {
    kHookStart = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookFixedUpdate = 1u << 3,
    kHookPause = 1u << 4,
    kHookFocus = 1u << 5,
    kHookQuit = 1u << 6,
    kHookContact = 1u << 7,
    kHookTriggerEntered = 1u << 8,
    kHookTriggerLeft = 1u << 9,
};

/// Behaviour attached to a scene object. Hooks are public virtuals so that the engine can tell,
/// per type, which ones a component overrides; overrides stay public for the same reason.
///
/// Order: `Awake` and `OnEnable` run inside the call that creates, adds or activates; `Start` runs
/// once, before the component's first frame or physics hook, in creation order; `OnDisable` and
/// `OnDestroy` run when it is switched off and destroyed. An exception in a hook is logged and the
/// next hook runs.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] GameObject& gameObject() const noexcept { return *_gameObject; }
    [[nodiscard]] Transform& transform() const noexcept;
    [[nodiscard]] const std::string& name() const override;

    [[nodiscard]] bool enabled() const noexcept { return _enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const noexcept { return _live; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnContactBegan(const Contact& /*contact*/) {}
    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnTriggerLeft(Collider& /*other*/) {}

    template <class T>
    static constexpr std::uint32_t HooksOf() noexcept;

private:
    friend class GameObject;
    friend class World;

    GameObject* _gameObject = nullptr;
    std::uint64_t _sequence = 0;  // creation order
    std::uint32_t _hooks = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // enabled and active in hierarchy: OnEnable has run
    bool _destroying = false;
};

template <class T>
constexpr std::uint32_t Component::HooksOf() noexcept {
#define HOPYARD_HOOK(bit, name) \
    (std::is_same_v<decltype(&T::name), decltype(&Component::name)> ? 0u : static_cast<std::uint32_t>(bit))
    return HOPYARD_HOOK(kHookStart, Start) | HOPYARD_HOOK(kHookUpdate, Update) |
           HOPYARD_HOOK(kHookLateUpdate, LateUpdate) | HOPYARD_HOOK(kHookFixedUpdate, FixedUpdate) |
           HOPYARD_HOOK(kHookPause, OnApplicationPause) | HOPYARD_HOOK(kHookFocus, OnApplicationFocus) |
           HOPYARD_HOOK(kHookQuit, OnApplicationQuit) | HOPYARD_HOOK(kHookContact, OnContactBegan) |
           HOPYARD_HOOK(kHookTriggerEntered, OnTriggerEntered) | HOPYARD_HOOK(kHookTriggerLeft, OnTriggerLeft);
#undef HOPYARD_HOOK
}

}  // namespace engine
