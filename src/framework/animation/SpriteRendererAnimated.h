#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/MonoCached.h"

namespace LFramework {

struct SpriteRendererAnimatedFields {
    std::vector<engine::WorldSprite> _frames{};
    int _fps = 30;
    int _loopCount = 0;  // -1 for ever
    engine::LoopType _loopType = engine::LoopType::Restart;
};

/// A flip-book: shows its frames in turn on the first sprite renderer of its object or children,
/// on game time. A cycle lasts frame count / fps seconds.
class SpriteRendererAnimated final : public MonoCached, private SpriteRendererAnimatedFields {
public:
    using Fields = SpriteRendererAnimatedFields;
    SpriteRendererAnimated() = default;
    explicit SpriteRendererAnimated(Fields fields) : SpriteRendererAnimatedFields(std::move(fields)) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Built when missing; never killed by completing.
    [[nodiscard]] engine::Sequence& sequence();
    void SetFrame(int frameIndex);

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Sequence _sequence;
};

}  // namespace LFramework
