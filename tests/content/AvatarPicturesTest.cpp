// Pictures of the avatar for people to judge: the twelve skins side by side, each clip at a few
// moments, and the skins' portraits. Written where HOPYARD_SCREENSHOTS points; skipped without it,
// so an ordinary test run draws nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/character/AvatarLooks.h"
#include "content/character/CharacterContent.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"
#include "game/character/CharacterRagdoll.h"
#include "game/character/CharacterSkin.h"
#include "game/skins/FactoryCharacter.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Builds a lit stage with a camera, on which a test spawns figures, lets time run, aims with
// LookFrom and saves with Shot. The results are files to look at, so few of the tests assert
// anything.
class AvatarPicturesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const char* dir = std::getenv("HOPYARD_SCREENSHOTS");
        // Skipping returns from SetUp at once and the test body is not run, so the display is
        // never opened and _camera may stay null.
        if (dir == nullptr) GTEST_SKIP() << "HOPYARD_SCREENSHOTS names no folder";
        _dir = dir;
        std::filesystem::create_directories(_dir);
        // Headless, so no window is needed; the 3:1 shape suits a row of figures.
        AppStore<Display>().Open({.width = 1920, .height = 640, .headless = true});
        content::InstallCharacter(app().assets());
        BuildStage();
    }

    void BuildStage() {
        GameObject& ground = GameObject::Create("Ground");
        // Puts the top of the ground at y = 0, the height at which figures are spawned.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.Add<MeshFilter>({._mesh = meshes::BevelledBox({40, 1, 40})});
        ground.Add<MeshRenderer>(
            {._material = Material::Make({.color = Color::FromHex(0x8fd46a), .topPattern = 0.3f})});
        ground.Add<BoxCollider>({._size = {40, 1, 40}});
        GameObject& sun = GameObject::Create("Sun");
        sun.transform().SetRotation(Euler(55, -35, 0));
        sun.Add<Light>();
        GameObject& camera = GameObject::Create("Camera");
        // The camera object belongs to the world; this pointer is kept for LookFrom. A narrow
        // field of view keeps the figures at the ends of a row from looking stretched.
        _camera = &camera.Add<Camera>({._fieldOfView = 30.0f});
    }

    // The tests put the camera at negative z, so a yaw of 180 turns a figure's face to it and a
    // small yaw shows its back.
    GameObject& Spawn(const std::string& skin, Vector3 at, float yaw = 180.0f) {
        const auto* source = GetAssets().Load<Template>(content::SkinTemplatePath(skin));
        GameObject& avatar = Instantiate(*source, at, Euler(0, yaw, 0));
        return avatar;
    }

    void LookFrom(Vector3 eye, Vector3 target) {
        _camera->transform().SetPosition(eye);
        _camera->transform().LookAt(target);
    }

    void Shot(const std::string& name) { AppStore<RenderSystem>().Screenshot(_dir / (name + ".png")); }

    std::filesystem::path _dir;
    Camera* _camera = nullptr;
};

TEST_F(AvatarPicturesTest, TwelveSkinsSideBySide) {
    const auto looks = content::avatar::Looks();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // One row, each turned a little towards the camera.
        const float x = (static_cast<float>(i) - 5.5f) * 1.2f;
        // With twelve looks x runs from -6.6 to 6.6 and the yaw from 163.5 to 196.5, so the outer
        // figures turn inwards by 16.5 degrees.
        Spawn(looks[i].name, {x, 0, 0}, 180.0f + 2.5f * x);
    }
    Frames(30);
    LookFrom({0.0f, 2.7f, -9.8f}, {0.0f, 0.95f, 0.0f});
    Shot("skins");
}

