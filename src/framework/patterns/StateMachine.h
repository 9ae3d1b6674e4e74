#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"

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
        stateDictionary[label] =
            std::make_shared<State>(label, std::move(onStart), std::move(onUpdate), std::move(onStop));
    }
    /// Calls the object's `Init` at once.
    void AddState(TLabel label, IStateMachine& stateMachine) {
        stateMachine.Init();
        AddState(
            label, [&stateMachine] { stateMachine.OnStart(); }, [&stateMachine] { stateMachine.OnUpdate(); },
            [&stateMachine] { stateMachine.OnStop(); });
    }
    template <class TSubStateLabel>
    void AddState(TLabel label, StateMachine<TSubStateLabel>& subMachine, TSubStateLabel subMachineStartState) {
        AddState(
            label, [&subMachine, subMachineStartState] { subMachine.ChangeState(subMachineStartState); },
            [&subMachine] { subMachine.Update(); });
    }

    /// Stops the current state, starts the new one and tells the listeners, also when the label is
    /// the current one. An unknown label throws after the old state has stopped.
    void ChangeState(TLabel newState) {
        previousState = currentState;
        if (currentState && currentState->onStop) currentState->onStop();
        auto it = stateDictionary.find(newState);
        if (it == stateDictionary.end()) throw std::out_of_range("state machine has no such state");
        currentState = it->second;
        if (currentState->onStart) currentState->onStart();
        OnStateChanged.Raise();
    }

    [[nodiscard]] TLabel CurrentState() const { return Current().label; }
    void SetCurrentState(TLabel label) { ChangeState(label); }
    /// The current label when there was no earlier state.
    [[nodiscard]] TLabel PreviousState() const { return previousState ? previousState->label : CurrentState(); }
    [[nodiscard]] bool HasState() const noexcept { return currentState != nullptr; }

    void Update() {
        if (currentState && currentState->onUpdate) currentState->onUpdate();
    }

    /// The name of the current label: its `to_string` where the label type has one, else the
    /// enumerator's name ("Idle"), else its number.
    [[nodiscard]] std::string ToString() const {
        if constexpr (requires(TLabel l) { to_string(l); }) {
            return to_string(CurrentState());
        } else if constexpr (requires(TLabel l) { engine::EnumeratorName(l); }) {
            return engine::EnumeratorName(CurrentState());
        } else {
            return fmt::format("{}", static_cast<long long>(CurrentState()));
        }
    }

    engine::Event<> OnStateChanged;

private:
    const State& Current() const {
        if (!currentState) throw std::logic_error("state machine has no state yet");
        return *currentState;
    }

    std::map<TLabel, std::shared_ptr<State>> stateDictionary;
    std::shared_ptr<State> currentState;
    std::shared_ptr<State> previousState;
};

}  // namespace LFramework
