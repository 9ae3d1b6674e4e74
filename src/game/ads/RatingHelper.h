#pragma once

#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"

namespace engine {
class Button;
}
namespace LFramework {
class View;
}

namespace Game {

/// Asks for a store review at most a few times per install.
struct RatingHelper {
    [[nodiscard]] static bool CanShow();
    /// Pushes the rating view when it may be shown; true when it was asked for.
    static bool Show();
};

struct RatingFields {
    engine::Ref<engine::Button> _btnRateGood;
    engine::Ref<engine::Button> _btnRateBad;
};

/// The rating view. It marks the rating done as soon as it starts, so it opens once per install.
class Rating final : public LFramework::MonoCached, private RatingFields {
public:
    using Fields = RatingFields;
    Rating() = default;
    explicit Rating(Fields fields) : RatingFields(std::move(fields)) {}

    void Start() override;
    void BtnRateGood_OnClick();
    void BtnRateBad_OnClick();

private:
    engine::Ref<LFramework::View> _view;
};

}  // namespace Game
