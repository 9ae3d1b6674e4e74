#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/MiniGameType.h"

namespace Game {

struct MiniGameSelectionItemProgressFields {
    engine::Ref<engine::GameObject> _objProgressIncomplete;  // carries a UIProgressBar
    engine::Ref<engine::GameObject> _objProgressComplete;
};

/// A tile's badge: how far its mini-game's save has come, or a mark once it is done.
class MiniGameSelectionItemProgress final : public engine::Component, private MiniGameSelectionItemProgressFields {
public:
    using Fields = MiniGameSelectionItemProgressFields;
    MiniGameSelectionItemProgress() = default;
    explicit MiniGameSelectionItemProgress(Fields fields) : MiniGameSelectionItemProgressFields(std::move(fields)) {}

    void Construct(float progress, int decimalPlace);
    void Hide();

    struct Reading {
        float progress = 0;  // as the save gives it, not yet clamped
        int decimalPlace = 0;
    };
    /// What the saves say of `type`; nothing for the games without a badge.
    [[nodiscard]] static std::optional<Reading> Read(MiniGameType type);
};

}  // namespace Game
