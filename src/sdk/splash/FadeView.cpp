/*
 * Runs a fade as two nested coroutines: Swap waits for FadeTo to reach full alpha, switches the
 * views while they are covered, then waits for the fade back to 0. The current alpha lives in the
 * image itself, so a fade starts from whatever is showing.
 */
#include "sdk/splash/FadeView.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Quoril {

void FadeView::Awake() { SetAlpha(0.0f); }

void FadeView::SetAlpha(float alpha) {
    if (engine::Image* image = fadeImage.Get()) {
        engine::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
    }
}

void FadeView::FadeToView(engine::GameObject* currentView, engine::GameObject* nextView) {
    gameObject().SetActive(true);
    Swap(engine::Ref<engine::GameObject>(currentView), engine::Ref<engine::GameObject>(nextView));
}

// The views travel as Refs because they are looked up only after the fade-in; one that is null by
// then is skipped.
engine::Task<> FadeView::Swap(engine::Ref<engine::GameObject> currentView, engine::Ref<engine::GameObject> nextView) {
    co_await FadeTo(1.0f);
    if (engine::GameObject* view = currentView.Get()) view->SetActive(false);
    if (engine::GameObject* view = nextView.Get()) view->SetActive(true);
    co_await FadeTo(0.0f);
}

engine::Task<> FadeView::FadeTo(float target) {
    engine::Image* image = fadeImage.Get();
    const float start = image ? image->color().a : 0.0f;
    for (float t = 0.0f;;) {
        // Testing before the step lets a zero fadeDuration finish ahead of the division by it, and
        // makes the last alpha exactly the target.
        if (t >= fadeDuration) {
            SetAlpha(target);
            co_return;
        }
        t += engine::GetTime().deltaTime();
        SetAlpha(start + (target - start) * std::clamp(t / fadeDuration, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

}  // namespace Quoril
