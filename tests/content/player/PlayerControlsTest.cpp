/*
 * Plays the game's player through its touch controls and measures what the avatar does. SetUp
 * installs the content, gives the input a 1280x720 window, lays a floor and lets the avatar
 * settle; the tests then queue finger and focus events and run frames, which take those events
 * through the HUD to the character motor. Each test runs at several frame rates against the same
 * limits, so speed and jump height may not depend on the length of a frame. Events are queued, so
 * nothing changes until a frame has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/character/CharacterContent.h"
#include "content/player/PlayerContent.h"
#include "content/ui/Views.h"
#include "content/world/WorldContent.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/render/Display.h"
#include "engine/render/FreeLookCamera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiBatchRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/character/Character.h"
#include "game/player/Player.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using Phase = FingerEvent::Phase;

/// Where the HUD's controls sit on a 1280x720 screen, as fractions from the top left.
constexpr Vector2 kStick{0.2f, 0.7f};
// The button's centre lies 150 pixels in from the right and bottom edges: (1130, 570), or about
// (0.883, 0.792).
constexpr Vector2 kAction{1.0f - 150.0f / 1280.0f, 1.0f - 150.0f / 720.0f};
// A spot clear of the stick and the button, at pixel (704, 288), where a drag turns the camera.
constexpr Vector2 kLook{0.55f, 0.4f};

/// The real player object, driven by fingers on its HUD through the real motor, at the case's
/// frame rate.
class PlayerControlsTest : public testing_support::EngineTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Assets& assets = GetAssets();
        content::ui::RegisterViews(assets);
        content::InstallCharacter(assets);
        content::InstallWorld(assets);
        content::InstallPlayer(assets);
        // The finger positions are fractions worked out for this window size, so it is set before
        // any finger lands.
        Input::Get().Queue(WindowEvent{{1280, 720}, {0, 0, 1280, 720}});
        GameObject& floor = GameObject::Create("Floor");
        // One metre thick and centred at -0.5, the floor has its top at height 0, where the avatar
        // is revived.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.Add<BoxCollider>({._size = {400, 1, 400}});
        GameObject& player = Instantiate(*assets.Load<Template>(content::kPlayerTemplate));
        avatar = player.Get<Game::Player>()->character();
        avatar->Revive({0, 0, 0}, kIdentity);
        // A second to settle, so that the ground height the tests read first is that of a standing
        // avatar.
        Advance(1.0);
    }

    [[nodiscard]] double frame() const { return 1.0 / GetParam(); }
    void Advance(double seconds) { Run(seconds, frame()); }
    void Finger(Phase phase, int id, Vector2 at) { Input::Get().Queue(FingerEvent{phase, id, at}); }
    /// Puts a finger on the stick and pushes it `reach` pixels up the screen and `right` across.
    void Push(int id, float up, float right = 0.0f) {
        // The finger lands on the stick's centre and one frame passes before it moves, so press
        // and drag arrive in separate frames. Fractions grow downwards, hence the minus: 150
        // pixels up is -150/720, which takes y from 0.7 to about 0.49. The finger stays down until
        // the caller lifts it.
        Finger(Phase::Down, id, kStick);
        Frames(1, frame());
        Finger(Phase::Move, id, kStick + Vector2(right / 1280.0f, -up / 720.0f));
    }
    // Speed over the ground; the vertical part is dropped so that a jump or a fall doesn't count.
    [[nodiscard]] float PlanarSpeed() const {
        Vector3 v = avatar->motor()->velocity();
        v.y = 0.0f;
        return Magnitude(v);
    }

    // Found through the Player component in SetUp; the player object holds it, not the fixture.
    Game::Character* avatar = nullptr;
};

// The diagonal push of (110, 110) is about 156 pixels long, close to the straight 150, and must
// give the same 4.5. Full speed on each axis separately would come to about 6.4.
TEST_P(PlayerControlsTest, StickRunsAtFullSpeedStraightAndDiagonally) {
    for (const Vector2 push : {Vector2(0, 150), Vector2(110, 110)}) {
        Push(1, push.y, push.x);
        Advance(1.0);
        EXPECT_NEAR(PlanarSpeed(), 4.5f, 0.01f);
        Finger(Phase::Up, 1, kStick);
        // Half a second to come to rest, which also gives the next push a standing start.
        Advance(0.5);
        EXPECT_LT(PlanarSpeed(), 0.01f);
    }
}

TEST_P(PlayerControlsTest, AHeldActionButtonJumpsOnceToTwoMetres) {
    const float ground = avatar->transform().position().y;
    float top = ground;
    Finger(Phase::Down, 2, kAction);
    // Runs frame by frame to catch the peak, which could fall between two samples taken further
    // apart. The finger stays down throughout.
    for (double t = 0; t < 1.6; t += frame()) {
        Frames(1, frame());
        top = std::max(top, avatar->transform().position().y);
    }
    EXPECT_NEAR(top - ground, 2.08f, 0.05f);
    EXPECT_TRUE(avatar->motor()->groundingStatus().isStableOnGround);  // held, and no second jump
    Finger(Phase::Up, 2, kAction);
}

TEST_P(PlayerControlsTest, SteeringLookingAndJumpingWorkWithThreeFingersAtOnce) {
    auto* rig = World::current->FindObjectOfType<FreeLookCamera>();
    ASSERT_NE(rig, nullptr);
    const float heading = rig->xAxis().value;
    const float ground = avatar->transform().position().y;
    Push(1, 150);
    Finger(Phase::Down, 3, kLook);
    Frames(1, frame());
    float top = ground;
    // The drag covers a hundredth of the width per frame, 128 pixels in all. The jump finger lands
    // on the second step, when the stick and look fingers are already down.
    for (int i = 1; i <= 10; ++i) {
        Finger(Phase::Move, 3, kLook + Vector2(0.01f * i, 0.0f));
        if (i == 2) Finger(Phase::Down, 2, kAction);
        Frames(1, frame());
        top = std::max(top, avatar->transform().position().y);
    }
    // Ten frames last a third of a second at 30 fps but only 0.07 s at 144, too short to climb a
    // metre. The extra time evens that out.
    Advance(0.3);
    top = std::max(top, avatar->transform().position().y);
    EXPECT_NEAR(PlanarSpeed(), 4.5f, 0.05f);
    // A metre is enough here, since the height isn't sampled during the last stretch and the peak
    // may be missed.
    EXPECT_GT(top - ground, 1.0f);
    EXPECT_NE(rig->xAxis().value, heading);
}

TEST_P(PlayerControlsTest, LosingFocusLeavesNothingHeld) {
    Push(1, 150);
    Finger(Phase::Down, 2, kAction);
    Advance(0.2);
    // No Up event is sent for either finger, so the loss of focus alone has to release the stick
    // and the button.
    Input::Get().Queue(FocusEvent{false});
    Advance(1.5);
    EXPECT_LT(PlanarSpeed(), 0.01f);
    EXPECT_TRUE(avatar->motor()->groundingStatus().isStableOnGround);
    Input::Get().Queue(FocusEvent{true});
    Advance(1.5);
    EXPECT_LT(PlanarSpeed(), 0.01f);  // the fingers that were down before are not pressing now
}

/// The avatar behind its HUD, as a player first sees it (kept when HOPYARD_PICTURES names a folder).
TEST_P(PlayerControlsTest, TheHudShowsItsControlsOverTheWorld) {
    if (GetParam() != 60) GTEST_SKIP() << "one picture is enough";
    AppStore<Display>().Open({.width = 1280, .height = 720, .headless = true});
    struct UiDrawing {
        UiBatchRenderer renderer;
    };
    // The renderer lives in the AppStore and not on this function's stack, as the UiSystem is
    // handed just its address.
    UiSystem::Get().SetRenderer(&AppStore<UiDrawing>().renderer);
    // The fixture's floor is a collider without a mesh and would not show; this box draws a ground
    // with its top at the same height.
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.Add<MeshFilter>({._mesh = meshes::Box({60, 1, 60})});
    ground.Add<MeshRenderer>({._material = Material::Make({.color = Color::FromHex(0x7ccf5a), .topPattern = 1.0f})});
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(LookRotation(Normalize(Vector3(0.3f, -1.0f, 0.5f))));
    sun.Add<Light>();
    Advance(0.5);
    Picture image = AppStore<RenderSystem>().Capture();
    if (const char* dir = std::getenv("HOPYARD_PICTURES"))
        image.WritePng(std::filesystem::path(dir) / "player-hud.png");
    // Samples 70 pixels left of the button's centre, near (1060, 570). Yellow means high red and
    // green with low blue.
    const Color action = image.At(static_cast<int>(kAction.x * 1280) - 70, static_cast<int>(kAction.y * 720));
    EXPECT_GT(action.r, 0.8f);  // the yellow action button
    EXPECT_GT(action.g, 0.6f);
    EXPECT_LT(action.b, 0.5f);
}

// The parameter is frames per second, and the cases are named fps30, fps60 and fps144.
INSTANTIATE_TEST_SUITE_P(Rates, PlayerControlsTest, ::testing::Values(30, 60, 144),
                         [](const ::testing::TestParamInfo<int>& rate) { return "fps" + std::to_string(rate.param); });

}  // namespace
