// The avatar's looks: skin loads (the overlapping-load mend, size and boosters on arrival), the
// animator wrapper, and the footstep loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "framework/audio/AudioConfig.h"
#include "game/character/Character.h"
#include "game/character/CharacterAnimator.h"
#include "game/character/CharacterKC.h"
#include "game/character/CharacterRenderer.h"
#include "game/character/CharacterScale.h"
#include "game/character/CharacterSfx.h"
#include "game/character/CharacterSkin.h"
#include "game/data/FactoryConfig.h"
#include "game/skins/CharacterSkinConfig.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using namespace Game;

/// Feeds the controller a stick each frame, as the player's controls do.
class Stick final : public Component {
public:
    // The stick is sent again every frame from `input`, so a test sets `moveAxisForward` once and
    // the avatar keeps running until the field is changed back. The result of `Get` is
    // dereferenced unchecked, so this component belongs on an object that also carries
    // `CharacterKC`.
    void Update() override { gameObject().Get<CharacterKC>()->SetInputs(input); }
    CharacterKCInputPlayer input;
};

// Used twice and must agree in both places: `BuildAvatar` puts the avatar on this layer, and
// `RegisterAvatar` takes the layer's bit out of the default mask.
constexpr int kCharacterLayer = 9;

// Fixture with two registered skins and one avatar template. An avatar spawns bare, with no skin
// loaded, so each test decides when loads start and how many frames they get before it looks.
class CharacterPresentationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Assets& assets = GetAssets();
        // "Sword" is layer 1 and starts at weight 0, so a later reading of 1 can only come from
        // the call that turns the layer on.
        assets.Register("Test/Controller", [] {
            return std::make_unique<AnimatorController>(
                "Test",
                std::vector<AnimatorParameter>{{"ClimbY", ParameterType::Float}, {"Jumping", ParameterType::Bool}},
                std::vector<AnimatorLayer>{{.name = "Base"}, {.name = "Sword", .weight = 0.0f}});
        });
        // Skin "A" has a jetpack and two shoes; "B" has neither.
        RegisterSkin("A", true, 2);
        RegisterSkin("B", false, 0);
        _configs.push_back(
            std::make_unique<CharacterSkinConfig>("A", CharacterSkinConfig::Fields{._prefab = {"Test/SkinA"}}));
        _configs.push_back(
            std::make_unique<CharacterSkinConfig>("B", CharacterSkinConfig::Fields{._prefab = {"Test/SkinB"}}));
        _clip = std::make_unique<AudioClip>("steps", Synth::Tone(200.0f, 0.5f, 8000), 8000);
        _steps = std::make_unique<LFramework::AudioConfig>(LFramework::AudioConfig::Fields{._clip = _clip.get()});
        // Comes after `_steps` is made, because `BuildAvatar` takes the raw pointer out of it.
        RegisterAvatar();
    }

    static void RegisterSkin(const std::string& name, bool jetPack, int shoes) {
        // The arguments are captured by value because the builder outlives this call, and `name`
        // is only a reference here.
        GetAssets().RegisterTemplate("Test/Skin" + name, [name, jetPack, shoes](GameObject& root) {
            CharacterSkin::Fields marks;
            if (jetPack) marks._objJetPack = &GameObject::Create("JetPack", &root.transform());
            // With `shoes` at 0 the list stays empty, and without `jetPack` the mark stays null.
            // Skin "B" relies on both to stand for a skin that has no booster models.
            for (int i = 0; i < shoes; ++i)
                marks._objShoes.emplace_back(&GameObject::Create("Shoe", &root.transform()));
            // Booster models start hidden, so one found active was switched on by the booster
            // flags and not by the template.
            if (marks._objJetPack) marks._objJetPack->SetActive(false);
            for (auto& shoe : marks._objShoes) shoe->SetActive(false);
            root.Add<CharacterSkin>(std::move(marks));
            // The skin's name goes into the rig's name, "RigA" or "RigB", which is how the tests
            // tell whose model the avatar is wearing.
            GameObject& rig = GameObject::Create("Rig" + name, &root.transform());
            rig.Add<Animator>({._controller = GetAssets().Load<AnimatorController>("Test/Controller")});
        });
    }

    GameObject& SpawnAvatar() {
        // `Revive` sets the avatar 2 cm above y = 0, just clear of a floor whose top lies there,
        // and one frame then passes before the test gets it.
        GameObject& avatar = Instantiate(*GetAssets().Load<Template>("Test/Avatar"));
        avatar.Get<Character>()->Revive({0, 0.02f, 0}, kIdentity);
        Frames(1);
        return avatar;
    }

    /// The avatar's parts as the game's template wires them, all there before any wakes.
    void RegisterAvatar() {
        GetAssets().Register(FactoryConfig::path(), [] {
            // With layer 9, `1 << 9` is 512 and the complement keeps every bit but that one, so
            // the default mask leaves out the avatar's own layer.
            return std::make_unique<FactoryConfig>(FactoryConfig::Fields{._layerMaskDefault = ~(1 << kCharacterLayer)});
        });
        GetAssets().RegisterTemplate("Test/Avatar", [this](GameObject& avatar) { BuildAvatar(avatar); });
    }

    void BuildAvatar(GameObject& avatar) {
        avatar.SetLayer(kCharacterLayer);
        avatar.Add<KinematicCharacterMotor>({._capsuleRadius = 0.4f, ._capsuleHeight = 1.8f, ._capsuleYOffset = 0.9f});
        avatar.Add<CharacterKC>();
        avatar.Add<CharacterRenderer>();
        avatar.Add<CharacterAnimator>();
        avatar.Add<CharacterScale>();
        // The component is handed a plain pointer; the fixture keeps ownership of the config and
        // has to outlive the avatars built from it.
        avatar.Add<CharacterSfx>({._sfxFootsteps = _steps.get()});
        avatar.Add<Stick>();
        avatar.Add<Character>();
    }

    // Searches the avatar's children instead of asking the renderer, so a superseded skin left
    // attached shows up as a second entry.
    static std::vector<CharacterSkin*> Skins(const GameObject& avatar) {
        std::vector<CharacterSkin*> skins;
        avatar.GetAllInChildren(skins, true);
        return skins;
    }

    // Index 0 is skin "A" and 1 is skin "B", in the order `SetUp` pushes them; no other index is
    // valid.
    CharacterSkinConfig& Config(int i) { return *_configs[static_cast<std::size_t>(i)]; }

    // Held through pointers so that a config's address stays the same when the vector grows; the
    // tests compare `skinConfig()` with these addresses.
    std::vector<std::unique_ptr<CharacterSkinConfig>> _configs;
    // Declared before `_steps`, which points at it: members are destroyed in reverse order, so the
    // config goes before its clip.
    std::unique_ptr<AudioClip> _clip;
    std::unique_ptr<LFramework::AudioConfig> _steps;
};

