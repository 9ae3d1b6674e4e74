#pragma once

#include "engine/core/Handle.h"
#include "framework/patterns/StaticBus.h"
#include "minigames/color_block/FactoryColorBlock.h"

namespace Game {

/// Every tile shows again; posted empty at the start of each round.
class Event_ColorBlock_PlatformRestore final : public LFramework::IEvent {};

/// The round's colour is on the tiles: the opponents pick theirs. Posted empty.
class Event_ColorBlock_RoundStart final : public LFramework::IEvent {};

/// The countdown ran out: every tile of another colour than `colorConfig` vanishes.
class Event_ColorBlock_PlatformHide final : public LFramework::IEvent {
public:
    explicit Event_ColorBlock_PlatformHide(ColorBlock_ColorConfig* colorConfig) : _colorConfig(colorConfig) {}
    [[nodiscard]] ColorBlock_ColorConfig* colorConfig() const noexcept { return _colorConfig.Get(); }

private:
    engine::Ref<ColorBlock_ColorConfig> _colorConfig;
};

}  // namespace Game
