#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Event.h"

namespace LFramework {

/// A state object: set up once when registered, then started, updated and stopped.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void Init() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnStop() = 0;
};

/// Label-keyed states with start, update and stop steps. The owner calls `Update` itself.
template <class TLabel>
class StateMachine {
public:
    using Step = std::function<void()>;

    struct State {
        State(TLabel label_, Step onStart_, Step onUpdate_, Step onStop_)
            : label(label_), onStart(std::move(onStart_)), onStop(std::move(onStop_)), onUpdate(std::move(onUpdate_)) {}
        TLabel label;
        Step onStart;
        Step onStop;
        Step onUpdate;
    };

    void AddState(TLabel label, Step onStart = {}, Step onUpdate = {}, Step onStop = {}) {
        _states[label] = std::make_shared<State>(label, std::move(onStart), std::move(onUpdate), std::move(onStop));
    }
    /// Calls the object's `Init` at once.
    void AddState(TLabel label, IStateMachine& state) {
        state.Init();
        AddState(
            label, [&state] { state.OnStart(); }, [&state] { state.OnUpdate(); }, [&state] { state.OnStop(); });
    }
    template <class TSub>
    void AddState(TLabel label, StateMachine<TSub>& sub, TSub subStart) {
        AddState(
            label, [&sub, subStart] { sub.ChangeState(subStart); }, [&sub] { sub.Update(); });
    }

    /// Stops the current state, starts the new one and tells the listeners, also when the label is
    /// the current one. An unknown label throws after the old state has stopped.
    void ChangeState(TLabel label) {
        _previous = _current;
        if (_current && _current->onStop) _current->onStop();
        auto it = _states.find(label);
        if (it == _states.end()) throw std::out_of_range("state machine has no such state");
        _current = it->second;
        if (_current->onStart) _current->onStart();
        OnStateChanged.Raise();
    }

    [[nodiscard]] TLabel CurrentState() const { return Current().label; }
    void SetCurrentState(TLabel label) { ChangeState(label); }
    /// The current label when there was no earlier state.
    [[nodiscard]] TLabel PreviousState() const { return _previous ? _previous->label : CurrentState(); }
    [[nodiscard]] bool HasState() const noexcept { return _current != nullptr; }

    void Update() {
        if (_current && _current->onUpdate) _current->onUpdate();
    }

    engine::Event<> OnStateChanged;

private:
    const State& Current() const {
        if (!_current) throw std::logic_error("state machine has no state yet");
        return *_current;
    }

    std::map<TLabel, std::shared_ptr<State>> _states;
    std::shared_ptr<State> _current;
    std::shared_ptr<State> _previous;
};

}  // namespace LFramework
