// The avatar's content as the game loads it: the catalogue, each skin's model, its pictures, the
// state machine driven by the character's parameters, and the sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/character/AvatarClips.h"
#include "content/character/AvatarSounds.h"
#include "content/character/CharacterContent.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"
#include "framework/audio/AudioConfig.h"
#include "game/character/CharacterRagdoll.h"
#include "game/character/CharacterSkin.h"
#include "game/data/GameConstants.h"
#include "game/skins/FactoryCharacter.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Installs the character content and leaves the world without a floor; tests that need ground make
// their own.
class CharacterContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::InstallCharacter(app().assets());
    }
    GameObject& Spawn(const Game::CharacterSkinConfig& skin) {
        return Instantiate(*GetAssets().Load<Template>(skin.prefab().key), Vector3(0.0f), kIdentity);
    }
    /// Frames as a picture would show them: nothing is drawn here, so the poses wait for one.
    void ShownFrames(int count) {
        Frames(count);
        app().BeforePicture();
    }
    // The same for a stretch of time: just the final pose is brought up to date, which is enough
    // when a test reads the joints once at the end.
    void ShownRun(double seconds) {
        Run(seconds);
        app().BeforePicture();
    }
};

// Spawns the catalogue's skins one at a time and checks the parts that the game's code reaches
// for. Names and outlines are gathered along the way, to be compared once the loop is done.
TEST_F(CharacterContentTest, TwelveSkinsEachWithBoostersRagdollAndAnAnimatorOfTheirOwnShape) {
    const auto skins = Game::FactoryCharacter::Skins();
    ASSERT_EQ(skins.size(), 12u);
    // Several tests below take the first skin as their specimen, so its place in the catalogue is
    // pinned here.
    EXPECT_EQ(skins.front()->name(), "Skin_Sunny");
    std::set<std::string> names;
    std::set<std::tuple<int, int, int>> outlines;  // the figure's box to the centimetre
    for (const Game::CharacterSkinConfig* skin : skins) {
        names.insert(skin->name());
        GameObject& figure = Spawn(*skin);
        Frames(1);
        SCOPED_TRACE(skin->name());
        const auto* marks = figure.Get<Game::CharacterSkin>();
        ASSERT_NE(marks, nullptr);
        ASSERT_NE(marks->objJetPack(), nullptr);
        // Boosters are worn hidden until something switches them on.
        EXPECT_FALSE(marks->objJetPack()->activeSelf());
        ASSERT_EQ(marks->objShoes().size(), 2u);
        const auto* ragdoll = figure.GetInChildren<Game::CharacterRagdoll>();
        ASSERT_NE(ragdoll, nullptr);
        EXPECT_EQ(ragdoll->parts().size(), 9u);  // hips, torso, head, two arms, two thighs, two shins
        EXPECT_NE(ragdoll->gameObject().Get<Animator>(), nullptr) << "the ragdoll sits next to the animator";
        // Measured from what the renderers show, not from colliders, with the figure standing at
        // the origin so that its feet should be at y = 0.
        const Bounds box = GetRendererBounds(figure);
        // About 1.8 m of figure, more with a hat; within the 0.4 m capsule's reach sideways.
        EXPECT_NEAR(box.min().y, 0.0f, 0.03f);
        EXPECT_GT(box.max().y, 1.75f);
        EXPECT_LT(box.max().y, 2.5f);
        EXPECT_LT(box.size().x, 1.2f);
        // Rounded to whole centimetres, so tiny float differences do not make two equal figures
        // look distinct: a width of 0.874 becomes 87. Two skins with the same three numbers
        // collapse into one entry, and the count after the loop falls short of 12.
        outlines.insert({static_cast<int>(std::lround(box.size().x * 100)),
                         static_cast<int>(std::lround(box.size().y * 100)),
                         static_cast<int>(std::lround(box.size().z * 100))});
        // Cleared away with a frame to spare before the next skin is spawned on the same spot.
        Destroy(figure);
        Frames(1);
    }
    EXPECT_EQ(names.size(), 12u);
    EXPECT_EQ(outlines.size(), 12u) << "every skin has a silhouette of its own";
}

