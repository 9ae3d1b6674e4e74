/*
 * Checks that the toast rises, holds and fades by real time, and that a second push reuses the one
 * already there. The fixture supplies what `Push` needs: a toast template, the prefab factory that
 * refers to it, a loaded scene and the view container. The test then pushes, advances the clock,
 * and reads the live toast's alpha and height.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/view/ViewContainer.h"
#include "game/data/FactoryPrefab.h"
#include "game/hud/UINotificationText.h"
#include "support/EngineFixture.h"

namespace {

class ToastTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& assets = app().assets();
        assets.RegisterTemplate(
            "Toast",
            [](engine::GameObject& root) {
                root.Add<engine::Canvas>();
                // Starts invisible, so full alpha later on shows that the toast faded in.
                root.Add<engine::CanvasGroup>({._alpha = 0.0f});
                engine::GameObject& box = engine::GameObject::CreateUI("Box", &root.transform());
                // Both anchors sit at the middle of the bottom edge, so the box's anchored y is
                // its height above that edge.
                static_cast<engine::RectTransform&>(box.transform()).SetAnchors({0.5f, 0}, {0.5f, 0});
                auto& text = engine::GameObject::CreateUI("Text", &box.transform()).Add<engine::Text>();
                root.Add<Game::UINotificationText>({._txtMain = &text});
            },
            true);
        assets.Register(Game::FactoryPrefab::path(), [&assets] {
            return std::make_unique<Game::FactoryPrefab>(
                Game::FactoryPrefab::Fields{._adsBreakPopup = {},
                                            ._gameInit = {},
                                            ._uiNotificationText = assets.Load<engine::Template>("Toast"),
                                            ._ratingView = {}});
        });
        app().scenes().AddToBuild("Empty", [] {});
        app().scenes().LoadScene("Empty");
        (void)LFramework::ViewContainer::Instance();
        Frames(1);
    }
    // Looks the toast up afresh on each call and may return null, so a test must check it before
    // using `Alpha` or `BoxY`.
    Game::UINotificationText* Toast() { return app().world().FindObjectOfType<Game::UINotificationText>(true); }
    float Alpha() { return Toast()->gameObject().Get<engine::CanvasGroup>()->alpha(); }
    // Relies on the box being the root's first child, as the template builds it.
    float BoxY() { return static_cast<engine::RectTransform&>(Toast()->transform().GetChild(0)).anchoredPosition().y; }
};

TEST_F(ToastTest, RisesHoldsAndFadesOnRealTimeEvenInAPause) {
    // With the time scale at 0 anything timed on game time stands still, so all movement below has
    // to run on unscaled time.
    app().time().SetTimeScale(0.0f);
    Game::UINotificationText::Push("first");
    Game::UINotificationText::Push("second");  // the same toast, restarted with the new words
    ASSERT_NE(Toast(), nullptr);
    EXPECT_EQ(Toast()->text(), "second");
    Run(0.45);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-3f);
    // The rise ends three quarters of the way up a 720-unit-high canvas, at 540.
    EXPECT_NEAR(BoxY(), 720 * 0.75f, 0.5f);
    Run(0.9);
    // At 1.35 s the hold is over and the fade has begun.
    EXPECT_LT(Alpha(), 0.9f);
    Run(0.6);  // 1.95 s in all
    EXPECT_FALSE(Toast()->gameObject().activeSelf());
}

}  // namespace
