/*
 * Paints a skin's two pictures from its real model. The model is built on an inactive stage,
 * posed, and rasterised on the CPU once for the full figure and once for the head. The face pixels
 * get a round badge put under them before both buffers become textures of the UI batch. The stage
 * is destroyed before returning, so what remains is the textures and the sprites that name them.
 */
#include "content/character/AvatarPortraits.h"

#include <cmath>

#include "content/character/AvatarBody.h"
#include "content/character/AvatarKit.h"
#include "content/character/SoftRaster.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"

namespace content::avatar {

using namespace engine;

namespace {

const Color kOutline{0.13f, 0.1f, 0.2f, 0.9f};

/// The shop's pose: a cheerful wave with the right hand, the head cocked.
void Pose(Rig& rig) {
    rig.armL->SetLocalRotation(Euler(0, 0, -12));
    rig.armR->SetLocalRotation(Euler(-10, 0, 145));
    rig.head->SetLocalRotation(Euler(-4, 0, -6));
    rig.legL->SetLocalRotation(Euler(0, 0, -4));
    rig.legR->SetLocalRotation(Euler(0, 0, 4));
}

Sprite ToSprite(std::vector<std::uint8_t> rgba, int size) {
    auto texture = std::make_shared<Texture>(size, size, std::move(rgba));
    // Clamping keeps filtering at a picture's border from mixing in pixels of the opposite edge.
    texture->wrap = TextureWrap::Clamp;
    texture->MarkDirty();
    const TextureId id = AppStore<UiBatch>().AddTexture(std::move(texture));
    return Sprite{.texture = id, .size = {static_cast<float>(size), static_cast<float>(size)}};
}

/// A round badge behind the face: a ring in the outline colour round a disc of the shirt's.
void UnderBadge(std::vector<std::uint8_t>& rgba, int size, unsigned shirt) {
    const Color disc = Color::FromHex(shirt);
    const float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance from the pixel's centre, hence the half, to the middle of the picture.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
            const float inside = std::clamp(r - 1.0f - d, 0.0f, 1.0f);
            // Both ramps are one pixel wide, for smooth edges. At size 128, r is 64: the ring
            // fades in from d = 58 to 59, and the badge fades out from 62 to 63.
            const float ring = std::clamp(d - (r - 6.0f), 0.0f, 1.0f);
            // The badge: a lighter shirt colour towards the top, ringed dark at its edge.
            const float light = 0.25f * (1.0f - static_cast<float>(y) / static_cast<float>(size));
            Color bg{disc.r + (1 - disc.r) * light, disc.g + (1 - disc.g) * light, disc.b + (1 - disc.b) * light, 1};
            bg = Color::Lerp(bg, kOutline.WithAlpha(1.0f), ring);
            const auto i = static_cast<std::size_t>((y * size + x) * 4);
            const float a = static_cast<float>(rgba[i + 3]) / 255.0f;
            for (int c = 0; c < 3; ++c) {
                const float fg = static_cast<float>(rgba[i + static_cast<std::size_t>(c)]) / 255.0f;
                const float b = c == 0 ? bg.r : c == 1 ? bg.g : bg.b;
                rgba[i + static_cast<std::size_t>(c)] =
                    static_cast<std::uint8_t>(std::lround((fg * a + b * (1 - a)) * 255.0f));
            }
            // As a is at most 1, this comes to the badge's own coverage: opaque within the circle,
            // and parts of the head outside it are cut off.
            rgba[i + 3] = static_cast<std::uint8_t>(std::lround(std::max(a * inside, inside) * 255.0f));
        }
    }
}

}  // namespace

Portraits PortraitPainter::Paint(const Look& look) const {
    // A stage that is never switched on: nothing below it wakes or draws.
    GameObject& stage = GameObject::Create("PortraitStage");
    stage.SetActive(false);
    GameObject& figure = GameObject::Create(look.name, &stage.transform());
    Rig rig = BuildBody(figure, look, *_kit);
    // Posed before either raster takes the model, so both pictures show the same stance.
    Pose(rig);

    SoftRaster body(-28.0f, 8.0f);
    body.AddModel(figure);
    SoftRaster head(-20.0f, 4.0f);
    head.AddModel(figure, &rig.head->gameObject());
    Portraits pictures;
    pictures.thumbnail = ToSprite(body.Draw(kThumbnailSize, 8.0f, kOutline), kThumbnailSize);
    std::vector<std::uint8_t> face = head.Draw(kFaceSize, 14.0f, kOutline);
    UnderBadge(face, kFaceSize, look.palette.shirt);
    pictures.face = ToSprite(std::move(face), kFaceSize);
    DestroyImmediate(stage);
    return pictures;
}

}  // namespace content::avatar
