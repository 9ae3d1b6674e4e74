#pragma once

#include "engine/core/Application.h"
#include "engine/core/TypeName.h"
#include "framework/core/MonoBase.h"

namespace LFramework {

/// A component singleton, one per type: found among the loaded objects or created on first use, and
/// kept across scene loads unless `_dontDestroyOnLoad` says otherwise. A copy that wakes while
/// another is registered destroys its own object. Once the registered instance is destroyed,
/// `Instance` returns null until a new one wakes, and after the quit notice it always does.
template <class T>
class MonoSingleton : public MonoBase {
public:
    [[nodiscard]] static T* Instance() {
        State& s = GetState();
        if (s.s_applicationIsQuitting || s.s_isDestroyed) return nullptr;
        if (!s.s_instance) s.s_instance = engine::World::current->FindObjectOfType<T>();
        if (!s.s_instance) Instantiate();
        return s.s_instance.Get();
    }
    [[nodiscard]] static bool HasInstance() { return static_cast<bool>(GetState().s_instance); }
    [[nodiscard]] static bool IsDestroyed() { return GetState().s_isDestroyed; }

    static void Instantiate() {
        if (HasInstance()) return;
        engine::GameObject& object = engine::GameObject::Create(engine::QualifiedTypeName<T>());
        GetState().s_instance = &object.Add<T>();
    }

    void Awake() override {
        State& s = GetState();
        T* self = static_cast<T*>(this);
        if (!s.s_instance) {
            s.s_isDestroyed = false;
            s.s_instance = self;
            if (_dontDestroyOnLoad()) engine::DontDestroyOnLoad(gameObject());
        } else if (s.s_instance.Get() != self) {
            engine::Destroy(gameObject());
        }
    }
    void OnDestroy() override {
        State& s = GetState();
        if (s.s_instance.Get() != static_cast<T*>(this)) return;
        s.s_instance.Reset();
        s.s_isDestroyed = true;
    }
    void OnApplicationQuit() override {
        State& s = GetState();
        s.s_instance.Reset();
        s.s_isDestroyed = true;
        s.s_applicationIsQuitting = true;
    }

protected:
    [[nodiscard]] virtual bool _dontDestroyOnLoad() const { return true; }

private:
    /// The statics of one singleton type, kept in the application's store.
    struct State {
        engine::Ref<T> s_instance;
        bool s_applicationIsQuitting = false;
        bool s_isDestroyed = false;
    };
    static State& GetState() { return engine::AppStore<State>(); }
};

/// A plain lazy singleton.
template <class T>
class Singleton {
public:
    [[nodiscard]] static T& instance() {
        auto& slot = engine::AppStore<Slot>().s_instance;
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    static void SetInstance(std::unique_ptr<T> value) { engine::AppStore<Slot>().s_instance = std::move(value); }

private:
    struct Slot {
        std::unique_ptr<T> s_instance;
    };
};

}  // namespace LFramework
