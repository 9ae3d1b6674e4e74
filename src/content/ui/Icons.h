#pragma once

#include "engine/ui/CanvasRenderer.h"

namespace content::ui {

/// Code points of the icon font that the game uses.
namespace icon {
inline constexpr char32_t kHome = 0xE88A;
inline constexpr char32_t kSettings = 0xE8B8;
inline constexpr char32_t kShop = 0xE8CC;
inline constexpr char32_t kMusic = 0xE405;
inline constexpr char32_t kMusicOff = 0xE440;
inline constexpr char32_t kSound = 0xE050;
inline constexpr char32_t kSoundOff = 0xE04F;
inline constexpr char32_t kVibration = 0xE62D;
inline constexpr char32_t kClose = 0xE5CD;
inline constexpr char32_t kPlay = 0xE037;
inline constexpr char32_t kLock = 0xE897;
inline constexpr char32_t kCheck = 0xE5CA;
inline constexpr char32_t kStar = 0xE838;
inline constexpr char32_t kReplay = 0xE042;
inline constexpr char32_t kVideo = 0xE63A;
inline constexpr char32_t kFire = 0xE80E;
inline constexpr char32_t kPerson = 0xE7FD;
inline constexpr char32_t kHeart = 0xE87D;
inline constexpr char32_t kThumbUp = 0xE8DC;
inline constexpr char32_t kSchedule = 0xE8B5;
inline constexpr char32_t kTrophy = 0xE8E5;  // "trending up": a climb
inline constexpr char32_t kFace = 0xE87C;
inline constexpr char32_t kArrowUp = 0xE5D8;
inline constexpr char32_t kBolt = 0xEA0B;  // "flash on": a booster
}  // namespace icon

/// The icon as a sprite: its white shape over a navy outline, made once per code point and launch.
[[nodiscard]] engine::Sprite IconSprite(char32_t codepoint);

}  // namespace content::ui
