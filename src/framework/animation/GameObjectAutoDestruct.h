#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "framework/core/MonoCached.h"

namespace LFramework {

struct GameObjectAutoDestructFields {
    float _delay = 0.0f;         // seconds of game time after each enabling
    bool _deactiveOnly = false;  // switch the object off instead of destroying it
};

/// Removes its object a set time after it is enabled; enabling it again starts the wait again.
class GameObjectAutoDestruct final : public MonoCached, private GameObjectAutoDestructFields {
public:
    using Fields = GameObjectAutoDestructFields;
    GameObjectAutoDestruct() = default;
    explicit GameObjectAutoDestruct(Fields fields) : GameObjectAutoDestructFields(fields) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Raised with the object whenever the component is disabled (so also on its way out).
    engine::Event<engine::GameObject*> eventDestruct;

private:
    engine::Tween _tween;
};

}  // namespace LFramework
