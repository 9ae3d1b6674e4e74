#pragma once

#include <cstdint>

#include "engine/assets/Assets.h"
#include "engine/core/Object.h"

namespace Game {

enum class BoosterType : std::int32_t {
    JetPack = 0,
    Shoes = 1,
};

struct BoosterConfigFields {
    BoosterType _type = BoosterType::JetPack;
    engine::AssetReference _model;  // the pickup's look; nothing reads it at run time
    float _duration = 0.0f;         // seconds the booster lasts
};

/// One kind of booster: what it does and for how long.
class BoosterConfig final : public engine::Object, private BoosterConfigFields {
public:
    using Fields = BoosterConfigFields;
    BoosterConfig() = default;
    explicit BoosterConfig(Fields fields) : BoosterConfigFields(std::move(fields)) {}

    [[nodiscard]] BoosterType type() const noexcept { return _type; }
    [[nodiscard]] const engine::AssetReference& model() const noexcept { return _model; }
    [[nodiscard]] float duration() const noexcept { return _duration; }
};

}  // namespace Game
