/*
 * Gives UI tests a 1280 by 720 window, ways to build a canvas and image boxes, and helpers that
 * feed input through the engine's queue.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// A window of a chosen size with one canvas on it.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Window(1280, 720);
    }
    // Runs a frame after queueing, so the new size has been handled before the test lays anything
    // out.
    void Window(int w, int h) {
        engine::Input::Get().Queue(engine::WindowEvent{{w, h}, {0, 0, float(w), float(h)}});
        Frames(1);
    }
    engine::Canvas& MakeCanvas() {
        engine::GameObject& root = engine::GameObject::CreateUI("Canvas");
        return root.Add<engine::Canvas>();
    }
    /// A rectangle with an image under `parent`, anchored at its centre.
    static engine::RectTransform& Box(engine::Transform& parent, const char* name, engine::Vector2 pos,
                                      engine::Vector2 size) {
        engine::GameObject& o = engine::GameObject::CreateUI(name, &parent);
        // The cast is unchecked and relies on CreateUI giving the object a RectTransform.
        auto& r = static_cast<engine::RectTransform&>(o.transform());
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(pos);
        o.Add<engine::Image>();
        return r;
    }
    // Only queues the event, as Key does; the test must run a frame before it looks for an effect.
    void Finger(engine::FingerEvent::Phase phase, int id, float x, float y) {
        engine::Input::Get().Queue(engine::FingerEvent{phase, id, {x, y}});
    }
    void Key(engine::Key key, bool down) { engine::Input::Get().Queue(engine::KeyEvent{key, down}); }
};

}  // namespace testing_support
