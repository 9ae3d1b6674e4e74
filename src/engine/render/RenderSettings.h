#pragma once

#include "engine/math/Math.h"

namespace engine {

/// The look of the world that is not tied to an object: sky, ambient light and fog. One per
/// application (`AppStore<RenderSettings>()`); each theme writes its own.
struct RenderSettings {
    // Sky gradient and clouds.
    Color skyZenith = Color::FromHex(0x3f8fe8);
    Color skyHorizon = Color::FromHex(0xbfe4ff);
    Color cloudColor{1, 1, 1, 1};
    float cloudCover = 0.45f;       // 0 clear .. 1 overcast
    float cloudScale = 0.0035f;     // cloud features per metre on the cloud layer
    Vector2 cloudWind{6.0f, 2.0f};  // metres per second
    float sunDisc = 1.0f;           // brightness of the sun's disc in the sky
    // Hemisphere ambient light: what the sky and the ground bounce onto surfaces.
    Color ambientSky = Color::FromHex(0xaecdf0);
    Color ambientGround = Color::FromHex(0x8a7f72);
    float ambientIntensity = 0.6f;
    // Linear fog towards the horizon colour.
    bool fog = true;
    Color fogColor = Color::FromHex(0xc8e6ff);
    float fogStart = 40.0f;  // metres from the camera
    float fogEnd = 220.0f;
};

}  // namespace engine
