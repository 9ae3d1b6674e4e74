#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace engine {
class Image;
class GameObject;
}  // namespace engine

namespace Quoril {

struct FadeViewFields {
    engine::Ref<engine::Image> fadeImage;
    float fadeDuration = 0.5f;  // seconds of scaled time per direction
};

/// A full-screen image that fades in, swaps two views behind it, and fades out again.
class FadeView final : public engine::Component, private FadeViewFields {
public:
    using Fields = FadeViewFields;
    explicit FadeView(Fields fields) : FadeViewFields(std::move(fields)) {}

    void Awake() override;
    void FadeToView(engine::GameObject* currentView, engine::GameObject* nextView);

private:
    engine::Task<> Swap(engine::Ref<engine::GameObject> currentView, engine::Ref<engine::GameObject> nextView);
    engine::Task<> FadeTo(float target);
    void SetAlpha(float alpha);
};

}  // namespace Quoril