TEST_F(AvatarPicturesTest, BoostersOnThreeSkins) {
    const auto looks = content::avatar::Looks();
    for (int i = 0; i < 3; ++i) {
        // Picks looks 1, 4 and 7 and stands them at x = 1.6, 0 and -1.6. A yaw of 20 turns their
        // backs to the camera, where the jet pack can be seen.
        GameObject& avatar = Spawn(looks[static_cast<std::size_t>(i * 3 + 1)].name, {(1.0f - i) * 1.6f, 0, 0}, 20.0f);
        auto* skin = avatar.Get<Game::CharacterSkin>();
        skin->objJetPack()->SetActive(true);
        for (const auto& shoe : skin->objShoes()) shoe->SetActive(true);
    }
    Frames(10);
    LookFrom({2.0f, 2.4f, -6.0f}, {0.0f, 0.9f, 0.0f});
    Shot("boosters");
}

TEST_F(AvatarPicturesTest, EachClipAtThreeMoments) {
    struct Clip {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*drive)(Animator&);
        float spacing;  // seconds between the three figures' starts
    };
    const Clip clips[] = {
        {"idle", [](Animator&) {}, 0.8f},
        {"run", [](Animator& a) { a.SetFloat("VelocityZ", 1.0f); }, 0.16f},
        {"jump", [](Animator& a) { a.SetBool("Jumping", true); }, 0.12f},
        {"fall",
         [](Animator& a) {
             // Enters the fall directly instead of waiting for a jump to run out. Jumping has to
             // be true as well, because the state machine goes back to Locomotion once it is
             // false.
             a.Play("Fall");
             a.SetBool("Jumping", true);
         },
         0.2f},
        {"climb", [](Animator& a) { a.SetBool("Climbing", true); }, 0.0f},
        {"win", [](Animator& a) { a.Play("Win"); }, 0.3f},
        {"sword",
         [](Animator& a) {
             // The sword moves live on layer 1, which gets full weight so that they show over the
             // base layer.
             a.SetLayerWeight(1, 1.0f);
             a.Play("SlashEnd", 1);
         },
         0.1f},
    };
    const auto looks = content::avatar::Looks();
    for (const Clip& clip : clips) {
        std::vector<Animator*> animators;
        for (int i = 0; i < 3; ++i) {
            // Looks 0, 4 and 8, so the three figures are easy to tell apart.
            GameObject& avatar = Spawn(looks[static_cast<std::size_t>(i * 4)].name, {(1.0f - i) * 1.6f, 0, 0}, 150.0f);
            animators.push_back(avatar.GetInChildren<Animator>());
        }
        // Started one after another, the three show the clip at different moments.
        for (int i = 0; i < 3; ++i) {
            // The wait after each start adds up: with the run's spacing of 0.16 the figures are
            // 0.48, 0.32 and 0.16 seconds into the clip when the picture is taken.
            clip.drive(*animators[static_cast<std::size_t>(i)]);
            // Climbing is posed by ClimbY and not by time, so the three get 0, 0.1 and 0.2 instead
            // of staggered starts. Its spacing of 0 makes the next line fall back to 0.3 seconds.
            // The std::string makes this a comparison of text, not of pointers.
            if (clip.name == std::string("climb")) animators[static_cast<std::size_t>(i)]->SetFloat("ClimbY", 0.1f * i);
            Run(clip.spacing > 0 ? clip.spacing : 0.3);
        }
        if (std::string(clip.name) == "jump" || std::string(clip.name) == "fall") {
            // Lifted as if in the air, so the shadow straight below shows the landing spot.
            for (int i = 0; i < 3; ++i)
                animators[static_cast<std::size_t>(i)]->transform().root()->SetPosition(
                    {(1.0f - i) * 1.6f, 0.5f + 0.6f * i, 0});
            // Lets a frame pass with the figures at their new heights of 0.5, 1.1 and 1.7 before
            // the picture.
            Frames(1);
        }
        const bool airborne = clip.name == std::string("jump") || clip.name == std::string("fall");
        // The camera and its target move up for the lifted figures, to keep the highest one in
        // view.
        LookFrom({1.5f, airborne ? 2.6f : 2.0f, -7.0f}, {0.0f, airborne ? 1.3f : 0.95f, 0.0f});
        Shot(std::string("clip_") + clip.name);
        // The animator was found among the avatar's children, so the root is what has to go.
        // Otherwise these three would stand in the next clip's picture, at the very same places.
        for (Animator* a : animators) Destroy(a->gameObject().transform().root()->gameObject());
        Frames(1);
    }
}

