#pragma once

#include <span>

#include "content/character/AvatarBody.h"

namespace content::avatar {

/// The twelve skins in shop order; the first is the one every player starts in.
[[nodiscard]] std::span<const Look> Looks();

}  // namespace content::avatar
