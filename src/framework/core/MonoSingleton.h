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
        if (s.quitting || s.destroyed) return nullptr;
        if (!s.instance) s.instance = engine::World::current->FindObjectOfType<T>();
        if (!s.instance) Instantiate();
        return s.instance.Get();
    }
    [[nodiscard]] static bool HasInstance() { return static_cast<bool>(GetState().instance); }
    [[nodiscard]] static bool IsDestroyed() { return GetState().destroyed; }

    static void Instantiate() {
        if (HasInstance()) return;
        engine::GameObject& object = engine::GameObject::Create(engine::QualifiedTypeName<T>());
        GetState().instance = &object.Add<T>();
    }

    void Awake() override {
        State& s = GetState();
        T* self = static_cast<T*>(this);
        if (!s.instance) {
            s.destroyed = false;
            s.instance = self;
            if (_dontDestroyOnLoad()) engine::DontDestroyOnLoad(gameObject());
        } else if (s.instance.Get() != self) {
            engine::Destroy(gameObject());
        }
    }
    void OnDestroy() override {
        State& s = GetState();
        if (s.instance.Get() != static_cast<T*>(this)) return;
        s.instance.Reset();
        s.destroyed = true;
    }
    void OnApplicationQuit() override {
        State& s = GetState();
        s.instance.Reset();
        s.destroyed = true;
        s.quitting = true;
    }

protected:
    [[nodiscard]] virtual bool _dontDestroyOnLoad() const { return true; }

private:
    struct State {
        engine::Ref<T> instance;
        bool quitting = false;
        bool destroyed = false;
    };
    static State& GetState() { return engine::AppStore<State>(); }
};

/// A plain lazy singleton.
template <class T>
class Singleton {
public:
    [[nodiscard]] static T& instance() {
        auto& slot = engine::AppStore<Slot>().value;
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    static void SetInstance(std::unique_ptr<T> value) { engine::AppStore<Slot>().value = std::move(value); }

private:
    struct Slot {
        std::unique_ptr<T> value;
    };
};

}  // namespace LFramework
