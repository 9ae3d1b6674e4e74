#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/motor/PhysicsMover.h"
#include "framework/core/MonoCached.h"

namespace engine {
class SphereCollider;
}

namespace Game {

class CharacterKC;
class Teleporter;

struct PlanetFields {
    engine::Ref<engine::PhysicsMover> _mover{};
    engine::Ref<engine::SphereCollider> _gravityField{};  // marks the reach; not read
    engine::Ref<Teleporter> _teleporterIn{};
    engine::Ref<Teleporter> _teleporterOut{};
    float _gravityStrength = 10.0f;                // m/s², towards the centre
    engine::Vector3 _orbitAxis{0.0f, 0.0f, 1.0f};  // world axis it turns about
    float _orbitSpeed = 10.0f;                     // degrees a second
};

/// A small world that turns in place and pulls the avatars on it to its centre. They arrive and
/// leave by a pair of teleporters; each keeps the gravity it had before, and gets it back when it
/// leaves or is revived elsewhere.
class Planet final : public LFramework::MonoCached, public engine::IMoverController, private PlanetFields {
public:
    using Fields = PlanetFields;
    explicit Planet(Fields fields = {}) : PlanetFields(std::move(fields)) {}

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void UpdateMovement(engine::Vector3& goalPosition, engine::Quaternion& goalRotation, float dt) override;

    void ControlGravity(CharacterKC& controller);
    void UnControlGravity(CharacterKC& controller);

    [[nodiscard]] bool IsOnPlanet(const CharacterKC& controller) const;

private:
    struct Visitor {
        engine::Ref<CharacterKC> controller;
        engine::Vector3 _savedGravity{0.0f};
        engine::ListenerId revived = 0;
    };
    void Release(std::size_t index);
    void Pull(CharacterKC& controller, const engine::Vector3& centre) const;

    std::vector<Visitor> _characterControllersOnPlanet;
    engine::Quaternion _lastRotation{1, 0, 0, 0};
};

}  // namespace Game
