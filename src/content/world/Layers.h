#pragma once

namespace content {

/// The physics layers of the game's scenes. Level geometry stays on the default layer.
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kCharacter = 9;    // avatars: runners' probes see each other on it
inline constexpr int kLadder = 10;      // the climbing ray looks only here
inline constexpr int kSplinter = 11;    // broken glass, which never collides with itself
inline constexpr int kDecoration = 12;  // scenery: nothing stands on it, the camera looks through it
inline constexpr int kGlass = 13;       // whole panes: solid ground that splinters fall through

inline constexpr int Bit(int layer) { return 1 << layer; }
/// What avatars stand on and bump into: everything but avatars, ladders' rays and scenery.
inline constexpr int kSolidMask = ~(Bit(kCharacter) | Bit(kLadder) | Bit(kSplinter) | Bit(kDecoration));
}  // namespace layers

}  // namespace content
