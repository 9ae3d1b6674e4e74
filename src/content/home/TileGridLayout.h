#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace content::home {

struct TileGridLayoutFields {
    engine::Vector2 _cellSize{300, 236};
    engine::Vector2 _spacing{28, 28};
    float _padding = 18.0f;  // above the first row and below the last
};

/// Lays its children out in as many centred columns as the width holds, and sizes itself to hold
/// every row, so that the home grid fits 4:3, 16:9 and 20:9 alike.
class TileGridLayout final : public engine::Component, private TileGridLayoutFields {
public:
    using Fields = TileGridLayoutFields;
    TileGridLayout() = default;
    explicit TileGridLayout(Fields fields) : TileGridLayoutFields(fields) {}
    void LateUpdate() override;
    void Layout();
};

}  // namespace content::home
