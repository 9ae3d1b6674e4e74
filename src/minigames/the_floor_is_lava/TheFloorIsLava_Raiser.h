#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"

namespace engine {
class Transform;
}

namespace Game {

class Event_Player_Die;
class Event_TheFloorIsLava_LevelConstructed;

struct TheFloorIsLava_RaiserFields {
    engine::Ref<engine::Transform> _platformLava;  // the plane; its mesh spans 10 x 10 at scale 1
};

/// The lava: laid under the map's bounds, then rising at the map's pace until it reaches the
/// map's height. A death of the player stops it where it is.
class TheFloorIsLava_Raiser final : public LFramework::MonoCached, private TheFloorIsLava_RaiserFields {
public:
    using Fields = TheFloorIsLava_RaiserFields;
    explicit TheFloorIsLava_Raiser(Fields fields = {}) : TheFloorIsLava_RaiserFields(std::move(fields)) {}

    [[nodiscard]] bool raiseEnable() const noexcept { return _raiseEnable; }
    [[nodiscard]] float raiseSpeed() const noexcept { return _raiseSpeed; }
    [[nodiscard]] engine::Transform* platformLava() const noexcept { return _platformLava.Get(); }

    /// Moves the lava by `deltaY`, shows it and sets it rising.
    void Raise(float deltaY);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Event<float> eventTimeRemain;  // seconds the lava still needs, each rising frame
    engine::Event<> eventComplete;         // it reached its height

private:
    void OnLevelConstructed(Event_TheFloorIsLava_LevelConstructed* event);
    void OnPlayerDie(Event_Player_Die* event);

    float _raiseSpeed = 0.0f;  // metres a second
    bool _raiseEnable = false;
};

}  // namespace Game
