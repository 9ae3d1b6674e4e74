#pragma once

namespace engine::detail::shaders {

// Sources of our few programs. Lighting is done in display space on purpose: the toy look wants
// flat saturated colours, and a software rasteriser cannot afford a separate tone-mapping pass.
// The lit sources have no version line: their variants put it and their `#define`s first.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kUiPlainFragment;

}  // namespace engine::detail::shaders
