/*
 * Holds the GLSL ES sources, as raw strings, for lit meshes, a depth-only pass, the sky, particles
 * and the UI. A vertex source feeds its fragment source through matching out and in names, and the
 * UI's two fragment sources share one vertex source. Attribute slots are fixed here by number, so
 * the code that describes the vertex buffers must use the same ones. Strings that carry #version
 * start it right after the bracket, since nothing but blanks and comments may precede it.
 */
#include "engine/render/detail/Shaders.h"

namespace engine::detail::shaders {

// The lit program is built in variants, one for each set of the features below that a draw
// needs (`#define`d ahead of these sources). A software rasteriser runs both sides of a branch
// with a mask, so a feature switched off by a uniform would still cost every pixel its taps.
//   TEXTURED      samples the material's texture
//   TOP_PATTERN   the faint grid on faces that look up
//   UNLIT         no lights, no shadows
//   ADDITIVE      glows added onto what is behind
//   SHADOWS       the sun casts (one bilinear comparison a pixel)
//   SOFT_SHADOWS  four of them, for a hardware renderer
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform vec4 uUvTransform;
uniform float uNormalBias;
uniform vec4 uColor;
uniform vec3 uCameraPos;
out vec3 vView;  // from the camera
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadow;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // For a rotation and scale, the inverse transpose is the matrix itself with each axis divided
    // by its squared length: far cheaper than inverting per vertex on a software rasteriser.
    mat3 m = mat3(aModel);
    vec3 invScale2 = 1.0 / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = normalize(m * (aNormal * invScale2));
    // What is linear in the vertex's values is worked out here, once a vertex: interpolated, it is
    // the same value that each pixel would otherwise work out for itself.
    vView = world.xyz - uCameraPos;
#if defined(SHADOWS) && !defined(UNLIT)
    vShadow = (uShadowMatrix * vec4(world.xyz + vNormal * uNormalBias, 1.0)).xyz;
#else
    vShadow = vec3(0.0);
#endif
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor * uColor;
    gl_Position = uViewProj * world;
}
)";

// Both stages need the same SHADOWS and UNLIT defines: a vertex stage without shadows writes
// vShadow as zero, and the lookup would read the map's corner everywhere. Points outside the map
// count as lit. Strength scales the darkening: lit 0.25 at strength 0.6 gives 0.55. uToSun must
// have unit length, as only the normal is normalised here. Emission is added after lighting but
// before fog, so fog hides it too. With fog from 50 to 150, uFog is (50, 0.01, 1) and distance 100
// gives 0.5. Additive draws fade to black, which adds nothing, instead of to the fog colour.
const char* const kLitFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vView;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vShadow;
uniform vec3 uEmissive;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform vec3 uFog;        // start, 1 / (end - start), on
uniform vec3 uCameraPos;
uniform float uTopPattern;
out vec4 fragColor;

float Shadow() {
#ifdef SHADOWS
    vec3 p = vShadow;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
#ifdef SOFT_SHADOWS
    // Four bilinear comparisons a texel and a half apart: a softer edge for four times the taps.
    float d = uShadowTexel * 0.75;
    float lit = texture(uShadowMap, vec3(p.xy + vec2(-d, -d), p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(d, -d), p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(-d, d), p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(d, d), p.z));
    lit *= 0.25;
#else
    float lit = texture(uShadowMap, p);  // one bilinear comparison: already a two-texel soft edge
#endif
    return mix(1.0, lit, uShadowStrength);
#else
    return 1.0;
#endif
}

float TopPattern(vec3 n, float distance) {
#ifdef TOP_PATTERN
    if (n.y < 0.9) return 1.0;
    vec2 world = vView.xz + uCameraPos.xz;
    vec2 cell = fract(world) - 0.5;
    float groove = smoothstep(0.44, 0.49, max(abs(cell.x), abs(cell.y)));
    float checker = mod(floor(world.x) + floor(world.y), 2.0);
    // Fades out with distance, where a one-metre grid would only shimmer.
    float fade = 1.0 - smoothstep(12.0, 35.0, distance);
    return 1.0 - uTopPattern * fade * (0.09 * groove + 0.04 * checker);
#else
    return 1.0;
#endif
}

void main() {
    vec4 base = vColor;
#ifdef TEXTURED
    base *= texture(uTexture, vUv);
#endif
    vec3 rgb = base.rgb;
    float distance = length(vView);
#ifndef UNLIT
    vec3 n = normalize(vNormal);  // back faces are culled: no side to flip
    float sun = max(dot(n, uToSun), 0.0) * Shadow();
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    rgb = base.rgb * TopPattern(n, distance) * (ambient + uSunColor * sun);
#endif
    rgb += uEmissive;
    float fog = clamp((distance - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
#ifdef ADDITIVE
    rgb = mix(rgb, vec3(0.0), fog);
    fragColor = vec4(rgb * base.a, 1.0);
#else
    rgb = mix(rgb, uFogColor, fog);
    fragColor = vec4(rgb, base.a);
#endif
}
)";

// Slots 0 and 4 match the lit vertex source, so the same mesh and instance buffers can feed both.
// The bias is multiplied by w so that the perspective divide cancels it out, leaving a shift of
// exactly uDepthBias in normalised depth at any distance.
const char* const kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform float uDepthBias;  // pushes casters away from the sun, in clip units
void main() {
    gl_Position = uViewProj * (aModel * vec4(aPosition, 1.0));
    gl_Position.z += uDepthBias * gl_Position.w;
}
)";

