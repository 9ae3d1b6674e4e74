#pragma once

#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace Game {

/// The ladder's model is built by content from these; the game reads only `_height`.
struct LadderFields {
    float _height = 3.0f;                     // metres climbable above the foot, along local +y
    engine::Ref<engine::Transform> _model{};  // the visible rungs
    engine::Ref<engine::Object> _material{};  // their material
    float _modelHeight = 0.0f;                // metres the model was built for
    engine::Ref<engine::Object> _modelTemplate{};
};

/// A climbable piece of level. Its origin is at the foot, its +y runs up the ladder, and its
/// -forward points out of the face that avatars climb (the way a jump pushes them off). It sits
/// on the ladder's collider, on a layer of `FactoryConfig::layerMaskLadder`.
class Ladder final : public LFramework::MonoCached, private LadderFields {
public:
    using Fields = LadderFields;
    explicit Ladder(Fields fields = {}) : LadderFields(std::move(fields)) {}

    [[nodiscard]] float height() const noexcept { return _height; }
};

}  // namespace Game