TEST_F(CharacterPresentationTest, OverlappingLoadsLeaveOnlyTheLatestSkin) {
    GameObject& avatar = SpawnAvatar();
    auto* renderer = avatar.Get<CharacterRenderer>();
    // Cases: two loads in one frame; and a third arriving while a worn skin is swapped.
    (void)renderer->LoadSkin(&Config(0));
    (void)renderer->LoadSkin(&Config(1));
    Frames(5);
    ASSERT_EQ(Skins(avatar).size(), 1u);
    EXPECT_EQ(renderer->skin(), Skins(avatar).front());
    EXPECT_NE(renderer->skin()->gameObject().transform().Find("RigB"), nullptr);
    // The overtaken load must give its asset back as well as its object; a count left at 1 would
    // mean that "A" is still held though nobody wears it.
    EXPECT_EQ(GetAssets().referenceCount({"Test/SkinA"}), 0);
    EXPECT_EQ(renderer->skinConfig(), &Config(1));

    (void)renderer->LoadSkin(&Config(0));
    // A single frame, so the next two requests come in right behind this one instead of after a
    // long settled state.
    Frames(1);
    (void)renderer->LoadSkin(&Config(1));
    (void)renderer->LoadSkin(&Config(0));
    Frames(5);
    ASSERT_EQ(Skins(avatar).size(), 1u);
    EXPECT_NE(renderer->skin()->gameObject().transform().Find("RigA"), nullptr);
    // "A" was asked for twice in this round, yet one reference remains, the one for the skin being
    // worn.
    EXPECT_EQ(GetAssets().referenceCount({"Test/SkinA"}), 1);
    EXPECT_EQ(GetAssets().referenceCount({"Test/SkinB"}), 0);
}

TEST_F(CharacterPresentationTest, ANewSkinTakesTheAvatarsSizeAndItsAnimationSpeed) {
    GameObject& avatar = SpawnAvatar();
    // The size is set before any skin exists, so the skin has to pick it up on arrival; no later
    // `SetScale` call would pass it on.
    avatar.Get<CharacterScale>()->SetScale(2.0f);
    (void)avatar.Get<CharacterRenderer>()->LoadSkin(&Config(0));
    Frames(3);
    CharacterSkin* skin = avatar.Get<CharacterRenderer>()->skin();
    ASSERT_NE(skin, nullptr);
    EXPECT_FLOAT_EQ(skin->transform().localScale().x, 2.0f);
    // At size 2 the animation runs at 0.5, so larger avatars move their limbs more slowly.
    EXPECT_FLOAT_EQ(avatar.Get<CharacterAnimator>()->animator()->speed(), 0.5f);  // the size's animation factor
    EXPECT_EQ(skin->transform().localPosition(), Vector3(0.0f));
}

