/*
 * Builds a small scene in a headless window, draws it on request, and judges the picture by the
 * colours found where known world points land on it. A test captures a picture, turns scene
 * positions into pixels with PixelOf, changes an object, the light or a setting, and captures
 * again to compare. Frames advances the application but draws nothing here, so a change shows only
 * in the next Capture, and the render statistics describe that capture. Margins are mostly
 * relative or loose, so that a test fixes a visible property and not an exact shade.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

namespace {

using engine::AppStore;
using engine::Color;
using engine::Picture;

// The three weights add up to 1, so white gives 1 and the margins in the tests can be read on a
// scale from 0 to 1. Pure green gives 0.59 and pure blue only 0.11, so a change of hue alone can
// move the result.
float Luma(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

/// Copies a picture out for a person to look at, when HOPYARD_PICTURES names a folder.
void Keep(const Picture& image, const char* name) {
    // getenv returns null when the variable is not set, and then nothing is written, so an
    // ordinary run leaves no pictures behind.
    if (const char* dir = std::getenv("HOPYARD_PICTURES")) image.WritePng(std::filesystem::path(dir) / name);
}

class RenderTest : public testing_support::EngineTest {
protected:
    // The base class sets up first, then the display is opened, and only then is the scene built.
    // Two frames pass before the test body starts, still without any drawing, which the test of
    // idle frames depends on.
    void SetUp() override {
        EngineTest::SetUp();
        // The PNG test expects exactly this width and height in the file header, so the two must
        // change together.
        AppStore<engine::Display>().Open({.width = 480, .height = 270, .headless = true});
        scene.Build();
        Frames(2);
    }
    Picture Capture() { return AppStore<engine::RenderSystem>().Capture(); }

    // GoogleTest makes a new fixture object for each test, so a test may move, hide or recolour
    // these objects without putting them back.
    testing_support::RenderScene scene;
};

TEST_F(RenderTest, SkyIsAGradientFromHorizonToZenith) {
    Picture image = Capture();
    Keep(image, "scene.png");
    // Picture rows count downwards: row 2 is almost the top edge, and height / 5 is row 54 of 270,
    // lower down but still in the sky.
    Color top = image.At(image.width / 2, 2);
    Color lower = image.At(image.width / 2, image.height / 5);
    EXPECT_GT(top.b, top.r + 0.2f) << "the sky at the top is blue";
    EXPECT_LT(Luma(top), Luma(lower)) << "the zenith is deeper than the sky nearer the horizon";
}

TEST_F(RenderTest, SunLightsTheTopOfABlockMoreThanItsShadedSide) {
    Picture image = Capture();
    // The offsets step one unit from the block's position: upwards for the top, and towards
    // negative z for the side that the camera sees. PixelOf takes the picture as well, since the
    // pixel depends on its size.
    auto top = scene.PixelOf(scene.block->transform().position() + engine::Vector3(0.0f, 1.0f, 0.0f), image);
    auto side = scene.PixelOf(scene.block->transform().position() + engine::Vector3(0.0f, 0.0f, -1.0f), image);
    Color lit = image.At(top.x, top.y);
    Color shaded = image.At(side.x, side.y);
    EXPECT_GT(lit.r, 0.8f) << "an orange block in the sun is bright";
    EXPECT_GT(Luma(lit), Luma(shaded) + 0.1f);
}

TEST_F(RenderTest, FloatingBlockCastsASoftShadowOnTheGround) {
    Picture image = Capture();
    // The second point lies three units along x from the shadow's centre, on the same ground but
    // clear of the shadow, so it serves as the lit reference for every check below.
    auto shadow = scene.PixelOf(scene.ShadowCentre(), image);
    auto open = scene.PixelOf(scene.ShadowCentre() + engine::Vector3(3.0f, 0.0f, 0.0f), image);
    float dark = Luma(image.At(shadow.x, shadow.y));
    float light = Luma(image.At(open.x, open.y));
    // Both bounds are shares of the lit brightness. With open ground at 0.5, the shadow has to lie
    // between 0.1 and 0.4.
    EXPECT_LT(dark, light * 0.8f) << "the ground under the block is in shadow";
    EXPECT_GT(dark, light * 0.2f) << "shadows are soft, never black";

    // A ground that takes no shadows is lit as before, and even under the block.
    auto* renderer = scene.ground->Get<engine::MeshRenderer>();
    // The original material is held here so that it can be put back once the picture without
    // received shadows has been taken.
    const std::shared_ptr<engine::Material> grass = renderer->sharedMaterial();
    // This is a copy by value. Changing the shared material itself would alter the kept original
    // too, and leave nothing to restore.
    engine::Material untouched = *grass;
    untouched.receiveShadows = false;
    renderer->SetMaterial(engine::Material::Make(untouched));
    Picture unreceived = Capture();
    // The tolerance is wider here than for the open point, 0.06 against 0.02, because this pixel
    // is compared with ground three units away, while the open pixel is compared with its own
    // earlier value.
    EXPECT_NEAR(Luma(unreceived.At(shadow.x, shadow.y)), light, 0.06f) << "a ground that takes no shadows is even";
    EXPECT_NEAR(Luma(unreceived.At(open.x, open.y)), light, 0.02f) << "and lit as before";

    // The ground takes shadows again before the sun stops casting them, so the last picture tests
    // the light's switch alone.
    renderer->SetMaterial(grass);
    AppStore<engine::RenderSystem>().sun()->SetShadows(false);
    Picture unshadowed = Capture();
    EXPECT_NEAR(Luma(unshadowed.At(shadow.x, shadow.y)), light, 0.06f) << "without shadows the ground is even";
}

TEST_F(RenderTest, KeptShadowsMatchFreshOnesAndFollowABlockThatMoves) {
    AppStore<engine::RenderSettings>().cloudWind = {0.0f, 0.0f};  // so that pictures can be compared whole
    Picture fresh = Capture();                                    // every caster is new, so drawn as if it moved
    Frames(20);
    Picture kept = Capture();  // the casters have settled into the kept shadow map
    // The comparison covers every byte of both pictures, so nothing else in view may change
    // between them. That is why the cloud wind was stopped first.
    EXPECT_EQ(fresh.rgba, kept.rgba) << "the kept map holds the same shadows";

    scene.block->transform().SetPosition(scene.block->transform().position() + engine::Vector3(4.0f, 0.0f, 0.0f));
    // A single frame passes after the move, so the block still counts as moving when the picture
    // is taken. The twenty frames that follow let it settle into the kept map.
    Frames(1);
    Picture moving = Capture();
    Frames(20);
    Picture settled = Capture();
    Keep(moving, "moved-block.png");
    // Without this check the next one could pass simply because the move had no effect on the
    // picture.
    EXPECT_NE(moving.rgba, kept.rgba);
    EXPECT_EQ(moving.rgba, settled.rgba) << "no shadow is left where the block stood, and the moving one is drawn";

    // Walking on, frame by frame: each picture puts back only what the last one's moving shadow
    // covered, and must leave no trail of it.
    for (int step = 0; step < 6; ++step) {
        // Six steps add up to -3.6 in x and 1.8 in z, so the shadow crosses ground that it covered
        // a moment before.
        scene.block->transform().SetPosition(scene.block->transform().position() + engine::Vector3(-0.6f, 0.0f, 0.3f));
        Frames(1);
        // Each step has to be drawn, because frames alone draw nothing. One capture after the loop
        // would give a trail no chance to build up.
        moving = Capture();
    }
    Frames(20);
    settled = Capture();
    Keep(moving, "walking-block.png");
    EXPECT_EQ(moving.rgba, settled.rgba) << "the walking block's shadow leaves no trail";
}

TEST_F(RenderTest, ShadowStaysUnderTheBlockAsTheCameraMoves) {
    // A trip far off takes the light's box away; coming back must bring it back. Small steps then
    // keep the box and the kept map, larger ones move the box again.
    scene.camera->transform().SetPosition({150.0f, 5.0f, -12.0f});
    // The capture after these frames is needed although its picture is thrown away: it makes the
    // renderer really work from the far position before the camera returns.
    Frames(10);
    (void)Capture();
    const engine::Vector3 eyes[] = {
        {0.3f, 5.0f, -12.0f}, {1.5f, 5.2f, -12.5f}, {-2.0f, 6.0f, -16.0f}, {0.0f, 9.0f, -26.0f}};
    // The position is set before LookAt, because the direction to the target depends on where the
    // camera stands. The shadow and open pixels are worked out again for each picture, since the
    // same ground points land elsewhere from every eye.
    for (const engine::Vector3& eye : eyes) {
        scene.camera->transform().SetPosition(eye);
        scene.camera->transform().LookAt({0.0f, 1.0f, 2.0f});
        Frames(10);
        Picture image = Capture();
        auto shadow = scene.PixelOf(scene.ShadowCentre(), image);
        auto open = scene.PixelOf(scene.ShadowCentre() + engine::Vector3(3.0f, 0.0f, 0.0f), image);
        EXPECT_LT(Luma(image.At(shadow.x, shadow.y)), Luma(image.At(open.x, open.y)) * 0.8f)
            << "seen from " << eye.x << ", " << eye.y << ", " << eye.z;
    }
}

TEST_F(RenderTest, FarObjectsFadeIntoFog) {
    Picture foggy = Capture();
    // The pixel is found once and used for both pictures, which works because neither the camera
    // nor the block moves between them.
    auto at = scene.PixelOf(scene.far->transform().position(), foggy);
    Color fogged = foggy.At(at.x, at.y);
    AppStore<engine::RenderSettings>().fog = false;
    Picture clear = Capture();
    Color plain = clear.At(at.x, at.y);
    const Color fog = AppStore<engine::RenderSettings>().fogColor;
    // Adds up the differences of the three colour channels and leaves alpha out. Colours within 0
    // to 1 give a result from 0 to 3, so 0.25 allows about 0.08 for each channel.
    auto gap = [](const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    EXPECT_LT(gap(fogged, fog), 0.25f) << "near the fog's end a block is almost the fog's colour";
    EXPECT_GT(gap(plain, fog), 0.4f) << "the same block without fog keeps its purple";
}

TEST_F(RenderTest, TransparentPaneBlendsWithWhatIsBehindIt) {
    Picture through = Capture();
    auto at = scene.PixelOf(scene.pane->transform().position(), through);
    Color blended = through.At(at.x, at.y);
    // Hiding the pane shows the bare ground at the same pixel, which gives the reference for how
    // far the pane shifts the colour.
    scene.pane->SetActive(false);
    Picture behind = Capture();
    Color ground = behind.At(at.x, at.y);
    EXPECT_GT(blended.b, ground.b + 0.1f) << "the blue pane tints the picture";
    EXPECT_LT(blended.r, ground.r - 0.1f);
    // The first two checks would also hold for a solid blue pane. This one demands that some green
    // from behind gets through.
    EXPECT_GT(blended.g, 0.25f) << "but the green behind it still shows through";
}

TEST_F(RenderTest, EmissiveObjectGlowsWithoutLight) {
    // The sun and the ambient light must both be off. With either left on, the ordinary block
    // would still be lit and the last check would fail.
    AppStore<engine::RenderSystem>().sun()->SetIntensity(0.0f);
    AppStore<engine::RenderSettings>().ambientIntensity = 0.0f;
    Picture image = Capture();
    auto at = scene.PixelOf(scene.glow->transform().position(), image);
    Color glow = image.At(at.x, at.y);
    EXPECT_GT(glow.r, 0.9f);
    // Low green shows that the object keeps its own red instead of washing out towards white.
    EXPECT_LT(glow.g, 0.3f);
    auto blockAt = scene.PixelOf(scene.block->transform().position(), image);
    EXPECT_LT(Luma(image.At(blockAt.x, blockAt.y)), 0.05f) << "an ordinary block is black in the dark";
}

TEST_F(RenderTest, ScreenshotWritesAValidPng) {
    auto path = dataDir() / "shot.png";
    AppStore<engine::RenderSystem>().Screenshot(path);
    std::ifstream file(path, std::ios::binary);
    // A PNG starts with an 8-byte signature whose bytes 1 to 3 spell PNG. The first chunk follows
    // with 4 bytes of length and 4 of type, then the width at byte 16 and the height at byte 20,
    // so 24 bytes are enough.
    char header[24] = {};
    file.read(header, sizeof(header));
    // Reading fewer than 24 bytes sets the stream's fail state, so a short file stops the test
    // before the header is decoded.
    ASSERT_TRUE(file.good());
    EXPECT_EQ(std::string(header + 1, 3), "PNG");
    // Joins four bytes with the highest first. The cast to unsigned char comes before widening,
    // because a plain char may be signed: 480 is stored as 0, 0, 1, 224, and 224 would otherwise
    // turn negative and spoil the upper bits.
    auto be32 = [&](int at) {
        auto b = [&](int i) { return static_cast<unsigned>(static_cast<unsigned char>(header[at + i])); };
        return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
    };
    EXPECT_EQ(be32(16), 480u) << "width in the header";
    EXPECT_EQ(be32(20), 270u) << "height in the header";
    // The folder is not created on demand, so a path that cannot be opened must be reported by an
    // exception.
    EXPECT_THROW(AppStore<engine::RenderSystem>().Screenshot(dataDir() / "missing" / "shot.png"), std::runtime_error);
}

TEST_F(RenderTest, NothingIsDrawnWithoutAWindowUntilAPictureIsAsked) {
    auto& system = AppStore<engine::RenderSystem>();
    Frames(3);
    EXPECT_FALSE(system.drawEveryFrame());
    // Zero is the count since the start, as neither SetUp nor this test has captured yet. A
    // Capture placed before this line would break the check.
    EXPECT_EQ(system.stats().drawCalls, 0) << "frames ran without drawing";
    (void)Capture();
    EXPECT_GT(system.stats().drawCalls, 0);
}

TEST_F(RenderTest, RepeatedMeshesShareOneInstancedCall) {
    auto& system = AppStore<engine::RenderSystem>();
    (void)Capture();
    // The statistics are copied, so that the second capture can be compared with the first after
    // the system has updated its own.
    engine::RenderStats before = system.stats();
    auto mesh = engine::meshes::BevelledBox(engine::Vector3(0.5f), 0.05f);
    auto material = engine::Material::Make({.color = Color::FromHex(0x5fc8ff)});
    // The blocks form 10 rows of 20, with x from -10 to 9 and z from 4 to 17.5. For example, i =
    // 45 gives column 5 and row 2, so x = -5 and z = 7.
    for (int i = 0; i < 200; ++i) {
        testing_support::RenderScene::Block(
            "Many", mesh, material,
            {static_cast<float>(i % 20) - 10.0f, 0.25f, static_cast<float>(i / 20) * 1.5f + 4.0f});
    }
    (void)Capture();
    // All 200 have to be in view. If some were culled, the small number of draw calls below would
    // prove less.
    EXPECT_EQ(system.stats().visibleRenderers, before.visibleRenderers + 200);
    // One call near, one for the far stand-in, one into the shadow map.
    EXPECT_LE(system.stats().drawCalls, before.drawCalls + 3);
}

TEST_F(RenderTest, StandInsAreDrawnAndCastByDistance) {
    // A mesh with a stand-in that has one of its own: each distance draws and casts its own
    // level, told apart by their triangle counts.
    auto full = engine::meshes::Sphere(0.5f, 24, 16);
    auto half = engine::meshes::Sphere(0.5f, 12, 8);
    auto quarter = engine::meshes::Sphere(0.5f, 6, 4);
    // The links make a chain: full gives way to half from 12 units, and half to quarter from 30.
    // The tested distances of 6, 20 and 40 fall well inside the three bands.
    half->far = {quarter, 30.0f};
    full->far = {half, 12.0f};
    auto& system = AppStore<engine::RenderSystem>();
    Frames(10);  // longer than a caster takes to count as still
    (void)Capture();
    (void)Capture();  // the kept shadow map holds the settled scene: no redraw in what follows
    const engine::RenderStats before = system.stats();
    // The ball is created after the baseline was taken, so any rise in the triangle counts comes
    // from it alone.
    engine::GameObject& ball =
        testing_support::RenderScene::Block("Ball", full, engine::Material::Make({}), engine::Vector3(0.0f));
    struct Case {
        float distance;
        const engine::Mesh* drawn;
    };
    for (const Case& c : {Case{6.0f, full.get()}, Case{20.0f, half.get()}, Case{40.0f, quarter.get()}}) {
        ball.transform().SetPosition({0.0f, 1.0f, scene.camera->transform().position().z + c.distance});
        (void)Capture();
        const engine::RenderStats& now = system.stats();
        const auto expected = static_cast<std::int64_t>(c.drawn->triangleCount());
        // The total includes the triangles drawn into the shadow map, so these are taken off on
        // both sides before comparing. What remains is the ball's own share of the visible
        // picture.
        EXPECT_EQ((now.triangles - now.shadowTriangles) - (before.triangles - before.shadowTriangles), expected)
            << c.distance << " m: drawn";
        EXPECT_EQ(now.shadowTriangles - before.shadowTriangles, expected) << c.distance << " m: cast";
    }
}

TEST_F(RenderTest, CullingSkipsWhatNoCameraSees) {
    auto& system = AppStore<engine::RenderSystem>();
    (void)Capture();
    int visible = system.stats().visibleRenderers;
    auto mesh = engine::meshes::Box();
    auto material = engine::Material::Make({});
    // These blocks stand at z from -30 down to -79, all behind the camera, so the count of visible
    // renderers must not rise at all.
    for (int i = 0; i < 50; ++i)
        testing_support::RenderScene::Block("Behind", mesh, material, {0.0f, 5.0f, -30.0f - i});
    (void)Capture();
    EXPECT_EQ(system.stats().visibleRenderers, visible) << "blocks behind the camera are culled";

    Picture shown = Capture();
    auto at = scene.PixelOf(scene.block->transform().position(), shown);
    scene.block->SetLayer(5);
    // The mask clears only bit 5 and leaves the other layers visible, so nothing but the block can
    // vanish from the picture.
    scene.camera->SetCullingMask(~(1u << 5));
    Picture masked = Capture();
    EXPECT_GT(masked.At(at.x, at.y).g, shown.At(at.x, at.y).g + 0.2f) << "a masked-out layer shows the green behind";
}

TEST_F(RenderTest, CameraDrawsIntoATextureThatAMaterialShows) {
    // The texture is shared by the camera that draws into it and the material that shows it, so
    // both must hold the same object.
    auto target = std::make_shared<engine::RenderTexture>(64, 64);
    engine::GameObject& eye = engine::GameObject::Create("Mirror camera");
    eye.Add<engine::Camera>(
        {._clear = engine::CameraClear::Color, ._clearColor = Color{1, 0, 0, 1}, ._targetTexture = target});
    // The camera looks straight up from 100 units, so its picture holds just the red clear colour.
    // The second vector is z because y would be parallel to the view direction and could not
    // settle the roll.
    eye.transform().SetPositionAndRotation({0.0f, 100.0f, 0.0f},
                                           engine::LookRotation({0, 1, 0}, {0, 0, 1}));  // empty sky
    auto& screen = testing_support::RenderScene::Block("Screen", engine::meshes::BevelledBox({2.0f, 2.0f, 0.1f}, 0.0f),
                                                       engine::Material::Make({.texture = target, .unlit = true}),
                                                       {-1.0f, 3.0f, -6.0f});
    Picture image = Capture();
    // The screen is 0.1 deep, so 0.06 towards negative z lies just in front of its face. The
    // material is unlit, so the red arrives without any shading from the sun.
    auto at = scene.PixelOf(screen.transform().position() + engine::Vector3(0.0f, 0.0f, -0.06f), image);
    Color c = image.At(at.x, at.y);
    EXPECT_GT(c.r, 0.9f);
    EXPECT_LT(c.g, 0.1f);
    EXPECT_EQ(engine::Camera::main(), scene.camera) << "a texture camera is never the main one";
}

TEST_F(RenderTest, GlowingParticlesBrightenThePicture) {
    engine::Vector3 where{0.0f, 2.0f, -6.0f};
    // This picture is taken before the particles exist, and gives the brightness behind them at
    // the very pixel checked later.
    Picture before = Capture();
    auto at = scene.PixelOf(where, before);
    engine::GameObject& fx = engine::GameObject::Create("Sparkles");
    fx.transform().SetPosition(where);
    auto& sparkles = fx.Add<engine::ParticleSystem>(engine::particles::CheckpointSparkles());
    sparkles.Stop(true);
    // The burst has a fixed size, and no frame runs before the capture, so the result does not
    // depend on how the particles move or fade.
    sparkles.Emit(60);
    Picture after = Capture();
    EXPECT_GT(AppStore<engine::RenderSystem>().stats().particles, 0);
    EXPECT_GT(Luma(after.At(at.x, at.y)), Luma(before.At(at.x, at.y)) + 0.05f);
    Keep(after, "sparkles.png");
}

}  // namespace