/// Share of a sprite's pixels that show something, and whether its corners are clear.
struct Coverage {
    float opaque = 0.0f;
    bool clearCorners = false;
};
Coverage Measure(const Sprite& sprite) {
    const Texture* texture = AppStore<UiBatch>().texture(sprite.texture);
    // A missing texture reports nothing shown and corners not clear, so the callers' checks fail
    // instead of a null pointer being read.
    if (texture == nullptr) return {};
    const auto& px = texture->pixels();
    int shown = 0;
    // Pixels are four bytes with alpha last, so the walk starts at 3 and steps by 4. An alpha
    // above 128 counts as shown, which leaves faint edges out.
    for (std::size_t i = 3; i < px.size(); i += 4) shown += px[i] > 128 ? 1 : 0;
    const int w = texture->width(), h = texture->height();
    // Alpha of one pixel: in a picture 256 wide, (1, 1) is byte (256 + 1) * 4 + 3 = 1031.
    auto alpha = [&](int x, int y) { return px[static_cast<std::size_t>((y * w + x) * 4 + 3)]; };
    return {static_cast<float>(shown) / static_cast<float>(w * h),
            alpha(0, 0) == 0 && alpha(w - 1, 0) == 0 && alpha(0, h - 1) == 0 && alpha(w - 1, h - 1) == 0};
}

TEST_F(CharacterContentTest, EverySkinHasAThumbnailAndAFaceBadgeDrawnFromItsModel) {
    for (const Game::CharacterSkinConfig* skin : Game::FactoryCharacter::Skins()) {
        SCOPED_TRACE(skin->name());
        ASSERT_FALSE(skin->thumbnail().empty());
        ASSERT_FALSE(skin->avatar().empty());
        // The two limits catch a picture that came out almost empty and one where the figure, or a
        // background, fills the frame.
        const Coverage thumb = Measure(skin->thumbnail());
        EXPECT_GT(thumb.opaque, 0.15f);
        EXPECT_LT(thumb.opaque, 0.7f);
        EXPECT_TRUE(thumb.clearCorners);
        // A circle touching the sides of its square covers about 0.785 of it, above the limit of
        // 0.7. A filled square would pass that limit too, and is caught by the corners.
        const Coverage face = Measure(skin->avatar());
        EXPECT_GT(face.opaque, 0.7f);  // a round badge fills most of its square
        EXPECT_TRUE(face.clearCorners);
    }
}

/// The figure's joints by the paths the clips name.
Transform& JointOf(GameObject& figure, const char* path) {
    Transform* rig = figure.transform().Find("Rig");
    Transform* joint = rig ? rig->Find(path) : nullptr;
    // Throwing fails the test with the path in the message. An ASSERT cannot be used here, since
    // it needs a function that returns void.
    if (joint == nullptr) throw std::runtime_error(std::string("no joint ") + path);
    return *joint;
}

TEST_F(CharacterContentTest, TheStateMachineFollowsTheCharactersParameters) {
    GameObject& figure = Spawn(*Game::FactoryCharacter::Skins().front());
    Frames(2);
    Animator& animator = *figure.GetInChildren<Animator>();
    // Reads the state afresh at each call, on the base layer unless told otherwise.
    auto state = [&](int layer = 0) { return animator.GetCurrentStateInfo(layer).hash; };
    EXPECT_EQ(state(), AnimatorHash("Locomotion"));
    // A table of moves: what the controller writes, and the state it leads to.
    struct Move {
        void (*write)(Animator&);
        const char* expected;
        double after = 0.8;  // seconds
    };
    // The order matters, as each row starts from the state the row before left behind. The second
    // row writes nothing: Jumping is still true from the first, and the machine has to pass from
    // Jump to Fall by itself. The last row shows that starting to run ends the win pose.
    const Move moves[] = {
        {[](Animator& a) { a.SetBool(Game::HashDictionary::jumping, true); }, "Jump", 0.2},
        {[](Animator&) {}, "Fall"},  // a long flight
        {[](Animator& a) { a.SetBool(Game::HashDictionary::jumping, false); }, "Locomotion"},
        {[](Animator& a) { a.SetBool(Game::HashDictionary::climbing, true); }, "Climb"},
        {[](Animator& a) { a.SetBool(Game::HashDictionary::climbing, false); }, "Locomotion"},
        {[](Animator& a) { a.Play(Game::HashDictionary::win); }, "Win"},
        {[](Animator& a) { a.SetFloat(Game::HashDictionary::velocityZ, 1.0f); }, "Locomotion"},
    };
    for (const Move& move : moves) {
        move.write(animator);
        Run(move.after);
        EXPECT_EQ(state(), AnimatorHash(move.expected)) << "expected " << move.expected;
    }
    animator.SetLayerWeight(1, 1.0f);
    // The constant called block is expected to lead to the state SlashEnd.
    animator.Play(Game::HashDictionary::block, 1);
    Frames(2);
    EXPECT_EQ(state(1), AnimatorHash("SlashEnd"));
    // Nothing is written in between, so the layer has to return to Ready of its own accord.
    Run(0.8);
    EXPECT_EQ(state(1), AnimatorHash("Ready"));
}