TEST_F(CharacterPresentationTest, BoosterModelsFollowTheFlagsAlsoWhenSwitchedOnWhileLoading) {
    GameObject& avatar = SpawnAvatar();
    Character& character = *avatar.Get<Character>();
    auto* renderer = avatar.Get<CharacterRenderer>();
    (void)renderer->LoadSkin(&Config(0));
    // The flag goes up while the load is still pending, so there is no model to switch yet; the
    // arriving skin has to read the flags for itself.
    character.ActiveBooster(BoosterType::JetPack);  // before the skin is there
    Frames(3);
    CharacterSkin& skin = *renderer->skin();
    EXPECT_TRUE(skin.objJetPack()->activeSelf());
    for (const auto& shoe : skin.objShoes()) EXPECT_FALSE(shoe->activeSelf());

    character.ActiveBooster(BoosterType::Shoes);
    // Checked with no frame in between: on a skin already worn, the switch takes effect within the
    // call.
    for (const auto& shoe : skin.objShoes()) EXPECT_TRUE(shoe->activeSelf());
    // One call clears both boosters, since the jet pack was still on when the shoes were added.
    character.DeactiveBooster();
    EXPECT_FALSE(skin.objJetPack()->activeSelf());
    for (const auto& shoe : skin.objShoes()) EXPECT_FALSE(shoe->activeSelf());

    // A skin without booster models wears them as nothing.
    character.ActiveBooster(BoosterType::JetPack);
    (void)renderer->LoadSkin(&Config(1));
    Frames(3);
    // The jet pack flag was on when this skin arrived, so reaching this line shows that a null
    // model is passed over.
    EXPECT_EQ(renderer->skin()->objJetPack(), nullptr);
}

TEST_F(CharacterPresentationTest, AnimatorCallsReachTheCurrentSkinAndDoNothingWithout) {
    GameObject& avatar = SpawnAvatar();
    auto* animator = avatar.Get<CharacterAnimator>();
    animator->SetClimbY(3.0f);  // no skin yet: nothing to reach, nothing thrown
    animator->TurnOnBladeBallLayer();
    auto* renderer = avatar.Get<CharacterRenderer>();
    (void)renderer->LoadSkin(&Config(0));
    Frames(3);
    // Both values are sent with the skin in place; the test does not expect the earlier calls to
    // have been remembered.
    animator->SetClimbY(3.0f);
    animator->SetJumping(true);
    // The wrapper does not hand the climb value on unchanged: 3.0 arrives in the controller as
    // 1.5.
    EXPECT_FLOAT_EQ(animator->animator()->GetFloat("ClimbY"), 1.5f);
    EXPECT_TRUE(animator->animator()->GetBool("Jumping"));

    (void)renderer->LoadSkin(&Config(1));
    Frames(3);
    animator->TurnOnBladeBallLayer();
    // Asked for again after the swap, because the animator belongs to the skin and the one used
    // above was skin "A"'s.
    Animator* fresh = animator->animator();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->gameObject().transform().parent(), nullptr);
    EXPECT_EQ(fresh->gameObject().name(), "RigB");
    EXPECT_FLOAT_EQ(fresh->GetLayerWeight(1), 1.0f);
}

TEST_F(CharacterPresentationTest, FootstepsSoundOnlyWhileRunningOnTheGround) {
    GameObject& floor = GameObject::Create("Floor");
    // The box is 1 m thick and centred at -0.5, so its top is at y = 0, right under the spawn
    // point.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.Add<BoxCollider>({._size = {100, 1, 100}});
    GameObject& avatar = SpawnAvatar();
    auto* sfx = avatar.Get<CharacterSfx>();
    Run(0.5);
    EXPECT_FALSE(sfx->footstepsAudible()) << "standing";
    avatar.Get<Stick>()->input.moveAxisForward = 1.0f;
    Run(0.5);
    EXPECT_TRUE(sfx->footstepsAudible()) << "running";
    // Lifted 6 m with the stick still pushed forward, so the silence must come from leaving the
    // ground and not from standing still.
    avatar.Get<KinematicCharacterMotor>()->SetPosition({0, 6, 0});
    Run(0.1);
    EXPECT_FALSE(sfx->footstepsAudible()) << "in the air";
    avatar.Get<Stick>()->input.moveAxisForward = 0.0f;
    // Long enough to fall the 6 m and come to rest. The stick was let go first, so landing must
    // not bring the steps back.
    Run(2.0);
    EXPECT_FALSE(sfx->footstepsAudible()) << "landed and stopped";
}

}  // namespace