// An empty main is enough: the depth is written from gl_Position without any colour output, and
// the shadow map's framebuffers have no colour attachment.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Positions are already clip-space corners. The direction must leave here unnormalised, because
// scaling each corner by its own length would bend the interpolation; the fragment stage
// normalises it. Depth comes out as exactly 1, so against a buffer cleared to 1 the depth test has
// to accept equal values.
const char* const kSkyVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
uniform mat4 uInvViewProj;
out vec3 vDir;
void main() {
    // The view ray's direction is affine across the screen, so the corners' interpolate exactly:
    // two matrix products a vertex instead of a pixel.
    vec4 nearP = uInvViewProj * vec4(aPosition, -1.0, 1.0);
    vec4 farP = uInvViewProj * vec4(aPosition, 1.0, 1.0);
    vDir = farP.xyz / farP.w - nearP.xyz / nearP.w;
    gl_Position = vec4(aPosition, 1.0, 1.0);  // on the far plane
}
)";

// The height is clamped before pow, which is undefined for a negative base. Clouds start above
// 0.015, which keeps the division by h bounded, and their fade is zero at that same height, so no
// edge shows. The noise weights sum to 1, and cover moves the threshold: at 0.4 clouds run from
// 0.6 to 0.85, so noise of 0.725 gives half density, while at 0 none appear. Wind is added after
// scaling, so it is in noise units, not metres. With uSunDisc at 0 only the wide glow remains.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vDir;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uCloudColor;
uniform vec4 uClouds;  // cover, scale, wind offset x, wind offset z
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uSunDisc;
out vec4 fragColor;

uniform sampler2D uNoise;  // tileable cloud noise, baked once

float Clouds(vec2 p) { return texture(uNoise, p * 0.25).r * 0.65 + texture(uNoise, p * 0.9 + 0.37).r * 0.35; }

void main() {
    vec3 dir = normalize(vDir);
    float h = dir.y;
    vec3 sky = mix(uHorizon, uZenith, pow(clamp(h, 0.0, 1.0), 0.55));
    if (h > 0.015) {
        // Clouds on a flat layer 500 m up, thinning towards the horizon where they would alias.
        vec2 p = dir.xz / h * 500.0 * uClouds.y + uClouds.zw;
        float n = Clouds(p);
        float c = smoothstep(1.0 - uClouds.x, 1.25 - uClouds.x, n);
        float shade = 0.86 + 0.14 * smoothstep(1.0 - uClouds.x, 1.5 - uClouds.x, n);  // thicker is brighter
        sky = mix(sky, uCloudColor * shade, c * smoothstep(0.015, 0.2, h) * 0.92);
    }
    float s = max(dot(dir, uToSun), 0.0);
    // The glow fades out at the horizon, below which the sky is the plain horizon colour that the
    // screen was cleared to (and is not drawn).
    sky += uSunColor * (pow(s, 900.0) * 1.5 * uSunDisc + pow(s, 12.0) * 0.18) * smoothstep(0.0, 0.05, h);
    fragColor = vec4(sky, 1.0);
}
)";

// There is no model matrix: positions arrive in world space. vWorld is passed on whole because
// distance to the camera is not linear across a quad and has to be taken per pixel.
const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// r is 0 at the quad's centre, 1 at the middle of each side and about 1.41 in the corners, so the
// sprite is a soft disc and the corners are discarded. Additive output has alpha and fog
// multiplied in already: alpha 0.5 in fog 0.2 leaves 0.4 of the colour.
const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform vec3 uCameraPos;
uniform float uAdditive;
out vec4 fragColor;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float a = vColor.a * (1.0 - smoothstep(0.35, 1.0, r));
    if (a <= 0.003) discard;
    float fog = clamp((length(vWorld - uCameraPos) - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
    vec3 rgb = vColor.rgb * (1.0 + 0.35 * (1.0 - r));
    fragColor = uAdditive > 0.5 ? vec4(rgb * a * (1.0 - fog), 1.0) : vec4(mix(rgb, uFogColor, fog), a);
}
)";

// Positions are pixels from the top left with y down, so y is flipped: on an 800 by 600 screen,
// (200, 150) becomes (-0.5, 0.5). The slots differ from the mesh sources' and match those set in
// UiDrawer's constructor.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The vertex colour tints the texel, alpha included; colour is not multiplied by alpha here, which
// leaves that to the blend.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// Plain panels skip the texture fetch, most of a UI pixel's cost; a switch in one program would
// not skip it on a software rasteriser, which runs both sides.
const char* const kUiPlainFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace engine::detail::shaders
