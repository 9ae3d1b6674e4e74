#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"

namespace Game {

class CharacterKC;

struct TeleporterFields {
    engine::Ref<class Teleporter> _otherTeleporter{};  // where it sends avatars
};

/// Sends an avatar that steps in to its partner. The arrival does not send it straight back:
/// the partner lets the next entry through instead.
class Teleporter final : public LFramework::MonoCached, private TeleporterFields {
public:
    using Fields = TeleporterFields;
    explicit Teleporter(Fields fields = {}) : TeleporterFields(std::move(fields)) {}

    void SetOther(Teleporter& other) { _otherTeleporter = &other; }
    [[nodiscard]] Teleporter* other() const noexcept { return _otherTeleporter.Get(); }
    [[nodiscard]] bool isBeingTeleportedTo() const noexcept { return _isBeingTeleportedTo; }

    void OnTriggerEntered(engine::Collider& other) override;

    engine::Event<CharacterKC&> eventCharacterTeleport;

private:
    bool _isBeingTeleportedTo = false;
};

}  // namespace Game