TEST_F(CharacterContentTest, RunningSwingsTheLegsAndAClimberOnlyMovesAsHeClimbs) {
    GameObject& figure = Spawn(*Game::FactoryCharacter::Skins().front());
    Frames(2);
    Animator& animator = *figure.GetInChildren<Animator>();
    Transform& leg = JointOf(figure, "Hips/LegL");
    animator.SetFloat(Game::HashDictionary::velocityZ, 1.0f);
    // Out-of-range starting values, so the first sample replaces both.
    float lowest = 1e9f, highest = -1e9f;
    // Thirty frames are half a second at 60 a second, as long as the footstep loop that holds the
    // two steps of a run cycle.
    for (int i = 0; i < 30; ++i) {
        ShownFrames(1);
        // Turns a unit vector pointing straight down by the leg's rotation; its z tells how far
        // the foot is swung forward or back. A leg 30 degrees forward gives 0.5, so a range above
        // 1.0 needs more than 30 degrees each way if the swing is even.
        const float swing =
            leg.localRotation() * Vector3(0, -1, 0) == Vector3(0) ? 0.0f : (leg.localRotation() * Vector3(0, -1, 0)).z;
        lowest = std::min(lowest, swing);
        highest = std::max(highest, swing);
    }
    EXPECT_GT(highest - lowest, 1.0f) << "the foot swings well forward and back";

    animator.SetBool(Game::HashDictionary::climbing, true);
    // Gives the change from running to climbing time to finish, so that the pose remembered below
    // is the climber's and not a blend.
    ShownRun(0.5);
    Transform& arm = JointOf(figure, "Hips/Torso/ArmL");
    // A copy, not a reference: the joint goes on changing while this stays as the pose to compare
    // with.
    const Quaternion still = arm.localRotation();
    // VelocityZ is still 1 here, so this also shows that the running speed does not move a
    // climber.
    ShownRun(0.5);
    EXPECT_LT(Angle(arm.localRotation(), still), 0.5f) << "holding on, not climbing";
    // A change of ClimbY is what moves the arms; time alone did nothing above.
    animator.SetFloat(Game::HashDictionary::climbY, 0.2f);
    ShownRun(0.1);
    EXPECT_GT(Angle(arm.localRotation(), still), 20.0f) << "the next reach";
}

TEST_F(CharacterContentTest, TheIdleFaceBlinksOncePerLoop) {
    GameObject& figure = Spawn(*Game::FactoryCharacter::Skins().front());
    Transform& eye = JointOf(figure, "Hips/Torso/Head/EyeL");
    int closings = 0;
    bool closed = false;
    for (int i = 0; i < 288; ++i) {  // two idle loops of 2.4 s at 60 frames a second
        // The pose is brought up to date for each frame, since a blink that falls between two
        // looks would be missed.
        ShownFrames(1);
        const bool now = eye.localScale().y < 0.5f;
        // Counts the step from open to closed, not the closed frames, so a blink that lasts
        // several frames adds one.
        closings += now && !closed ? 1 : 0;
        closed = now;
    }
    EXPECT_EQ(closings, 2);
}