TEST_F(AvatarPicturesTest, DeathScattersTheLimbs) {
    const auto looks = content::avatar::Looks();
    for (int i = 0; i < 3; ++i) {
        GameObject& avatar = Spawn(looks[static_cast<std::size_t>(i * 4 + 2)].name, {(1.0f - i) * 2.2f, 0, 0}, 150.0f);
        Frames(1);
        avatar.GetInChildren<Game::CharacterRagdoll>()->Explode();
        // Later waits count for earlier figures too. The runs are 0.12, 0.37 and 0.62 seconds, so
        // the picture shows the deaths about 1.1, 1.0 and 0.6 seconds after the burst.
        Run(0.12 + 0.25 * i);
    }
    LookFrom({2.0f, 3.0f, -7.5f}, {0.0f, 0.6f, 0.0f});
    Shot("clip_death");
}

TEST_F(AvatarPicturesTest, PortraitSheet) {
    const auto skins = Game::FactoryCharacter::Skins();
    // The sheet has room for exactly six columns by two rows, so any other count must stop the
    // test before tiling begins.
    ASSERT_EQ(skins.size(), 12u);
    // The sprites' pixels, tiled onto one sheet: thumbnails above, faces below.
    constexpr int kThumb = 256, kFace = 128;
    // Comes to 1536 by 768 pixels: two rows of 256 for the thumbnails and two of 128 for the
    // faces.
    Picture sheet{.width = kThumb * 6, .height = kThumb * 2 + kFace * 2, .rgba = {}};
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width * sheet.height * 4), 200);
    // Copies one sprite with its corner at (ox, oy). Sprites must fit their cell, 256 or 128
    // pixels square, as nothing is cut off here. The assertion inside returns from the lambda
    // alone, so a missing texture fails the test while the other sprites are still tiled.
    auto blit = [&](const Sprite& sprite, int ox, int oy) {
        const Texture* texture = AppStore<UiBatch>().texture(sprite.texture);
        ASSERT_NE(texture, nullptr);
        for (int y = 0; y < texture->height(); ++y) {
            for (int x = 0; x < texture->width(); ++x) {
                const auto src = static_cast<std::size_t>((y * texture->width() + x) * 4);
                const auto dst = static_cast<std::size_t>(((oy + y) * sheet.width + ox + x) * 4);
                const float a = texture->pixels()[src + 3] / 255.0f;
                for (int c = 0; c < 3; ++c) {
                    // Transparent pixels are laid over a pale blue, (215, 215, 235): alpha 0 gives
                    // that colour, alpha 255 the sprite's own, and values between mix the two.
                    const float bg = c == 2 ? 235.0f : 215.0f;
                    sheet.rgba[dst + c] = static_cast<std::uint8_t>(texture->pixels()[src + c] * a + bg * (1 - a));
                }
                sheet.rgba[dst + 3] = 255;
            }
        }
    };
    for (std::size_t i = 0; i < skins.size(); ++i) {
        // Skin 7 lands in column 1, row 1: its thumbnail at (256, 256), its face at (320, 640),
        // centred under the wider column.
        const int col = static_cast<int>(i % 6), row = static_cast<int>(i / 6);
        blit(skins[i]->thumbnail(), col * kThumb, row * kThumb);
        blit(skins[i]->avatar(), col * kThumb + (kThumb - kFace) / 2, 2 * kThumb + row * kFace);
    }
    sheet.WritePng(_dir / "portraits.png");
}

}  // namespace