TEST_F(CharacterContentTest, DeathScattersTheLimbsOntoTheGroundAndNotThroughIt) {
    GameObject& floor = GameObject::Create("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.Add<BoxCollider>({._size = {60, 1, 60}});
    GameObject& figure = Spawn(*Game::FactoryCharacter::Skins().front());
    Frames(2);
    auto& ragdoll = *figure.GetInChildren<Game::CharacterRagdoll>();
    ragdoll.Explode();
    // Long enough for the parts to land; the height limits below would fail for any still flying.
    Run(2.0);
    float spread = 0.0f;
    for (const auto& part : ragdoll.parts()) {
        const Vector3 at = part.transform->position();
        EXPECT_GT(at.y, -0.05f) << part.transform->gameObject().name() << " fell through the floor";
        EXPECT_LT(at.y, 1.0f) << part.transform->gameObject().name() << " still in the air";
        // Distance along the ground from the origin, where the figure stood, with height left out:
        // a part at (0.6, 0.1, 0.8) counts as 1.0. The largest value is kept, so one far limb is
        // enough for the lower limit, while the upper one binds them all.
        spread = std::max(spread, Magnitude(Vector3(at.x, 0, at.z)));
    }
    EXPECT_GT(spread, 0.8f) << "the limbs scatter";
    EXPECT_LT(spread, 8.0f) << "but stay near where the avatar died";
}

// Nothing is drawn here, so the shadow below the avatar is laid when a picture asks, and whenever
// every frame is drawn, in its frame.
TEST_F(CharacterContentTest, TheGroundShadowLiesUnderTheAvatarInEachPicture) {
    GameObject& floor = GameObject::Create("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    // Ten units square around the origin, so the ground ends at 5 in x and z, with its top at y =
    // 0.
    floor.Add<BoxCollider>({._size = {10, 1, 10}});
    GameObject& figure = Spawn(*Game::FactoryCharacter::Skins().front());
    Transform& shadow = *figure.transform().Find("Shadow");
    auto& disc = *shadow.gameObject().Get<MeshRenderer>();
    figure.transform().SetPosition({1, 2, 1});
    Frames(2);
    // The shadow has simply moved along with the figure it hangs under and is still at the
    // figure's own height.
    EXPECT_NEAR(shadow.position().y, 2.0f, 1e-4f) << "no picture yet, so not laid";
    app().BeforePicture();
    // Straight below the figure and 0.015 above the floor, just clear of its surface.
    EXPECT_NEAR(Distance(shadow.position(), Vector3(1, 0.015f, 1)), 0.0f, 1e-4f);
    EXPECT_TRUE(disc.enabled());
    // Far beyond the floor's edge, so there is nothing below to lay the shadow on and the disc has
    // to be switched off.
    figure.transform().SetPosition({30, 2, 30});
    ShownFrames(1);
    EXPECT_FALSE(disc.enabled()) << "no ground below";
    app().SetDrawsEveryFrame([] { return true; });
    figure.transform().SetPosition({-2, 3, 0});
    // Plain Frames, without BeforePicture: once every frame is drawn, the frame itself must lay
    // the shadow. The move back over the floor also has to switch the disc on again.
    Frames(1);
    EXPECT_NEAR(Distance(shadow.position(), Vector3(-2, 0.015f, 0)), 0.0f, 1e-4f) << "laid in the frame";
    EXPECT_TRUE(disc.enabled());
}

TEST_F(CharacterContentTest, SoundsAreCleanAndTheFootstepLoopHasNoSeam) {
    for (const char* path : {content::avatar::kSfxFootsteps, content::avatar::kSfxJump, content::avatar::kSfxDie}) {
        SCOPED_TRACE(path);
        const auto* config = GetAssets().Load<LFramework::AudioConfig>(path);
        ASSERT_NE(config, nullptr);
        ASSERT_NE(config->clip(), nullptr);
        const auto& pcm = config->clip()->pcm();
        ASSERT_FALSE(pcm.empty());
        // Compares by size without sign, so a trough of -9000 beats a peak of 8000. The sample
        // found keeps its sign, which is why the checks below take its absolute value again.
        const auto loudest =
            *std::max_element(pcm.begin(), pcm.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); });
        EXPECT_LT(std::abs(loudest), 32000) << "clips";
        EXPECT_GT(std::abs(loudest), 6000) << "too quiet to hear";
        // A sound that stops far from zero jumps to silence, and that jump is heard as a click.
        EXPECT_LT(std::abs(pcm.back()), 300) << "ends with a click";
    }
    const auto& steps = GetAssets().Load<LFramework::AudioConfig>(content::avatar::kSfxFootsteps)->clip()->pcm();
    // The footsteps are played on a loop, so their first sample has to be near silence too; the
    // last one was checked above.
    EXPECT_LT(std::abs(steps.front()), 300);
    // Half a second at 44100 samples a second is 22050 samples, with about 441 allowed either way.
    // A different length would let the sound drift away from the feet.
    EXPECT_NEAR(static_cast<float>(steps.size()) / 44100.0f, 0.5f, 0.01f) << "two steps per run cycle";
}

}  // namespace
